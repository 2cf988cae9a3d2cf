/*
 * Rates one cross-section in two steps: RatingTestLevels picks the levels to test, and
 * ComputeRatingFlows works out the flows at them. The levels come from searching, for each
 * calibration set, where its rating carries the scaled lowest and highest given flows. The flows
 * then follow by each set's rating, by the critical condition and by the log-log fit. The lists of
 * flows are filled in the order of the levels, so an index means the same level in each of them.
 */
#include "models/lib/rating_curves.h"

#include <algorithm>
#include <cmath>

#include "hydraulics/lib/log_log_fit.h"
#include "toolkit/data/derived_values.h"

namespace vardune::models {
namespace {

// The levels at which each set's rating carries the two ends of the range of flows.
std::optional<std::vector<float>> EndLevels(const HeaderRecord& header,
                                            const CrossSectionRecord& section,
                                            hydraulics::RatingRange range,
                                            const CancelCheck& cancelled) {
  // Set numbers count from 1 and the arrays from 0, hence the - 1 wherever a set indexes one.
  const std::vector<int> sets = CalibrationSetNumbers(section);
  std::vector<float> levels;
  // An empty list says that there is nothing to rate; std::nullopt is kept for a cancelled search.
  if (sets.empty()) return levels;
  const auto given_flow = [&](FlowExtreme extreme) {
    return section.GivenFlow[SetWithGivenFlow(section, sets, extreme) - 1];
  };
  // With given flows from 10 to 100, kWideRatingRange searches at 0.2 * 10 = 2 and 5 * 100 = 500.
  const std::array flows = {range.LowFactor * given_flow(FlowExtreme::kLowest),
                            range.HighFactor * given_flow(FlowExtreme::kHighest)};
  for (const int set : sets) {
    const ConveyanceRating rating = CalibrateConveyanceXs(header, section, set);
    for (const LevelSearch& search : ComputeConveyanceWsls(rating, flows, cancelled)) {
      if (search.Status == ConveyanceStatusCode::kCancelled) return std::nullopt;
      // A level of 0 counts as not found. Kept, it would pull the lowest test level down to 0.
      if (search.Level != 0) levels.push_back(search.Level);
    }
  }
  return levels;
}

std::vector<float> RegressionFlows(const CrossSectionRecord& section,
                                   const std::vector<float>& levels) {
  const hydraulics::PowerLaw law{section.LogLogFlowA, section.LogLogFlowB};
  std::vector<float> flows;
  for (const float level : levels) {
    flows.push_back(level > section.Szf ? law.At(level - section.Szf).value_or(0) : 0);
  }
  // A flow of 0 at the last level drops the whole curve. Reading back() needs at least one level,
  // which ComputeRatingFlows makes sure of.
  if (flows.back() == 0) flows.clear();
  return flows;
}

void AddCurveOfSet(RatingCurves& curves, const HeaderRecord& header,
                   const CrossSectionRecord& section, int set_number) {
  ConveyanceRating rating = CalibrateConveyanceXs(header, section, set_number);
  // This changes the local copy of the rating; the record keeps the sign of its beta.
  if (rating.Adjustment == BetaAdjustment::kSubstrateSize) rating.Beta = std::abs(rating.Beta);
  // Emptied for each set, so that the list ends with one value per level and not one per level and
  // set.
  curves.CriticalFlows.clear();
  for (const float level : curves.Levels) {
    const RatedFlow rated = RateLevel(rating, header.UnitsFlag, level);
    curves.Flows[set_number - 1].push_back(rated.Flow);
    curves.CriticalFlows.push_back(rated.CriticalFlow);
    // A later good level does not reset the status, so the last one that was not kOk remains.
    if (rated.Status != RatingStatus::kOk) curves.Status = rated.Status;
  }
}

}  // namespace

std::optional<std::vector<float>> RatingTestLevels(const HeaderRecord& header,
                                                   const CrossSectionRecord& section,
                                                   hydraulics::RatingRange range, int count,
                                                   const CancelCheck& cancelled) {
  const auto ends = EndLevels(header, section, range, cancelled);
  if (!ends || ends->empty()) return ends;
  const auto [lowest, highest] = std::ranges::minmax(*ends);
  const float step = (highest - lowest) / static_cast<float>(count);
  std::vector<float> levels;
  for (int i = 0; i + 1 < count; ++i) levels.push_back(lowest + static_cast<float>(i) * step);
  levels.push_back(highest);
  return levels;
}

RatingCurves ComputeRatingFlows(const HeaderRecord& header, const CrossSectionRecord& section,
                                const std::vector<float>& levels) {
  // Has to come before RegressionFlows, which reads the last level.
  if (levels.empty()) return {.Status = RatingStatus::kRadiusTooSmall};
  RatingCurves curves{.Levels = levels};
  curves.RegressionFlows = RegressionFlows(section, curves.Levels);
  for (const int set : CalibrationSetNumbers(section)) AddCurveOfSet(curves, header, section, set);
  return curves;
}

}  // namespace vardune::models
