// The curves of the channel-conveyance rating graph of one cross-section.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "hydraulics/lib/calibration_flows.h"
#include "models/lib/conveyance.h"
#include "models/lib/conveyance_search.h"
#include "toolkit/data/study.h"

namespace vardune::models {

// The curves span the levels of a range of flows: hydraulics::kUsualRatingRange, or this.
constexpr hydraulics::RatingRange kWideRatingRange{0.2F, 5.0F};

// Every list of flows goes with Levels, or is empty.
struct RatingCurves {
  std::vector<float> Levels;
  std::array<std::vector<float>, kSetCount> Flows;  // as calibrated at each set
  std::vector<float> CriticalFlows;
  std::vector<float> RegressionFlows;  // by the log-log stage-discharge fit
  RatingStatus Status{};
};

// `count` levels from the lowest to the highest at which any set's rating meets an end of the
// range; none where no set gives a rating. Nothing when cancelled.
std::optional<std::vector<float>> RatingTestLevels(const HeaderRecord& header,
                                                   const CrossSectionRecord& section,
                                                   hydraulics::RatingRange range, int count,
                                                   const CancelCheck& cancelled = {});

RatingCurves ComputeRatingFlows(const HeaderRecord& header, const CrossSectionRecord& section,
                                const std::vector<float>& levels);

}  // namespace vardune::models
