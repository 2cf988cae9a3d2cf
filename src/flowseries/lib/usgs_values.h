// A value of a daily-values table, read as it is written.
#pragma once

#include <string_view>

#include "flowseries/lib/usgs_fault.h"
#include "platform/disk/result.h"

namespace vardune::flowseries {

// What a gap code of a table, such as -99 or -999, becomes until the table is imported: a negative
// cell that is not the measured zero, whatever number the table wrote.
constexpr float kTableGapCode = -1;

// A cell of a flow matrix. Absent, "--" and a word such as "Ice" are missing; a qualifier letter
// or footnote mark, as in "e12" for an estimate, "123*" or "123 e", and the quotes in which a
// spreadsheet saves "1,230" are dropped; a comma is a thousands separator only where three digits
// follow it and no point comes before it; 0 is a measured zero. Every negative number is a gap
// code (kTableGapCode): a table writes a dry day as 0. Refused with kDecimalComma, kBeyondSingle,
// or kNotANumber for a value with digits that is no number.
Result<float, UsgsFaultKind> CellOfValue(std::string_view text);

// Half the last place of a number as printed, where a printed flow keeps at most three
// significant digits: 0.5 for "12", 0.005 for "1.25", 50 for "12300" and 5 for "1234".
double HalfPrintedUnit(std::string_view number);

}  // namespace vardune::flowseries
