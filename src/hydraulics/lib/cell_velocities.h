// The velocity at every vertical of a calibrated cross-section, at any flow and level.
#pragma once

#include <span>
#include <vector>

#include "hydraulics/lib/velocity_calibration.h"

namespace vardune::hydraulics {

struct CellVelocities {
  std::vector<float> Velocities;  // one for each point, 0 where it is dry; adjusted by Vaf
  float CalculatedFlow = 0;       // what the cells carried before the adjustment
  float Vaf = 0;  // velocity adjustment factor: flow / CalculatedFlow; 0 when there is none
  // The velocities extrapolated to this flow grew past what a number holds, so none is given.
  bool Overflowed = false;
};

// Always finite. Without a flow, or without water, everything is 0; so it is when the velocities
// overflow, which Overflowed then tells.
CellVelocities ComputeCellVelocities(const VelocityModel& model, float flow, float wsl);

// For offset cells: each velocity but the last becomes the mean of itself and the one to its right.
void AverageToRight(std::span<float> velocities);

}  // namespace vardune::hydraulics
