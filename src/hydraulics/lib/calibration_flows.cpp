#include "hydraulics/lib/calibration_flows.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/wsl_resets.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/text/texts.h"

namespace vardune::hydraulics {
namespace {

constexpr float kSameFlowTolerance = 0.005f;

}  // namespace

std::vector<float> CalibrationFlowList(const HeaderRecord& header) {
  const auto first = header.CalibrationFlows.begin();
  return {first, first + header.CalibrationFlowCount};
}

std::vector<float> DefaultCalibrationFlows(const Study& study) {
  std::vector<float> flows;
  const auto add = [&](float flow) {
    if (Count(flows) < kMaxFlows) flows.push_back(flow);
  };
  for (const CrossSectionRecord& section : study.Sections) {
    for (const float flow : section.GivenFlow) {
      if (flow > 0 && std::ranges::find(flows, flow) == flows.end()) add(flow);
    }
  }
  if (flows.size() > 1) {
    const auto [smallest, largest] = std::ranges::minmax(flows);
    add(kUsualRatingRange.LowFactor * smallest);
    add(kUsualRatingRange.HighFactor * largest);
  }
  std::ranges::sort(flows);
  return flows;
}

bool IsGivenFlow(const Study& study, float flow) {
  return std::ranges::any_of(study.Sections, [&](const CrossSectionRecord& section) {
    return std::ranges::any_of(section.GivenFlow, [&](float given) {
      return given > 0 && std::abs(given - flow) < kSameFlowTolerance;
    });
  });
}

SettledLevelKinds ScanSettledLevels(const Study& study) {
  SettledLevelKinds kinds;
  for (const CrossSectionRecord& section : study.Sections) {
    for (int flow = 0; flow < study.Header.CalibrationFlowCount; ++flow) {
      if (section.DirectWsls[flow] == 0) continue;
      (section.WslMethod == WslMethod::kLogLog ? kinds.LogLog : kinds.Other) = true;
    }
  }
  return kinds;
}

bool NewFlowsEraseRatings(const Study& study) {
  if (ScanSettledLevels(study).LogLog) return false;
  return std::ranges::any_of(study.Sections, [](const CrossSectionRecord& section) {
    return section.LogLogFlowA != 0 || section.LogLogStageA != 0 || section.DualLogLogFlowA != 0 ||
           section.DualLogLogStageA != 0;
  });
}

void AdoptCalibrationFlows(Study& study, WslTable& table, std::span<const float> flows) {
  const SettledLevelKinds settled = ScanSettledLevels(study);

  std::vector<float> kept;
  std::ranges::copy_if(flows, std::back_inserter(kept), [](float flow) { return flow > 0; });
  std::ranges::sort(kept);
  HeaderRecord& header = study.Header;
  header.CalibrationFlowCount = std::min(Count(kept), kMaxFlows);
  header.CalibrationFlows = {};
  std::copy_n(kept.begin(), header.CalibrationFlowCount, header.CalibrationFlows.begin());
  header.Rmods.fill(1);
  header.StartWsls = {};

  ResetModelResults(study, table);
  table.DirectEntry = {};
  if (!settled.LogLog) ResetSectionSlots(study);
  for (CrossSectionRecord& section : study.Sections) section.DirectWsls = {};
  if (settled.LogLog && !settled.Other) SettleLevels(study, table);
}

}  // namespace vardune::hydraulics
