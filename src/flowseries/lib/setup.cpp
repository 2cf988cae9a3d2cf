/*
 * Starts new set-ups, keeps the choice of the active curve set within the table, and puts set-up
 * choices into words for display.
 */
#include "flowseries/lib/setup.h"

#include "toolkit/text/numbers.h"

namespace vardune::flowseries {
namespace {

bool HasActiveCurveSet(const SeriesSetup& setup) {
  // The choice counts from 1, so 0 and numbers beyond the list mean that no set is active.
  return setup.ActiveCurveSet >= 1 && setup.ActiveCurveSet <= Count(setup.Wua.CurveSets);
}

}  // namespace

std::vector<int> DefaultPercentiles() { return {10, 20, 50, 80, 90}; }

SeriesSetup NewSetup() {
  SeriesSetup setup;
  DimensionFlowMatrix(setup.Streamflow, Orientation::kDaysByMonths, kMonthsInYear);
  return setup;
}

void SettleActiveCurveSet(SeriesSetup& setup) {
  // An empty table leaves the number as it is; ActiveLabel then returns a blank label.
  if (!setup.Wua.CurveSets.empty() && !HasActiveCurveSet(setup)) setup.ActiveCurveSet = 1;
}

habitat::CurveSetLabel ActiveLabel(const SeriesSetup& setup) {
  if (!HasActiveCurveSet(setup)) return {};
  return setup.Wua.CurveSets[setup.ActiveCurveSet - 1].Label;
}

std::string CurveSetDescription(const habitat::CurveSetLabel& label, int width) {
  return TrimRight(FitText(label.Species + " " + label.LifeStage + " " + label.Conditions, width));
}

std::string MethodName(CurveMethod method) {
  return method == CurveMethod::kLinear ? "Linear" : "Non-Linear";
}

std::string SeriesName(const std::vector<float>& release_flows, int series) {
  // Series 1 is the first release flow, hence the index one lower.
  return series == kNaturalSeries ? "NATURAL" : TrimLeft(NumberText(release_flows[series - 1]));
}

}  // namespace vardune::flowseries
