// The velocities of the largest study: 50 cross-sections of 100 points at 20 flows.
#include <benchmark/benchmark.h>

#include "hydraulics/lib/cell_velocities.h"

namespace vardune::hydraulics {
namespace {

// A parabolic channel 5 deep, measured at three flows.
CrossSectionRecord WidestSection(VelocityMethod method) {
  CrossSectionRecord section{.CalStage = {102, 103, 105},
                             .GivenFlow = {100, 300, 900},
                             .VelSet = 3,
                             .VelocityMethod = method};
  for (int i = 0; i < kMaxPoints; ++i) {
    // Runs from -1 at point 0 through 0 at point 50, so the bed falls from 105 to 100 and climbs
    // again; with 100 points the last is at 0.98, a bed of about 104.8.
    const float across = static_cast<float>(i) / 50 - 1;
    section.Points.push_back({static_cast<float>(i), 100 + 5 * across * across, 0, {1, 2, 3}});
  }
  return section;
}

void AllVelocities(benchmark::State& state, VelocityAlgorithm algorithm, VelocityMethod method) {
  const HeaderRecord header{.VelocityAlgorithm = algorithm};
  const CrossSectionRecord section = WidestSection(method);
  for (auto _ : state) {
    for (int each = 0; each < kMaxSections; ++each) {
      // The model depends on the section and header but not on the simulated flow, so one
      // calibration serves all the flows below. Each timed pass therefore covers 50 calibrations
      // and 1,000 velocity computations.
      const VelocityModel model = CalibrateCrossSection(header, section);
      for (float step = 1; step <= kMaxFlows; ++step) {
        // Flow and level rise together: step 1 gives flow 50 at 103.1, and step 20 gives flow
        // 1,000 at 105, level with the bed at point 0.
        benchmark::DoNotOptimize(ComputeCellVelocities(model, 50 * step, 103 + step / 10));
      }
    }
  }
}
BENCHMARK_CAPTURE(AllVelocities, one_velocity, VelocityAlgorithm::kRoughness,
                  VelocityMethod::kOneVelocity)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllVelocities, regression, VelocityAlgorithm::kRoughness,
                  VelocityMethod::kRegression)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllVelocities, distribution_factors, VelocityAlgorithm::kDistributionFactors,
                  VelocityMethod::kOneVelocity)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vardune::hydraulics
