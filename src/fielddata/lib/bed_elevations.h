// From the readings of a survey to the elevation of the bed.
#pragma once

#include <optional>
#include <string_view>

#include "fielddata/lib/raw_file.h"

namespace vardune::fielddata {

// The values of a cross-section's ElevationFormula. Those that go by the depths take the rod at a
// point that has none.
enum ElevationFormula : int {
  kAsEntered = 1,
  kRodOnly = 2,
  kMeanOfDepths = 3,
  kMeanOfAll = 4,
  kLowestWsl = 5,
  kHighestWsl = 6,
};

// In words; empty for a number outside 1..6.
std::string_view ElevationFormulaText(int formula);

// Height of instrument - rod, and a set's water level - depth; 0 where nothing was read.
float RodElevation(const CrossSectionRecord& section, const RawPointRecord& raw);
float DepthElevation(const CrossSectionRecord& section, const RawPointRecord& raw, int set_index);

// By the section's formula, to two decimals. None when the elevation is to stay as it was entered.
std::optional<float> ElevationFromReadings(const CrossSectionRecord& section,
                                           const RawPointRecord& raw);

// Moves the points and the SZF by just the amounts, rounding nothing; `with_levels` also the
// instrument, and the water levels and stages that there are.
void ShiftSection(CrossSectionRecord& section, float across, float up, bool with_levels);

}  // namespace vardune::fielddata
