// A value of a daily-values table, read as it is written.
#pragma once

#include <string_view>

#include "flowseries/lib/usgs_fault.h"
#include "platform/disk/result.h"

namespace vardune::flowseries {

// A cell of a flow matrix. Absent, "--" and a word such as "Ice" are missing; a qualifier letter,
// as in "e12" for an estimate, and the quotes in which a spreadsheet saves "1,230" are dropped; a
// comma is a thousands separator only where three digits follow it and no point comes before it;
// 0 is a measured zero. A negative number stays as it is: it is a gap code. Refused with
// kDecimalComma, kBeyondSingle, or kNotANumber for a value with digits that is no number.
Result<float, UsgsFaultKind> CellOfValue(std::string_view text);

}  // namespace vardune::flowseries
