/*
 * Joins set-ups into one overlay, in which paths and studies grow in step and the release flows
 * stay in ascending order without duplicates.
 */
#include "graphs/lib/overlay.h"

#include <set>

#include "toolkit/text/paths.h"

namespace vardune::graphs {

void AddToOverlay(Overlay& overlay, const std::string& path, flowseries::SeriesSetup setup) {
  flowseries::DurationData& data = overlay.Data;
  // Must come before the study is added, as an empty Studies marks the first set-up.
  if (data.Studies.empty()) data.Percentiles = setup.Percentiles;
  // The set sorts and drops equal flows: 10 and 30 joined with 20 and 30 give 10, 20, 30.
  std::set<float> release_union(data.ReleaseFlows.begin(), data.ReleaseFlows.end());
  release_union.insert(setup.ReleaseFlows.begin(), setup.ReleaseFlows.end());
  data.ReleaseFlows.assign(release_union.begin(), release_union.end());
  // The set-up is moved away here, so its flows and percentiles are read before.
  data.Studies.push_back({BaseNameOf(path), std::move(setup)});
  overlay.Paths.push_back(path);
}

std::string ActiveCurveSetText(const flowseries::SeriesSetup& setup, int width) {
  if (setup.Wua.CurveSets.empty()) return "none";
  return flowseries::CurveSetDescription(flowseries::ActiveLabel(setup), width);
}

}  // namespace vardune::graphs
