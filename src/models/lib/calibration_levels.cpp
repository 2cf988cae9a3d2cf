/*
 * Decides which flow and which set of water levels serve for calibrating Manning's n, and reads
 * those levels from the study and the table. A pair of flow number and set is kept in the header;
 * CalibrationWslOfSet turns it into a level at one section, and the usability test, the list of
 * usable pairs and the validation all build on that lookup. Flow and section numbers count from 1
 * here and become indices only at the lookup.
 */
#include "models/lib/calibration_levels.h"

#include <algorithm>
#include <array>
#include <utility>

#include "hydraulics/lib/levels.h"
#include "models/lib/backwater.h"

namespace vardune::models {
namespace {

using hydraulics::WslTable;

// The order matters: UsablePairs lists the sets in it, and so it settles ties in
// ValidateCalibrationWslSet.
constexpr std::array<std::pair<ManningWslSet, WslMethod>, 5> kSets = {{
    {ManningWslSet::kCalibrationStage, WslMethod::kCalibrationStage},
    {ManningWslSet::kLogLog, WslMethod::kLogLog},
    {ManningWslSet::kConveyance, WslMethod::kConveyance},
    {ManningWslSet::kConveyanceRegression, WslMethod::kConveyanceRegression},
    {ManningWslSet::kDirectEntry, WslMethod::kDirectEntry},
}};

bool IsFlowNumber(const HeaderRecord& header, int number) {
  return number >= 1 && number <= header.CalibrationFlowCount;
}

bool IsUsable(const Study& study, const WslTable& table, FlowAndSet pair) {
  for (int number = study.Header.StartXs; number <= study.Header.EndXs; ++number) {
    // The test for 0, which means no level, is needed beside the thalweg test: with a thalweg of
    // -5, a missing level would otherwise pass as 5 above the bed.
    const float level = CalibrationWslOfSet(study, table, pair.Set, pair.FlowNumber, number);
    if (level == 0 || level <= study.Section(number).Thalweg) return false;
  }
  return true;
}

}  // namespace

std::string_view NameOfSet(const SetNames& names, ManningWslSet set) {
  // The enum value less one is the index, so the names must stand in the order of the enum.
  const bool named = set >= ManningWslSet::kCalibrationStage && set <= ManningWslSet::kDirectEntry;
  return named ? names[static_cast<int>(set) - 1] : "*none*";
}

float CalibrationWslOfSet(const Study& study, const WslTable& table, ManningWslSet set,
                          int flow_number, int section_number) {
  const auto found = std::ranges::find(kSets, set, &std::pair<ManningWslSet, WslMethod>::first);
  // An unlisted set or a flow number out of range gives 0, the same as no level. The section
  // number is not checked.
  if (found == kSets.end() || !IsFlowNumber(study.Header, flow_number)) return 0;
  return TabulatedLevel(study, table, {section_number - 1, flow_number - 1}, found->second);
}

std::optional<float> ManningCalibrationFlow(const HeaderRecord& header) {
  if (!IsFlowNumber(header, header.ManningCalibrationFlow)) return std::nullopt;
  return header.CalibrationFlows[header.ManningCalibrationFlow - 1];
}

std::vector<float> ManningCalibrationLevels(const Study& study, const WslTable& table) {
  const FlowAndSet pair = ChosenPair(study.Header);
  std::vector<float> levels;
  // Covers every section, not just StartXs to EndXs, so that a position in the result is a section
  // index.
  for (int number = 1; number <= study.CrossSectionCount(); ++number) {
    levels.push_back(CalibrationWslOfSet(study, table, pair.Set, pair.FlowNumber, number));
  }
  return levels;
}

FlowAndSet ChosenPair(const HeaderRecord& header) {
  return {header.ManningCalibrationFlow, header.ManningWslSet};
}

void ChoosePair(HeaderRecord& header, FlowAndSet pair) {
  header.ManningCalibrationFlow = pair.FlowNumber;
  header.ManningWslSet = pair.Set;
}

std::vector<FlowAndSet> UsablePairs(const Study& study, const WslTable& table) {
  std::vector<FlowAndSet> pairs;
  if (!HasBackwaterRange(study)) return pairs;
  for (int flow = 1; flow <= study.Header.CalibrationFlowCount; ++flow) {
    for (const auto& [set, method] : kSets) {
      if (IsUsable(study, table, {flow, set})) pairs.push_back({flow, set});
    }
  }
  return pairs;
}

// True means that the header now holds a usable pair that was either already chosen or rests on
// measured stages. On false the header has still changed, to a pair of another set or to the
// default pair when none is usable.
bool ValidateCalibrationWslSet(Study& study, const WslTable& table) {
  const std::vector<FlowAndSet> pairs = UsablePairs(study, table);
  if (std::ranges::count(pairs, ChosenPair(study.Header)) > 0) return true;
  // Of equally good pairs, which differ in their set, the first is taken.
  const auto best = std::ranges::max_element(pairs, {}, [](FlowAndSet pair) {
    // Measured stages outrank any flow number: flow 1 with calibration stages beats flow 3 with a
    // log-log level. Within the same rank the highest flow number wins.
    return std::pair(pair.Set == ManningWslSet::kCalibrationStage, pair.FlowNumber);
  });
  ChoosePair(study.Header, best == pairs.end() ? FlowAndSet{} : *best);
  return study.Header.ManningWslSet == ManningWslSet::kCalibrationStage;
}

}  // namespace vardune::models
