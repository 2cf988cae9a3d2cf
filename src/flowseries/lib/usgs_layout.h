// How the values of one daily-values table stand under its months. The layout is judged once,
// from the table's DAY line and all its day lines, and every value is placed by it; a line that
// does not fit it refuses the table.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "flowseries/lib/usgs_fault.h"
#include "platform/disk/result.h"

namespace vardune::flowseries {

// A word of a line aligned with blanks, with its first and last column.
struct PlacedWord {
  std::string Text;
  int Begin = 0;
  int End = 0;
};

// What a DAY line tells. A spreadsheet's line holds a tab between its fields: then the table is
// split at tabs, and its day stands in the field of the heading's DAY (the second when the sheet's
// first column is empty). Else it is aligned with blanks, and a tab at either end of a line is
// a stray one that takes no room.
struct TableHeading {
  bool Tabs = false;
  std::vector<int> NamedMonths;   // Calendar months, in the order named.
  std::vector<PlacedWord> Names;  // Aligned with blanks: where the month names stand.
  PlacedWord DayWord;             // And the DAY.
  std::vector<int> FieldMonths;   // Split at tabs: the month named in each field, 0 for none.
  int DayField = 0;
};

// Refused with kMonthNamedTwice, and with kMonthsByNumber where it names no month but numbers
// its columns.
// A DAY line whose cells after DAY are empty is a spreadsheet's too where it holds a tab and the
// first line after it a tab between its fields.
Result<TableHeading, UsgsFaultKind> ReadTableHeading(std::string_view line,
                                                     std::string_view first_day_line);

// The day of a day line; none for another line.
std::optional<int> DayOfLine(const TableHeading& heading, std::string_view line);

struct NumberedLine {
  int Number = 0;  // Of the file, from 1.
  std::string_view Text;
};

// The values of a day line with their calendar months.
struct PlacedDay {
  int Line = 0;
  int Day = 0;
  std::vector<std::pair<int, std::string>> Values;
};

// `lines` are the table's day lines. Aligned with blanks, a line with a value for every month
// named (for every month from October, when none is) follows the names in order, and so does
// one for the 29th to the 31st with a flow for just the months that have that day. Any other
// line is placed by where its values stand, as far as the table's columns of values show that
// without doubt: each column of values must stand under a name of its own in one way that holds
// for all of them, over the name, or at the same distance from its name as the days from DAY.
// The fault names the first line that cannot be placed; its water year is left to the caller.
Result<std::vector<PlacedDay>, UsgsFault> PlaceDayLines(const TableHeading& heading,
                                                        std::span<const NumberedLine> lines,
                                                        int water_year);

// A summary line under the table, such as its TOTAL: its values with their months, placed as the
// day lines are, by order where it has a value for every month, else by where they stand. Its
// Day is 0.
Result<PlacedDay, UsgsFault> PlaceSummaryLine(const TableHeading& heading,
                                              std::span<const NumberedLine> day_lines,
                                              const NumberedLine& line);

}  // namespace vardune::flowseries
