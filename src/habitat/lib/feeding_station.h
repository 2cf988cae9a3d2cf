// The feeding-station method: a fish holds in slow water only where fast water, which brings its
// food, is within reach (or the other way round).
#pragma once

#include <span>

#include "habitat/lib/cells.h"
#include "habitat/lib/job.h"
#include "toolkit/data/study.h"

namespace vardune::habitat {

struct FeedingStation {
  VelocityScanMethod Scan{};
  VelocityLimitMethod IfNotFound{};
  float SearchDistance = 0;
  float VelocityLimit = 0;    // |VLIM|
  float InitialVelocity = 0;  // V0
};

// The V0 of a curve set: the one given, or for 0 the lowest velocity of the curve's pairs that has
// any suitability.
float InitialVelocity(const CurveSelection& selection, const CurveSetRecord& set);

// Weakens the Csf of every cell that has one by its feeding-station factor, the better of those
// found to its left and to its right:
//   1                            when VLIM is reached within the search distance; otherwise
//   (V - V0) / (|VLIM| - V0)     for the velocity V in reach that comes nearest to VLIM, if that
//                                is asked for and V lies beyond V0; otherwise
//   0.
void ApplyFeedingStation(const FeedingStation& station, std::span<const PointRecord> points,
                         std::span<CellRecord> cells);

}  // namespace vardune::habitat
