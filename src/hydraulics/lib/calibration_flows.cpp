/*
 * Supplies, checks and adopts the calibration flows of a study. Levels are stored by flow
 * position, so a new list makes the old levels meaningless; AdoptCalibrationFlows therefore clears
 * them and settles them again only where log-log ratings alone supplied them. ScanSettledLevels
 * tells which kinds of level exist, and both the warnings before an edit and the adoption rest on
 * it. Flows are compared with one shared tolerance wherever a typed or stored flow is matched to
 * another.
 */
#include "hydraulics/lib/calibration_flows.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/wsl_resets.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::hydraulics {
namespace {

// Half a unit of the second decimal, the last one that the flow mask shows.
constexpr float kSameFlowTolerance = 0.005f;

}  // namespace

std::vector<float> CalibrationFlowList(const HeaderRecord& header) {
  const auto first = header.CalibrationFlows.begin();
  return {first, first + header.CalibrationFlowCount};
}

// Given Flows 10, 100 and 10 again give 10 and 100; with the factors .4 and 2.5 that the editor
// names, the result is 4, 10, 100, 250. A single Given Flow gets no outer flows, and once
// kMaxFlows is reached further ones are left out.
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
      // A level of zero means not settled. Only the columns of flows in use are looked at.
      if (section.DirectWsls[flow] == 0) continue;
      (section.WslMethod == WslMethod::kLogLog ? kinds.LogLog : kinds.Other) = true;
    }
  }
  return kinds;
}

// Foretells the ResetSectionSlots branch of AdoptCalibrationFlows, so the two conditions must
// change together. Ask before the flows are adopted, as the levels it judges by are cleared then.
bool NewFlowsEraseRatings(const Study& study) {
  if (ScanSettledLevels(study).LogLog) return false;
  return std::ranges::any_of(study.Sections, [](const CrossSectionRecord& section) {
    return section.LogLogFlowA != 0 || section.LogLogStageA != 0 || section.DualLogLogFlowA != 0 ||
           section.DualLogLogStageA != 0;
  });
}

std::optional<RepeatedFlow> FindRepeatedFlow(std::span<const float> flows) {
  for (int again = 0; again < Count(flows); ++again) {
    // Empty rows may occur more than once: they are dropped on adoption and are no repeats.
    if (!(flows[again] > 0)) continue;
    for (int first = 0; first < again; ++first) {
      if (std::abs(flows[first] - flows[again]) < kSameFlowTolerance) {
        return RepeatedFlow{first, again, flows[again]};
      }
    }
  }
  return std::nullopt;
}

std::string RepeatedFlowText(const RepeatedFlow& repeated, std::string_view kind) {
  return "   The flow " + TrimLeft(FormatField(repeated.Flow, "########.##")) + " in row" +
         NumberText(repeated.Again + 1) + " is the one in row" + NumberText(repeated.First + 1) +
         " again. Each " + std::string(kind) +
         " must differ from the others: change or delete one of them.";
}

namespace {

// The number of the flow among the header's calibration flows; 0 when it is not one of them.
int FlowNumberOf(const HeaderRecord& header, float flow) {
  for (int index = 0; index < header.CalibrationFlowCount; ++index) {
    if (std::abs(header.CalibrationFlows[index] - flow) < kSameFlowTolerance) return index + 1;
  }
  return 0;
}

}  // namespace

std::optional<float> AdoptCalibrationFlows(Study& study, WslTable& table,
                                           std::span<const float> flows) {
  // Must come first: the scan reads the old flow count and the levels that are cleared below.
  const SettledLevelKinds settled = ScanSettledLevels(study);
  const int calibration_number = study.Header.ManningCalibrationFlow;
  const bool has_calibration_flow =
      calibration_number >= 1 && calibration_number <= study.Header.CalibrationFlowCount;
  // The header stores a position counted from 1, which the new list may shift, so the flow itself
  // is remembered. With flows 10, 50, 200 and number 2, adding a flow of 5 makes it number 3.
  const float calibration_flow =
      has_calibration_flow ? study.Header.CalibrationFlows[calibration_number - 1] : 0;

  std::vector<float> kept;
  std::ranges::copy_if(flows, std::back_inserter(kept), [](float flow) { return flow > 0; });
  std::ranges::sort(kept);
  HeaderRecord& header = study.Header;
  // The list is sorted before it is cut, so with too many flows the largest are the ones lost.
  header.CalibrationFlowCount = std::min(Count(kept), kMaxFlows);
  header.CalibrationFlows = {};
  std::copy_n(kept.begin(), header.CalibrationFlowCount, header.CalibrationFlows.begin());
  header.Rmods.fill(1);
  header.StartWsls = {};

  ResetModelResults(study, table);
  table.DirectEntry = {};
  if (!settled.LogLog) ResetSectionSlots(study);
  for (CrossSectionRecord& section : study.Sections) section.DirectWsls = {};
  // Runs after the old levels are cleared and the new flows are in the header. If other kinds were
  // present too, the levels stay empty, even for log-log cross-sections.
  if (settled.LogLog && !settled.Other) SettleLevels(study, table);

  // A number that named no flow before must not name one of the new flows by chance.
  header.ManningCalibrationFlow = has_calibration_flow ? FlowNumberOf(header, calibration_flow) : 0;
  if (!has_calibration_flow) return std::nullopt;
  // A flow is returned only if one was chosen and is now gone; in the example above, deleting 50
  // returns 50 and leaves the number at 0.
  if (header.ManningCalibrationFlow != 0) return std::nullopt;
  return calibration_flow;
}

}  // namespace vardune::hydraulics
