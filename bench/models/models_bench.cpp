// The water-level models on the largest study that the limits allow.

#include <benchmark/benchmark.h>

#include <cmath>

#include "models/lib/backwater_run.h"
#include "models/lib/conveyance_run.h"
#include "toolkit/data/derived_values.h"

namespace vardune::models {
namespace {

// A parabolic channel with a rough bed, which swells and narrows on its way up a slope of 0.001,
// `datum` above the usual elevations.
CrossSectionRecord Channel(int index, float datum) {
  const auto place = static_cast<float>(index);
  const float half_width = 50 + 10 * std::sin(place);
  CrossSectionRecord section;
  for (int point = 0; point < kMaxPoints; ++point) {
    const float across = 2 * static_cast<float>(point) / (kMaxPoints - 1) - 1;
    const float bed =
        datum + 100 + 0.1F * place + 8 * across * across + 0.1F * std::sin(40 * across);
    section.Points.push_back({half_width * across, bed});
  }
  UpdateSectionExtremes(section);
  section.Szf = section.Thalweg;
  section.UpstreamDistance = 100;
  section.ReachManning = 0.035F;
  section.CalStage[0] = section.Thalweg + 5;
  section.GivenFlow[0] = 800;
  section.CalSet = 1;
  return section;
}

Study LargestStudy(float datum = 0) {
  Study study;
  for (int index = 0; index < kMaxSections; ++index)
    study.Sections.push_back(Channel(index, datum));
  UseWholeReach(study);
  study.Header.CalibrationFlowCount = kMaxFlows;
  for (int flow = 0; flow < kMaxFlows; ++flow) {
    study.Header.CalibrationFlows[flow] = 500 + 60 * static_cast<float>(flow);
    study.Header.StartWsls[flow] = datum + 105 + 0.1F * static_cast<float>(flow);
  }
  return study;
}

// At the usual elevations and at those of a mountain stream, 4,400 ft higher.
void TwentyBackwaterProfiles(benchmark::State& state) {
  const Study study = LargestStudy(static_cast<float>(state.range(0)));
  const std::vector<int> flows = AllFlowIndices(study.Header);
  const auto succeeded = [](const Profile& profile) {
    return profile.Status == BackwaterStatusCode::kOk;
  };
  for (auto _ : state) {
    if (!ComputeProfilesForFlows(study, flows, succeeded)) state.SkipWithError("A profile failed.");
  }
}
BENCHMARK(TwentyBackwaterProfiles)->Arg(0)->Arg(4400)->Unit(benchmark::kMillisecond);

void ConveyanceAtTwentyFlows(benchmark::State& state) {
  Study study = LargestStudy();
  const ActiveSections active(kMaxSections, true);
  hydraulics::WslTable table;
  for (auto _ : state) benchmark::DoNotOptimize(ProcessConveyanceWsls(study, table, active));
}
BENCHMARK(ConveyanceAtTwentyFlows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vardune::models
