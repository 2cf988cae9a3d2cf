// The small language in which a current meter's rating is written, such as "0.1+2.2*R/T".
//
// From the tightest binding to the loosest, each from left to right:
//   parentheses, and SIN COS TAN ATN LOG EXP SQR (radians, natural logarithm)
//   a sign that does not follow + or -, so -2^2 is 4 while 0-2^2 is -4
//   ^
//   *  /  \ (whole-number division of the rounded operands)
//   +  -
// Blanks are ignored. R and T must be capitals; functions may be in either case.
#pragma once

#include <optional>
#include <string_view>

namespace vardune::fielddata {

// R is the count of revolutions and T the time in seconds. An empty formula gives 0. None for one
// that is malformed, divides by zero, leaves a function's domain or overflows.
std::optional<float> EvaluateFormula(std::string_view formula, float revolutions, float seconds);

}  // namespace vardune::fielddata
