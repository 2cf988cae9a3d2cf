// The text tables of cell velocities and of velocity adjustment factors (VAFs) at the calibration
// flows, each at its cross-section's SettledLevel.
#pragma once

#include <span>

#include "hydraulics/lib/velocity_calibration.h"
#include "toolkit/text/lines.h"

namespace vardune::hydraulics {

// The settings with which the velocities of these cross-sections are calculated.
Lines VelocityTableHead(const Study& study, std::span<const int> section_numbers);

struct VelocityTableOptions {
  bool OffsetCells = false;
  bool WithCoefficients = false;
};

// `model` is the calibration of that cross-section.
Lines VelocityTable(const Study& study, int section_number, const VelocityModel& model,
                    VelocityTableOptions options);
Lines VafTable(const Study& study, int section_number, const VelocityModel& model);

}  // namespace vardune::hydraulics
