// A small study, library and job whose habitat can be worked out by hand.
#pragma once

#include <vector>

#include "habitat/lib/job_defaults.h"
#include "habitat/lib/wua_run.h"

namespace vardune::habitat {

// Verticals 10 apart, from station 0.
inline std::vector<PointRecord> BedProfile(const std::vector<float>& elevations) {
  std::vector<PointRecord> points;
  for (float elevation : elevations) points.push_back({10.0f * points.size(), elevation});
  return points;
}

inline CurvePairs LevelCurve(float suitability) { return {{0, suitability}, {100, suitability}}; }

// Two flumes 40 wide and 100 apart with their bed at 100, in which a flow of 160 stands 2 deep.
// Wherever it looks, the one curve set finds velocity 0.5, depth 0.8 and substrate 0.25.
struct FlumeProject {
  FlumeProject() {
    Data.BaseName = "FLUME";
    Data.DataFileName = "C:\\FLUME.VDK";
    HeaderRecord& header = Data.Study.Header;
    header.Title1 = "Two flumes";
    header.CalibrationFlowCount = 1;
    header.CalibrationFlows[0] = 160;
    header.AttributeName1 = "SUBSTRATE";
    header.AttributeName2 = "COVER";
    for (float distance : {0.0f, 100.0f}) {
      Data.Study.Sections.push_back({.SectionName = distance == 0 ? "LOWER" : "UPPER",
                                     .Points = BedProfile({100, 100, 100, 100, 100}),
                                     .Thalweg = 100,
                                     .LowBank = 103,
                                     .HighPoint = 104,
                                     .UpstreamDistance = distance,
                                     .WeightingFactor = 0.5,
                                     .PercentOfReach = 50,
                                     .VelocityMethod = VelocityMethod::kDepth,
                                     .WslMethod = WslMethod::kDirectEntry,
                                     .DirectWsls = {102}});
    }
    Library.CurveSets = {{.Label = {"01020304", "Trout", "Adult", "Summer"},
                          .Curves = {LevelCurve(0.5), LevelCurve(0.8f), LevelCurve(0.25)},
                          .AttributeCount = 1,
                          .SetAttributeName1 = "Substrate"}};
    ResetJob();
  }

  // After a change of the study or the library.
  void ResetJob() {
    Job = DefaultJob(Data);
    Job.Sources.JobCurvePath = "C:\\";
    Job.Sources.JobCurveFileName = "FISH.QMP";
    Job.Selections = DefaultSelections(Library);
  }

  // Flows of 80, 160 and 320 at the levels 101, 102 and 103.5.
  void UseThreeFlows() {
    Data.Study.Header.CalibrationFlowCount = 3;
    Data.Study.Header.CalibrationFlows = {80, 160, 320};
    for (CrossSectionRecord& section : Data.Study.Sections) section.DirectWsls = {101, 102, 103.5};
    ResetJob();
  }

  // Twelve curve sets, of which the job uses the second and the last.
  void UseTwoOfTwelveSets() {
    Library.CurveSets.resize(12, Library.CurveSets.front());
    Library.CurveSets.back().Label = {"01030304", "Dace", "Fry", ""};
    ResetJob();
    for (int set = 0; set < 12; ++set) {
      if (set != 1 && set != 11) Job.Selections[set] = {};
    }
  }

  RunInputs Inputs() const { return {Data.Study, Job, Library}; }

  CommonDataSet Data;
  CurveLibrary Library;
  habitat::Job Job;
};

// Every elevation and level of the study raised by `by`, as on another datum. A stored level of 0
// is none and stays so.
inline void MoveDatum(Study& study, float by) {
  const auto move = [by](float& level) {
    if (level != 0) level += by;
  };
  for (CrossSectionRecord& section : study.Sections) {
    for (PointRecord& point : section.Points) point.Elevation += by;
    for (float* level : {&section.Thalweg, &section.LowBank, &section.HighPoint, &section.Szf}) {
      move(*level);
    }
    for (float& level : section.CalStage) move(level);
    for (float& level : section.SetWsl) move(level);
    for (float& level : section.DirectWsls) move(level);
  }
}

}  // namespace vardune::habitat
