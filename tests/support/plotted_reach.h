// Reaches to draw.
#pragma once

#include <string>

#include "toolkit/data/study.h"

namespace vardune {

// Troughs 20 wide and 2 deep, 100 apart, each half a unit above the one before; the first has its
// thalweg at 100. Set 1 was measured 1 deep at a flow of 5, set 2 1.5 deep at 20. The calibration
// flows are these two, and every section goes by its calibration stages.
inline Study TroughReach(int section_count) {
  Study study;
  study.Header = {.Title1 = "Trough Creek", .CalibrationFlowCount = 2, .CalibrationFlows = {5, 20}};
  for (int index = 0; index < section_count; ++index) {
    const float bed = 100 + 0.5f * static_cast<float>(index);
    study.Sections.push_back(
        {.SectionName = "TROUGH-" + std::string(1, static_cast<char>('A' + index)),
         .Points = {{0, bed + 2}, {10, bed, 0, {1.25, 2}}, {20, bed + 2}},
         .CalStage = {bed + 1, bed + 1.5f},
         .GivenFlow = {5, 20},
         .Szf = bed + 0.25f,
         .Thalweg = bed,
         .LowBank = bed + 2,
         .HighPoint = bed + 2,
         .UpstreamDistance = index == 0 ? 0.0f : 100.0f,
         .WeightingFactor = 1,
         .WslMethod = WslMethod::kCalibrationStage,
         .SetWsl = {bed + 1, bed + 1.5f}});
  }
  return study;
}

}  // namespace vardune
