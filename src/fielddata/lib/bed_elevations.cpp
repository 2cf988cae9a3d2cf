#include "fielddata/lib/bed_elevations.h"

#include <algorithm>
#include <vector>

#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::fielddata {
namespace {

// The sets whose depths count. Of sets at the same level the first is the lowest and the highest.
std::vector<int> SetsToUse(const CrossSectionRecord& section, const RawPointRecord& raw) {
  std::vector<int> sets;
  for (int set = 0; set < kSetCount; ++set) {
    if (raw.Sets[set].Depth != 0) sets.push_back(set);
  }
  const auto level = [&](int set) { return section.SetWsl[set]; };
  if (sets.empty() || section.ElevationFormula == kRodOnly) return {};
  if (section.ElevationFormula == kLowestWsl) return {std::ranges::min(sets, {}, level)};
  if (section.ElevationFormula == kHighestWsl) return {*std::ranges::max_element(sets, {}, level)};
  return sets;
}

}  // namespace

std::string_view ElevationFormulaText(int formula) {
  constexpr std::string_view kTexts[] = {
      "Leave ELEV (y) as entered",
      "ELEV = Elevation from Rod only",
      "ELEV = AVERAGE depth of available WSLs (rod if no depths)",
      "ELEV = AVERAGE depth of ALL data (Rod and WSLs)",
      "ELEV = depth for LOWEST available WSL (rod if no depths)",
      "ELEV = depth for HIGHEST available WSL (rod if no depths)",
  };
  return formula >= 1 && formula <= Count(kTexts) ? kTexts[formula - 1] : "";
}

float RodElevation(const CrossSectionRecord& section, const RawPointRecord& raw) {
  return raw.Rod == 0 ? 0 : section.HeightOfInstrument - raw.Rod;
}

float DepthElevation(const CrossSectionRecord& section, const RawPointRecord& raw, int set_index) {
  const float depth = raw.Sets[set_index].Depth;
  return depth == 0 ? 0 : section.SetWsl[set_index] - depth;
}

std::optional<float> ElevationFromReadings(const CrossSectionRecord& section,
                                           const RawPointRecord& raw) {
  if (section.ElevationFormula <= kAsEntered || section.ElevationFormula > kHighestWsl) {
    return std::nullopt;
  }
  double sum = 0;
  int count = 0;
  for (const int set : SetsToUse(section, raw)) {
    sum += DepthElevation(section, raw, set);
    ++count;
  }
  if (raw.Rod != 0 && (count == 0 || section.ElevationFormula == kMeanOfAll)) {
    sum += RodElevation(section, raw);
    ++count;
  }
  if (count == 0) return std::nullopt;
  return RoundTo2Decimals(static_cast<float>(sum / count));
}

void ShiftSection(CrossSectionRecord& section, float across, float up, bool with_levels) {
  // Summed in double, so that each value lands on the float nearest to where it was moved.
  const auto move = [](float& value, float by) {
    value = static_cast<float>(double{value} + double{by});
  };
  for (PointRecord& point : section.Points) {
    move(point.Station, across);
    move(point.Elevation, up);
  }
  move(section.Szf, up);
  if (!with_levels) return;
  // 0 is a level not given. Every other moves, of either sign, so that a shift below the datum can
  // be taken back.
  const auto move_given = [&](float& level) {
    if (level != 0) move(level, up);
  };
  move_given(section.HeightOfInstrument);
  for (SetValues* levels : {&section.SetWsl, &section.CalStage}) {
    std::ranges::for_each(*levels, move_given);
  }
}

}  // namespace vardune::fielddata
