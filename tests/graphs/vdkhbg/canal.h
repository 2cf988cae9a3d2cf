// A project whose habitat can be worked out by hand.
#pragma once

#include "graphs/vdkhbg/project.h"
#include "habitat/lib/job_defaults.h"
#include "toolkit/text/numbers.h"

namespace vardune::graphs::vdkhbg {

// Cross-sections (0,104), (8,100), (16,100), (24,104) at 0, 100, 300 and so on, with water at 103
// for a flow of 84 and at 102 for one of 40. The trout's depth suitability is a quarter of the
// depth. At 103 the cells are 2, 8, 8 and 2 wide and 0.5, 2.5, 2.5 and 0.5 deep: of 20 units of
// width, 10.5 are usable.
inline Project Canal(int section_count = 3) {
  Project project{.Data = {.BaseName = "CANAL", .DataFileName = "C:\\CANAL.VDK"}};
  Study& study = project.Data.Study;
  study.Header.Title1 = "Canal";
  study.Header.CalibrationFlowCount = 2;
  study.Header.CalibrationFlows = {84, 40};
  for (int index = 0; index < section_count; ++index) {
    study.Sections.push_back({.SectionName = "XS-" + IntToText(index + 1) + "-",
                              .Points = {{0, 104}, {8, 100}, {16, 100}, {24, 104}},
                              .Thalweg = 100,
                              .LowBank = 104,
                              .HighPoint = 104,
                              .UpstreamDistance = 100.0f * index,
                              .WeightingFactor = 0.5,
                              .VelocityMethod = VelocityMethod::kDepth,
                              .WslMethod = WslMethod::kDirectEntry,
                              .DirectWsls = {103, 102}});
  }
  habitat::CurveSetRecord trout{.Label = {"01020304", "Trout", "Adult", "Summer"}};
  trout.Curves[habitat::kDepth] = {{0, 0}, {4, 1}};
  project.Library.CurveSets = {trout};
  project.Job = habitat::DefaultJob(project.Data);
  project.Job.Sources.JobCurvePath = "C:\\";
  project.Job.Sources.JobCurveFileName = "FISH.QMP";
  project.Job.Selections = habitat::DefaultSelections(project.Library);
  return project;
}

}  // namespace vardune::graphs::vdkhbg
