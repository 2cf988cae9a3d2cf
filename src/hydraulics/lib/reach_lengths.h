// How much of the study reach each cross-section stands for.
#pragma once

#include <span>
#include <vector>

#include "toolkit/data/study.h"

namespace vardune::hydraulics {

// A reach that is described by percentages is this long.
constexpr float kPercentageReachLength = 1000;

struct ReachRow {
  float Distance = 0;  // from the cross-section before it, downstream
  float Weight = 0;    // its share of the distance to the next one upstream
  float Percent = 0;
  float Length = 0;
  float EndPosition = 0;  // of its piece of the reach, measured from the first cross-section

  bool operator==(const ReachRow&) const = default;
};

// The stored distances, weights and percents, with nothing derived yet.
std::vector<ReachRow> ReachRows(const Study& study);

// Derives the lengths and end positions, and also the percents from the distances and weights
// (unless the reach has no length) or the distances and weights from the percents.
void RecomputeReach(std::span<ReachRow> rows, ReachCalcType type);

}  // namespace vardune::hydraulics
