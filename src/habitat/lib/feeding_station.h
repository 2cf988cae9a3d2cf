// The feeding-station method: a fish holds in slow water only where fast water, which brings its
// food, is within reach (or the other way round).
#pragma once

#include <span>
#include <vector>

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

// What the search from one cell towards one bank finds.
struct SideFinding {
  bool ReachesLimit = false;  // VLIM is reached within the search distance
  // Of the velocities in reach, the highest (the lowest when the scan looks for slow water); minus
  // (plus) infinity when there is none. Only found where VLIM is not reached.
  float Extreme = 0;
};

// What the searches from the cells of a cross-section find, one per cell on each side. They depend
// on the stations, the velocities and the search alone, so curve sets that search alike at a flow
// share them, whatever their V0 and their ratings.
struct FeedingFindings {
  std::vector<SideFinding> Left;
  std::vector<SideFinding> Right;
};

// Whether two stations have the same scan method, search distance and VLIM.
bool SearchesAlike(const FeedingStation& first, const FeedingStation& second);

FeedingFindings FindFeeding(const FeedingStation& station, std::span<const PointRecord> points,
                            std::span<const CellRecord> cells);

// Weakens the Csf of every cell that has one by its feeding-station factor, the better of those
// found to its left and to its right:
//   1                            when VLIM is reached within the search distance; otherwise
//   (V - V0) / (|VLIM| - V0)     for the velocity V in reach that comes nearest to VLIM, if that
//                                is asked for and V lies beyond V0; otherwise
//   0.
// `findings` are those of a station that searches alike, in the same cells.
void ApplyFeedingStation(const FeedingStation& station, const FeedingFindings& findings,
                         std::span<CellRecord> cells);

void ApplyFeedingStation(const FeedingStation& station, std::span<const PointRecord> points,
                         std::span<CellRecord> cells);

}  // namespace vardune::habitat
