// BETA control tames the exponent B of velocity = A flow ^ B where few measurements make it wild.
#pragma once

#include <span>

#include "hydraulics/lib/velocity_calibration.h"

namespace vardune::hydraulics {

// The values of HeaderRecord::BetaControl. The average is that of the verticals with three or
// more velocities.
enum BetaControl : int {
  kNoBetaControl = 0,
  kAverageForAll = 1,
  kAverageForSingles = 2,  // verticals with one velocity
  kLimitToBmax = 3,
  kAverageForFew = 4,  // verticals with one or two
  kAverageForSinglesAndLimit = 5,
};

constexpr bool UsesBmax(int control) {
  return control == kLimitToBmax || control == kAverageForSinglesAndLimit;
}

// Verticals with a negative velocity are left alone: their A and B belong to another formula.
void ApplyBetaControl(const HeaderRecord& header, const CrossSectionRecord& section,
                      std::span<CellCalibration> cells);

}  // namespace vardune::hydraulics
