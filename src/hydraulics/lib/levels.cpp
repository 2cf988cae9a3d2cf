/*
 * Finds a section's water-surface level by whichever method is asked for. LevelByMethod is the
 * hub: it picks a measured stage, a modelled level from the table or a rating worked out on the
 * spot, and the tabulated, plotted and current levels build on it. SettleLevels copies the current
 * levels into the records, where SettledLevel reads them for methods without a rating. So settle
 * after a change of levels or of method, and before reading settled levels.
 */
#include "hydraulics/lib/levels.h"

#include <algorithm>

#include "hydraulics/lib/log_log_fit.h"
#include "toolkit/text/numbers.h"

namespace vardune::hydraulics {
namespace {

PowerLaw RatingOf(const CrossSectionRecord& section, WslMethod method) {
  switch (method) {
    case WslMethod::kLogLog:
      return {section.LogLogStageA, section.LogLogStageB};
    case WslMethod::kConveyanceRegression:
      return {section.ConveyanceFitA, section.ConveyanceFitB};
    case WslMethod::kBackwaterRegression:
      return {section.BackwaterFitA, section.BackwaterFitB};
    default:
      return {};
  }
}

}  // namespace

float FindCalibrationStage(const CrossSectionRecord& section, float flow) {
  for (int set = 0; set < kSetCount; ++set) {
    // The match is exact, with no rounding, and the first set wins: with flows 10, 50, 50 and
    // stages 91, 92, 93, a flow of 50 gives 92.
    if (section.GivenFlow[set] == flow) return section.CalStage[set];
  }
  return 0;
}

bool IsRegressionMethod(WslMethod method) {
  return method == WslMethod::kLogLog || method == WslMethod::kConveyanceRegression ||
         method == WslMethod::kBackwaterRegression;
}

bool HasRating(const CrossSectionRecord& section, WslMethod method) {
  return RatingOf(section, method).A != 0;
}

float RatingLevel(const CrossSectionRecord& section, WslMethod method, float flow) {
  // Without this test a height of 0 plus the SZF would pass for a real level.
  if (!HasRating(section, method)) return 0;
  const std::optional<float> height = RatingOf(section, method).At(flow);
  // With A = 2, B = 0.5 and an SZF of 90, a flow of 100 gives 2 * 10 + 90 = 110.
  return height ? FiniteOrZero(*height + section.Szf) : 0;
}

float LevelByMethod(const Study& study, const WslTable& table, LevelIndex at, WslMethod method) {
  const CrossSectionRecord& section = study.Sections[at.Section];
  const float flow = study.Header.CalibrationFlows[at.Flow];
  switch (method) {
    case WslMethod::kCalibrationStage:
      return FindCalibrationStage(section, flow);
    case WslMethod::kConveyance:
      return table.Conveyance[at.Section][at.Flow];
    case WslMethod::kBackwater:
      return table.Backwater[at.Section][at.Flow];
    case WslMethod::kDirectEntry:
      return table.DirectEntry[at.Section][at.Flow];
    default:
      // Takes the three regression methods, and a section without a method, which gets 0.
      return RatingLevel(section, method, flow);
  }
}

float TabulatedLevel(const Study& study, const WslTable& table, LevelIndex at, WslMethod method) {
  if (method == WslMethod::kDirectEntry) return study.Sections[at.Section].DirectWsls[at.Flow];
  return LevelByMethod(study, table, at, method);
}

float PlottedLevel(const Study& study, const WslTable& table, LevelIndex at, WslMethod method) {
  // Under another method DirectWsls holds that method's settled levels, which would be drawn as if
  // they had been typed.
  if (method == WslMethod::kDirectEntry && study.Sections[at.Section].WslMethod != method) return 0;
  return TabulatedLevel(study, table, at, method);
}

float GetWsl(const Study& study, const WslTable& table, LevelIndex at) {
  return LevelByMethod(study, table, at, study.Sections[at.Section].WslMethod);
}

float SettledLevel(const Study& study, LevelIndex at) {
  const CrossSectionRecord& section = study.Sections[at.Section];
  // A rating is worked out anew, so it follows a change of coefficients without settling; other
  // methods give what was last stored.
  if (!IsRegressionMethod(section.WslMethod)) return section.DirectWsls[at.Flow];
  return RatingLevel(section, section.WslMethod, study.Header.CalibrationFlows[at.Flow]);
}

bool IsMethodAvailable(const Study& study, const WslTable& table, int section_index,
                       WslMethod method) {
  if (method == WslMethod::kDirectEntry) return true;
  for (int flow = 0; flow < study.Header.CalibrationFlowCount; ++flow) {
    // One missing level is enough to rule a method out. With no calibration flows, every method
    // passes.
    if (LevelByMethod(study, table, {section_index, flow}, method) == 0) return false;
  }
  return true;
}

namespace {

bool SettleSections(Study& study, const WslTable& table, auto settles) {
  bool changed = false;
  for (int section = 0; section < study.CrossSectionCount(); ++section) {
    if (!settles(study.Sections[section].WslMethod)) continue;
    for (int flow = 0; flow < study.Header.CalibrationFlowCount; ++flow) {
      // For direct entry this reads the table, not DirectWsls, so typed levels kept there outlast
      // settling under another method. A missing level is stored as 0 and replaces the old one.
      const float level = GetWsl(study, table, {section, flow});
      float& stored = study.Sections[section].DirectWsls[flow];
      // Compared before the store, or a change could not be seen.
      changed |= stored != level;
      stored = level;
    }
  }
  return changed;
}

}  // namespace

bool SettleLevels(Study& study, const WslTable& table) {
  return SettleSections(study, table, [](WslMethod) { return true; });
}

bool SettleLevels(Study& study, const WslTable& table, std::span<const WslMethod> methods) {
  return SettleSections(study, table, [methods](WslMethod method) {
    // With an empty list no section matches: nothing is stored and the result is false.
    return std::ranges::find(methods, method) != methods.end();
  });
}

}  // namespace vardune::hydraulics
