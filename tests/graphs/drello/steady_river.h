// Sixty flows of 50 under a diversion of 0 to 100, so that each release flow is all that is left.
#pragma once

#include <algorithm>

#include "support/example_series.h"

namespace vardune::graphs {

// WUA = 10 q.
inline flowseries::SeriesSetup SteadyRiver(std::vector<float> release_flows) {
  flowseries::SeriesSetup setup = flowseries::ExampleSeries();
  DimensionFlowMatrix(setup.Streamflow, flowseries::Orientation::kMonthsByYears, 5);
  std::ranges::fill(setup.Streamflow.Cells, 50.0F);
  setup.DiversionMin = 0;
  setup.DiversionMax = 100;
  setup.ReleaseFlows = std::move(release_flows);
  return Processed(setup);
}

}  // namespace vardune::graphs
