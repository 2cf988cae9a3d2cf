// The six ways from rod and depth readings to a bed elevation, in words.
#pragma once

#include <string_view>

namespace vardune::fielddata {

// Empty for a number outside 1..6.
std::string_view ElevationFormulaText(int formula);

}  // namespace vardune::fielddata
