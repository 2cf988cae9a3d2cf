#include "flowseries/lib/usgs_import.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "flowseries/lib/text_fields.h"
#include "flowseries/lib/usgs_layout.h"
#include "flowseries/lib/usgs_values.h"
#include "flowseries/lib/usgs_year.h"
#include "toolkit/text/lines.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::flowseries {
namespace {

constexpr int kFebruary = 2;
constexpr int kCommonFebruaryLength = 28;
constexpr int kOctober = 10;

// A line between two tables that a day line of a table would be: a day, then a number.
bool ReadsLikeDayLine(const std::vector<std::string>& words) {
  const std::optional<double> day = words.empty() ? std::nullopt : ParseNumber(words.front());
  return words.size() > 1 && day && *day >= 1 && *day <= kMostDaysInMonth &&
         *day == NearestInt(*day) && words[1].find_first_of("0123456789") != std::string::npos;
}

bool BeginsWithLetter(std::string_view clean) {
  return !clean.empty() && std::isalpha(static_cast<unsigned char>(clean.front())) != 0;
}

// The day lines of the table whose DAY line is `lines[at]`, and the index of the line after them.
struct DayBlock {
  std::vector<NumberedLine> Days;
  int End = 0;
};

Result<DayBlock, UsgsFault> DayLinesAfter(const Lines& lines, int at, const TableHeading& heading,
                                          int water_year) {
  DayBlock block;
  for (block.End = at + 1; block.End < Count(lines); ++block.End) {
    const std::string& text = lines[block.End];
    const std::string clean = CleanTextLine(text);
    const std::string upper = UpperCase(clean);
    const std::vector<std::string> words = WordsOf(upper);
    if (upper.starts_with("TOTAL") || NamesWaterYear(upper) ||
        (!words.empty() && words.front() == "DAY")) {
      break;
    }
    if (clean.empty()) continue;
    if (DayOfLine(heading, text)) {
      block.Days.push_back({block.End + 1, text});
    } else if (BeginsWithLetter(clean)) {
      break;
    } else {
      return UsgsFault{.Kind = HoldsControlCharacter(text) ? UsgsFaultKind::kControlCharacter
                                                           : UsgsFaultKind::kNotADayLine,
                       .Line = block.End + 1,
                       .WaterYear = water_year};
    }
  }
  return block;
}

// Every value under its day and month, each day given once; else the first line that is not.
std::optional<UsgsFault> FillTable(UsgsTable& table, const std::vector<PlacedDay>& days) {
  std::array<bool, kMostDaysInMonth> given{};
  for (const PlacedDay& day : days) {
    UsgsFault fault{.Line = day.Line, .WaterYear = table.WaterYear, .Day = day.Day};
    if (std::exchange(given[day.Day - 1], true)) {
      fault.Kind = UsgsFaultKind::kRepeatedDay;
      return fault;
    }
    for (const auto& [month, text] : day.Values) {
      const Result<float, UsgsFaultKind> cell = CellOfValue(text);
      if (!cell) {
        fault.Kind = cell.Error();
        return fault;
      }
      table.Cells[month - 1][day.Day - 1] = *cell;
    }
  }
  return std::nullopt;
}

// The table whose DAY line is `lines[at]`, with `heading` the text above it since the table
// before; `End` of `block` tells where the next table's heading begins.
Result<UsgsTable, UsgsFault> ReadTable(const Lines& lines, int at, std::string_view heading,
                                       int previous_year, DayBlock& block) {
  const int line = at + 1;
  const Result<int, UsgsFaultKind> year = WaterYearOfHeading(heading);
  if (!year) return UsgsFault{.Kind = year.Error(), .Line = line, .WaterYear = previous_year};
  const Result<TableHeading, UsgsFaultKind> names = ReadTableHeading(lines[at]);
  if (!names) return UsgsFault{.Kind = names.Error(), .Line = line, .WaterYear = *year};
  Result<DayBlock, UsgsFault> days = DayLinesAfter(lines, at, *names, *year);
  if (!days) return days.Error();
  block = std::move(*days);
  Result<std::vector<PlacedDay>, UsgsFault> placed = PlaceDayLines(*names, block.Days, *year);
  if (!placed) {
    UsgsFault fault = placed.Error();
    fault.WaterYear = *year;
    return fault;
  }
  UsgsTable table{.WaterYear = *year};
  if (const std::optional<UsgsFault> fault = FillTable(table, *placed)) return *fault;
  return table;
}

void AddMonth(UsgsImport& import, const UsgsTable& table, const MonthChoice& choice) {
  FlowMatrix& matrix = import.Matrix;
  const int year = choice.Month >= kOctober ? table.WaterYear - 1 : table.WaterYear;
  const int expected_days =
      choice.Month == kFebruary ? kCommonFebruaryLength : LongestMonthLength(choice.Month);
  matrix.ColumnNames[matrix.ColumnCount()] = MonthColumnName(choice.Month, year);
  for (int day = 1; day <= kMostDaysInMonth; ++day) {
    const bool included = day >= choice.StartDay && day <= choice.EndDay;
    const float cell = included ? table.Cells[choice.Month - 1][day - 1] : kMissingFlow;
    if (IsGapCode(cell)) ++import.GapCodes;
    matrix.Cells.push_back(IsGapCode(cell) ? kMissingFlow : cell);
    if (day <= expected_days && matrix.Cells.back() == kMissingFlow) ++import.MissingCount;
  }
}

}  // namespace

