// The largest habitat run that the limits allow: 50 cross-sections of 100 points, 20 flows, and 50
// curve sets with three curves of 100 pairs each. All but the two bank cells are wet at every flow.
#include <benchmark/benchmark.h>

#include <random>

#include "habitat/runs.h"
#include "heap/heap_use.h"
#include "support/habitat_fixtures.h"
#include "support/scratch_drive.h"
#include "support/scripted_user.h"

namespace vardune::habitat {
namespace {

FlumeProject LargestProject() {
  std::mt19937 generator;
  const auto random = [&](float low, float high) {
    return std::uniform_real_distribution(low, high)(generator);
  };

  FlumeProject project;
  Study& study = project.Data.Study;
  study.Header.CalibrationFlowCount = kMaxFlows;
  study.Sections.resize(kMaxSections, study.Sections.back());
  for (CrossSectionRecord& section : study.Sections) {
    section.Points = BedProfile(std::vector<float>(kMaxPoints, 110));
    for (int point = 1; point + 1 < kMaxPoints; ++point) {
      section.Points[point].Elevation = random(100, 102);
      section.Points[point].Attribute1 = random(0, 10);
    }
    for (int flow = 0; flow < kMaxFlows; ++flow) {
      study.Header.CalibrationFlows[flow] = 1000 + 600 * flow;
      section.DirectWsls[flow] = 102.5f + 0.2f * flow;
    }
  }

  project.Library.CurveSets.resize(kMaxCurveSets, project.Library.CurveSets.front());
  for (CurveSetRecord& set : project.Library.CurveSets) {
    for (Variable variable : {kVelocity, kDepth, kAttribute1}) {
      set.Curves[variable].clear();
      for (int pair = 0; pair < kMaxCurvePairs; ++pair) {
        set.Curves[variable].push_back({0.1f * pair + random(0, 0.05f), random(0, 1)});
      }
    }
  }
  project.ResetJob();
  return project;
}

// Also reports the most heap that the study, the library, the job and one run held at once.
void LargestRun(benchmark::State& state, const WuaMethods& methods) {
  const std::size_t before = HeapInUse();
  ResetHeapPeak();
  FlumeProject project = LargestProject();
  project.Job.Methods = methods;
  for (CurveSelection& selection : project.Job.Selections) {
    selection.SearchDistance = 25;
    selection.Vlim = 2;
  }
  benchmark::DoNotOptimize(ComputeWua(project.Inputs()));
  state.counters["heap_MB"] = static_cast<double>(HeapPeak() - before) / (1 << 20);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeWua(project.Inputs()));
}

BENCHMARK_CAPTURE(LargestRun, Standard, WuaMethods{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LargestRun, GeometricMean, WuaMethods{CsfMethod::kGeometricMean})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LargestRun, FeedingStation,
                  (WuaMethods{.VelocityScanMethod = VelocityScanMethod::kAtOrAbove,
                              .VelocityLimitMethod = VelocityLimitMethod::kProcessInitialVelocity}))
    ->Unit(benchmark::kMillisecond);

// What the user waits for: from the menu key to the result files and the table, with its screens.
void LargestRunFromTheMenu(benchmark::State& state) {
  const ScratchDrive drive;
  FlumeProject project = LargestProject();
  HabitatApp app{.Data = project.Data,
                 .Library = project.Library,
                 .Job = project.Job,
                 .JobFileName = "C:\\LARGEST.XFN"};
  for (auto _ : state) {
    drive.Write("WUA-JOB.TXT", "");
    ScriptedUser user("key O Enter Enter Esc");
    benchmark::DoNotOptimize(RunWuaSummary(app));
  }
  state.counters["YOM bytes"] = static_cast<double>(drive.Read("LARGEST.YOM").size());
}

BENCHMARK(LargestRunFromTheMenu)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vardune::habitat
