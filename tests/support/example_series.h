// A time-series study whose durations can be worked out by hand.
#pragma once

#include <numeric>

#include "flowseries/lib/durations.h"

namespace vardune::flowseries {

// The flows 1 to 100 in 12 months by 9 years, a release of 10 under a diversion of 5 to 20, and
// WUA = 10 q.
inline SeriesSetup ExampleSeries() {
  SeriesSetup setup{.DiversionMin = 5,
                    .DiversionMax = 20,
                    .ReleaseFlows = {10},
                    .StreamflowReadyFlag = true,
                    .WuaReadyFlag = true};
  DimensionFlowMatrix(setup.Streamflow, Orientation::kMonthsByYears, 9);
  std::iota(setup.Streamflow.Cells.begin(), setup.Streamflow.Cells.begin() + 100, 1.0F);
  setup.Wua = {.Flows = {10, 50, 100},
               .GrossAreas = {1000, 2000, 4000},
               .CurveSets = {{{.Species = "Brown trout", .LifeStage = "adult"}, {100, 500, 1000}}}};
  return setup;
}

inline SeriesSetup Processed(SeriesSetup setup) {
  const HabitatCurve curve = *FitHabitatCurve(setup);
  for (int series = 0; series < setup.SeriesCount(); ++series) {
    StoreDurations(setup, series, *ComputeSeriesMatrices(setup, series, curve));
  }
  setup.ProcessedFlag = true;
  return setup;
}

}  // namespace vardune::flowseries