int LongestMonthLength(int month) {
  constexpr std::array kLengths = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kLengths[month - 1];
}

int MonthLength(int month, int year) {
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return month == kFebruary && !leap ? kCommonFebruaryLength : LongestMonthLength(month);
}

Result<UsgsRecord, UsgsFault> DecodeUsgsRecord(std::string_view bytes) {
  const Lines lines = SplitLines(WithoutByteOrderMark(bytes));
  UsgsRecord record;
  std::string title;
  std::string heading;  // Since the table before, in upper case.
  std::set<int> years;
  for (int at = 0; at < Count(lines);) {
    const std::string clean = CleanTextLine(lines[at]);
    const std::string upper = UpperCase(clean);
    const std::vector<std::string> words = WordsOf(upper);
    const int previous_year = record.Tables.empty() ? 0 : record.Tables.back().WaterYear;
    if (words.empty() || words.front() != "DAY") {
      if (previous_year > 0 && ReadsLikeDayLine(words)) {
        return UsgsFault{
            .Kind = UsgsFaultKind::kDayOutsideTable, .Line = at + 1, .WaterYear = previous_year};
      }
      if (record.Tables.empty() && !clean.empty()) title += clean + " ";
      heading += upper + " ";
      ++at;
      continue;
    }
    DayBlock block;
    Result<UsgsTable, UsgsFault> table = ReadTable(lines, at, heading, previous_year, block);
    if (!table) return table.Error();
    if (!years.insert(table->WaterYear).second) {
      return UsgsFault{
          .Kind = UsgsFaultKind::kRepeatedYear, .Line = at + 1, .WaterYear = table->WaterYear};
    }
    record.Tables.push_back(*table);
    heading.clear();
    at = block.End;
  }
  if (record.Tables.empty()) return UsgsFault{};
  record.Title = TrimText(title.substr(0, kFlowTitleWidth));
  std::ranges::sort(record.Tables, {}, &UsgsTable::WaterYear);
  return record;
}

std::vector<MonthChoice> WholeWaterYear() {
  std::vector<MonthChoice> months;
  for (const int month : kWaterYearMonths) {
    months.push_back({.Month = month, .EndDay = LongestMonthLength(month)});
  }
  return months;
}

UsgsImport ImportWaterYears(const UsgsRecord& record, const UsgsSelection& selection,
                            const std::function<bool(const UsgsProgress&)>& go_on) {
  UsgsImport import{.Matrix = {.FlowDataTitle = record.Title}};
  auto awaited = selection.WaterYears.begin();
  for (const UsgsTable& table : record.Tables) {
    UsgsProgress progress{
        .WaterYear = table.WaterYear,
        .Selected = std::ranges::binary_search(selection.WaterYears, table.WaterYear)};
    if (progress.Selected) {
      progress.FollowsGap = awaited != selection.WaterYears.end() && *awaited < table.WaterYear;
      awaited = std::ranges::upper_bound(selection.WaterYears, table.WaterYear);
      for (const MonthChoice& month : selection.Months) {
        import.Truncated = import.Matrix.ColumnCount() == kMostColumns;
        if (import.Truncated) return import;
        AddMonth(import, table, month);
      }
    }
    import.Canceled = go_on && !go_on(progress);
    if (import.Canceled) break;
  }
  return import;
}

}  // namespace vardune::flowseries
