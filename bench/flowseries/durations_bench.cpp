// The largest run, 9,300 flows in eleven series with habitat, should take under 20 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "support/example_series.h"

namespace vardune::flowseries {
namespace {

SeriesSetup LargestSetup() {
  SeriesSetup setup{.InterpolationMethod = CurveMethod::kNonLinear,
                    .ExtrapolationMethod = CurveMethod::kNonLinear,
                    .DiversionMin = 5,
                    .DiversionMax = 60};
  DimensionFlowMatrix(setup.Streamflow, Orientation::kDaysByMonths, kMostColumns);
  // The engine keeps its default seed, so every call draws the same sequence and repeated runs
  // time the same flows.
  std::mt19937 random;
  std::lognormal_distribution<float> daily_flow(4.5F, 0.8F);
  // This fills only cells that already exist, so the matrix must be dimensioned first. The median
  // draw is exp(4.5), about 90.
  for (float& cell : setup.Streamflow.Cells) cell = daily_flow(random);
  for (int release = 1; release <= kMaxReleases; ++release) {
    setup.ReleaseFlows.push_back(10.0F * static_cast<float>(release));
  }
  setup.Wua.CurveSets.resize(1);
  for (int row = 1; row <= kMaxTableFlows; ++row) {
    const float flow = 30.0F * static_cast<float>(row);
    setup.Wua.Flows.push_back(flow);
    // Each flow gets one value, which keeps the two lists equally long. The curve rises and then
    // falls: it peaks at flow 150, the fifth row, with 200 * 150 / e, about 11,036.
    setup.Wua.CurveSets[0].Wua.push_back(200 * flow * std::exp(-flow / 150));
  }
  return setup;
}

void LargestRun(benchmark::State& state) {
  const SeriesSetup setup = LargestSetup();
  for (auto _ : state) benchmark::DoNotOptimize(Processed(setup));
}
BENCHMARK(LargestRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vardune::flowseries
