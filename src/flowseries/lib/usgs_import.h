// Daily-values tables of the U.S. Geological Survey: one table of days by months for each water
// year, which runs from October of the year before to September.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flowseries/lib/flow_matrix.h"
#include "flowseries/lib/usgs_fault.h"
#include "platform/disk/result.h"

namespace vardune::flowseries {

constexpr int kMostDaysInMonth = 31;

// Calendar months, 1 for January, in the order of a water year.
constexpr std::array<int, kMonthsInYear> kWaterYearMonths = {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// February has 29.
int LongestMonthLength(int month);

// In the calendar year, which for February is the water year.
int MonthLength(int month, int year);

struct UsgsTable {
  int WaterYear = 0;
  // By calendar month and day, both from 0; as cells of a flow matrix, but that a gap code keeps
  // its negative value until it is imported.
  std::array<std::array<float, kMostDaysInMonth>, kMonthsInYear> Cells{};
};

struct UsgsRecord {
  std::string Title;             // The beginning of the first table's header.
  std::deque<UsgsTable> Tables;  // By water year; never empty. Grows without moving them.

  int FirstWaterYear() const { return Tables.front().WaterYear; }
  int LastWaterYear() const { return Tables.back().WaterYear; }
};

// The whole text is judged before any of it is taken: each table's water year from its heading
// (usgs_year.h), the layout of its values from its DAY line and all its day lines
// (usgs_layout.h), every value as it is written (usgs_values.h), and the flows of each month
// against the table's own summary lines (usgs_summary.h). The line ends and separators of
// spreadsheets are undone first (usgs_text.h). A table's day lines run from its DAY line to a line
// that begins with TOTAL, names a water year, begins with DAY or with a word; empty lines are
// passed over. The first line that does not fit refuses the whole text: a second table of one
// water year, a day given twice, a value at a date that does not exist, a line of numbers inside a
// table that begins with no day, one that reads like a day line between two tables, a second
// station number in a heading, or a table of another quantity than the first.
Result<UsgsRecord, UsgsFault> DecodeUsgsRecord(std::string_view bytes);

// Days outside the range become missing.
struct MonthChoice {
  int Month = 1;
  int StartDay = 1;
  int EndDay = kMostDaysInMonth;
};

struct UsgsSelection {
  std::vector<int> WaterYears;      // Ascending.
  std::vector<MonthChoice> Months;  // In the order of a water year.
};

std::vector<MonthChoice> WholeWaterYear();

struct UsgsImport {
  FlowMatrix Matrix;  // Without columns when the record has none of the selected years.
  // Days that the calendar has and the matrix lacks; the 29th of February is never counted.
  int MissingCount = 0;
  int GapCodes = 0;  // Negative values but the measured zero, which became missing.
  bool Truncated = false;
  bool Canceled = false;
};

struct UsgsProgress {
  int WaterYear = 0;
  bool Selected = false;
  bool FollowsGap = false;  // Selected years before this one are not in the record.
};

// `go_on` is told of each table when it is done; false ends the import with what has been read.
UsgsImport ImportWaterYears(const UsgsRecord& record, const UsgsSelection& selection,
                            const std::function<bool(const UsgsProgress&)>& go_on = {});

}  // namespace vardune::flowseries
