// A cross-section at one water level, cut into the cells that are rated as habitat.
#pragma once

#include <span>
#include <vector>

#include "habitat/lib/job.h"
#include "toolkit/data/study.h"

namespace vardune::habitat {

// There is one cell per vertical.
struct CellRecord {
  float LeftStation = 0;  // where the wet part begins; of a dry cell, its left boundary
  float Width = 0;        // of the wet part
  float Depth = 0;        // mean of the wet part
  float Velocity = 0;

  // The rating for one curve set. A variable that is not rated has the factor 1 in a wet cell.
  float Vsf = 0;
  float Dsf = 0;
  float Asf = 0;
  float Csf = 0;  // combined, after the feeding-station factor

  // Both are 0 unless the feeding-station method was applied to this cell.
  float FeedingFactor = 0;
  float CsfBeforeFeeding = 0;

  bool IsWet() const { return Width > 0 && Depth > 0; }
};

// Centered cells reach half-way to the neighbouring verticals. Offset cells lie between a vertical
// and the next, so the last one is always dry. `velocities` holds one value per point.
std::vector<CellRecord> BuildCells(std::span<const PointRecord> points,
                                   std::span<const float> velocities, float wsl,
                                   CellPositionMethod position);

}  // namespace vardune::habitat
