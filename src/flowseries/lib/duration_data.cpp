/*
 * Lines up studies by the value of a release flow, since the same flow may have a different series
 * number in each.
 */
#include "flowseries/lib/duration_data.h"

#include <algorithm>

namespace vardune::flowseries {

DurationData DataOfOneStudy(const SeriesSetup& setup) {
  return {{{"", setup}}, setup.ReleaseFlows, setup.Percentiles};
}

std::optional<DurationCurve> FindDuration(const DurationData& data, int study, SeriesKind kind,
                                          int series) {
  const SeriesSetup& setup = data.Studies[study].Setup;
  if (series == kNaturalSeries) return setup.Durations.Of(kind, kNaturalSeries);
  // With flows 10, 20, 30 in the data and 20, 30 in the study, series 3 is 30 and becomes the
  // study's series 2.
  const auto own = std::ranges::find(setup.ReleaseFlows, data.ReleaseFlows[series - 1]);
  if (own == setup.ReleaseFlows.end()) return std::nullopt;
  return setup.Durations.Of(kind, static_cast<int>(own - setup.ReleaseFlows.begin()) + 1);
}

PercentileRange ReportedRange(const DurationData& data) {
  if (data.Percentiles.empty()) return {};
  return {data.Percentiles.front(), data.Percentiles.back()};
}

}  // namespace vardune::flowseries
