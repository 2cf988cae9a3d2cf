/*
 * Takes a series from the natural flows through the diversion to habitat and then to percentiles;
 * ComputeSeriesMatrices must run before StoreDurations, which takes its output.
 */
#include "flowseries/lib/durations.h"

namespace vardune::flowseries {

// With release 10, minimum 5 and maximum 50, a flow of 70 leaves 20, 40 leaves 10, and 12 stays
// 12.
float FlowAfterDiversion(float flow, float release, float diversion_min, float diversion_max) {
  if (flow >= release + diversion_max) return flow - diversion_max;
  if (flow >= release + diversion_min) return release;
  return flow;
}

Series SimulateFlows(const SeriesSetup& setup, int series) {
  Series flows = NaturalFlows(setup.Streamflow);
  if (series == kNaturalSeries) return flows;
  const float release = setup.ReleaseFlows[series - 1];
  for (float& flow : flows) {
    flow = FlowAfterDiversion(flow, release, setup.DiversionMin, setup.DiversionMax);
  }
  return flows;
}

Result<SeriesMatrices> ComputeSeriesMatrices(const SeriesSetup& setup, int series,
                                             const std::optional<HabitatCurve>& curve) {
  SeriesMatrices matrices{.Flows = SimulateFlows(setup, series)};
  if (!curve) return matrices;
  auto wuas = RateFlows(*curve, matrices.Flows);
  if (!wuas) return wuas.Error();
  matrices.Wuas = std::move(*wuas);
  return matrices;
}

void StoreDurations(SeriesSetup& setup, int series, const SeriesMatrices& matrices) {
  // The streamflow record picks the cells, so a flow that the diversion brought to 0 still counts.
  setup.Durations.Flow[series] = ComputePercentiles(DataValues(setup.Streamflow, matrices.Flows));
  // Without habitat values the earlier habitat entry stays as it was.
  if (matrices.Wuas.empty()) return;
  setup.Durations.Habitat[series] = ComputePercentiles(DataValues(setup.Streamflow, matrices.Wuas));
}

}  // namespace vardune::flowseries
