#include "flowseries/lib/usgs_import.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <span>
#include <utility>

#include "flowseries/lib/text_fields.h"
#include "flowseries/lib/usgs_layout.h"
#include "flowseries/lib/usgs_summary.h"
#include "flowseries/lib/usgs_text.h"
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

// The day lines of the table whose DAY line is the current one; the cursor is left at the line
// after them.
Result<std::vector<NumberedLine>, UsgsFault> DayLinesAfter(LineCursor& lines,
                                                           const TableHeading& heading,
                                                           int water_year) {
  std::vector<NumberedLine> days;
  for (lines.Next(); !lines.AtEnd(); lines.Next()) {
    const std::string_view text = lines.Line();
    const std::string clean = CleanTextLine(text);
    const std::string upper = UpperCase(clean);
    const std::vector<std::string> words = WordsOf(upper);
    if (upper.starts_with("TOTAL") || NamesWaterYear(upper) ||
        (!words.empty() && words.front() == "DAY")) {
      break;
    }
    // A rule of dashes under the heading, say.
    if (clean.find_first_of("0123456789") == std::string::npos && !BeginsWithLetter(clean)) {
      continue;
    }
    if (DayOfLine(heading, text)) {
      days.push_back({lines.Number(), text});
    } else if (BeginsWithLetter(clean)) {
      break;
    } else {
      return UsgsFault{.Kind = HoldsControlCharacter(text) ? UsgsFaultKind::kControlCharacter
                                                           : UsgsFaultKind::kNotADayLine,
                       .Line = lines.Number(),
                       .WaterYear = water_year};
    }
  }
  return days;
}

// Of the text above a table, the table's own heading, which names what is measured or its units
// and the year, with the next line that is not empty, where a wrapped heading ends: all that the
// year is read from. Where no line names a year and a quantity, the last line that names a year
// is the heading. A line that gives the year in full (WATER YEAR OCTOBER 1998 TO SEPTEMBER 1999,
// YEAR ENDING SEPTEMBER 30, 1999) outranks one that names a quantity, which outranks one that
// names only a year: a later remark on another year's data, such as "PROVISIONAL DISCHARGE DATA
// FOR WATER YEAR 2000", does not move the table to that year.
struct YearHeading {
  std::string Text;
  bool Wrapped = false;
  int Rank = -1;
};

void AddHeadingLine(YearHeading& heading, const std::string& upper) {
  if (NamesWaterYear(upper)) {
    // The table's own heading names what is measured, its units and the year; a remark may name
    // another year, and seldom the units.
    const int rank = (NamesUnits(upper) ? 4 : 0) + (GivesYearInFull(upper) ? 2 : 0) +
                     (NamesQuantity(upper) ? 1 : 0);
    if (rank >= heading.Rank) {
      heading = {.Text = upper, .Rank = rank};
    } else {
      heading.Wrapped = true;
    }
  } else if (!heading.Text.empty() && !heading.Wrapped && !upper.empty()) {
    heading.Text += " " + upper;
    heading.Wrapped = true;
  }
}

// Every value under its day and month, each day given once and each value at a date that
// exists; else the first line that is not. A gap code may stand where a month has no day.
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
      if (day.Day > MonthLength(month, table.WaterYear) && *cell != kMissingFlow &&
          !IsGapCode(*cell)) {
        fault.Kind = UsgsFaultKind::kNoSuchDate;
        fault.Month = month;
        return fault;
      }
      table.Cells[month - 1][day.Day - 1] = *cell;
    }
  }
  return std::nullopt;
}

// The summary lines that follow the day lines, each that is checked once; the cursor is left at
// the first line after them.
std::vector<NumberedLine> SummaryLinesAt(LineCursor& lines) {
  std::vector<NumberedLine> summaries;
  std::set<std::string_view> seen;
  for (; !lines.AtEnd(); lines.Next()) {
    const std::string clean = CleanTextLine(lines.Line());
    const std::string upper = UpperCase(clean);
    if (clean.find_first_of("0123456789") == std::string::npos && !BeginsWithLetter(clean)) {
      continue;
    }
    if (!IsSummaryLine(upper)) break;
    const std::string_view label = CheckedSummary(upper);
    if (!label.empty() && seen.insert(label).second) {
      summaries.push_back({lines.Number(), lines.Line()});
    }
  }
  return summaries;
}

// The table's flows against its own summary lines.
std::optional<UsgsFault> CheckSummaries(const TableHeading& heading,
                                        std::span<const NumberedLine> day_lines,
                                        std::span<const NumberedLine> summaries,
                                        const std::vector<PlacedDay>& days, int water_year) {
  for (const NumberedLine& line : summaries) {
    Result<PlacedDay, UsgsFault> placed = PlaceSummaryLine(heading, day_lines, line);
    if (!placed) {
      UsgsFault fault = placed.Error();
      fault.WaterYear = water_year;
      return fault;
    }
    for (const auto& [month, text] : placed->Values) {
      if (!CellOfValue(text)) {
        return UsgsFault{
            .Kind = CellOfValue(text).Error(), .Line = line.Number, .WaterYear = water_year};
      }
    }
    const std::string_view label = CheckedSummary(UpperCase(CleanTextLine(line.Text)));
    if (std::optional<UsgsFault> fault = CheckSummary(days, *placed, label, water_year)) {
      return fault;
    }
  }
  return std::nullopt;
}

// The table whose DAY line is the current one, with `heading` the text above it since the table
// before; the cursor is left where the next table's heading begins.
// In a table saved with commas or semicolons every day line has as many cells as most of them: a
// cell split at a decimal comma (1012,5) would move the flows after it.
std::optional<UsgsFault> CheckCellCounts(std::span<const NumberedLine> days, int water_year) {
  std::map<std::size_t, int> lines_of_count;
  for (const NumberedLine& day : days) ++lines_of_count[SplitFields(day.Text, "\t").size()];
  const std::size_t usual = std::ranges::max_element(lines_of_count, {}, [](const auto& entry) {
                              return entry.second;
                            })->first;
  for (const NumberedLine& day : days) {
    if (SplitFields(day.Text, "\t").size() != usual) {
      return UsgsFault{
          .Kind = UsgsFaultKind::kMonthInDoubt, .Line = day.Number, .WaterYear = water_year};
    }
  }
  return std::nullopt;
}

// `from_marks`: the table was saved with commas or semicolons between its cells.
Result<UsgsTable, UsgsFault> ReadTable(LineCursor& lines, std::string_view heading,
                                       int previous_year, bool from_marks) {
  const int line = lines.Number();
  const Result<int, UsgsFaultKind> year = WaterYearOfHeading(heading);
  if (!year) return UsgsFault{.Kind = year.Error(), .Line = line, .WaterYear = previous_year};
  LineCursor ahead = lines;
  for (ahead.Next(); !ahead.AtEnd() && CleanTextLine(ahead.Line()).empty(); ahead.Next()) {
  }
  const Result<TableHeading, UsgsFaultKind> names =
      ReadTableHeading(lines.Line(), ahead.AtEnd() ? "" : ahead.Line());
  if (!names) return UsgsFault{.Kind = names.Error(), .Line = line, .WaterYear = *year};
  const Result<std::vector<NumberedLine>, UsgsFault> days = DayLinesAfter(lines, *names, *year);
  if (!days) return days.Error();
  if (from_marks && !days->empty()) {
    if (const std::optional<UsgsFault> fault = CheckCellCounts(*days, *year)) return *fault;
  }
  Result<std::vector<PlacedDay>, UsgsFault> placed = PlaceDayLines(*names, *days, *year);
  if (!placed) {
    UsgsFault fault = placed.Error();
    fault.WaterYear = *year;
    return fault;
  }
  UsgsTable table{.WaterYear = *year};
  if (const std::optional<UsgsFault> fault = FillTable(table, *placed)) return *fault;
  const std::vector<NumberedLine> summaries = SummaryLinesAt(lines);
  if (const std::optional<UsgsFault> fault =
          CheckSummaries(*names, *days, summaries, *placed, *year)) {
    return *fault;
  }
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
  UsgsRecord record;
  std::string title;
  YearHeading heading;
  std::set<int> years;
  std::string station;        // Of the first heading that gives one.
  std::string_view quantity;  // Of the first table whose heading names one.
  const PlainText plain = PlainTableText(WithoutByteOrderMark(bytes));
  for (LineCursor lines(plain.Text); !lines.AtEnd();) {
    const std::string clean = CleanTextLine(lines.Line());
    std::string upper = UpperCase(clean);
    // A spreadsheet quotes a heading cell that holds commas.
    std::erase(upper, '"');
    const std::vector<std::string> words = WordsOf(upper);
    const int previous_year = record.Tables.empty() ? 0 : record.Tables.back().WaterYear;
    if (words.empty() || words.front() != "DAY") {
      if (previous_year > 0 && ReadsLikeDayLine(words)) {
        return UsgsFault{.Kind = UsgsFaultKind::kDayOutsideTable,
                         .Line = lines.Number(),
                         .WaterYear = previous_year};
      }
      if (record.Tables.empty() && !clean.empty() && title.size() < kFlowTitleWidth) {
        title += clean + " ";
      }
      AddHeadingLine(heading, upper);
      if (station.empty()) station = StationNumberOf(upper);
      if (const std::string other = StationNumberOf(upper); !other.empty() && other != station) {
        return UsgsFault{.Kind = UsgsFaultKind::kSecondStation,
                         .Line = lines.Number(),
                         .WaterYear = previous_year,
                         .First = station,
                         .Other = other};
      }
      lines.Next();
      continue;
    }
    const int day_line = lines.Number();
    Result<UsgsTable, UsgsFault> table =
        ReadTable(lines, heading.Text, previous_year, plain.FromMarks);
    if (!table) return table.Error();
    const std::string_view measured = QuantityOf(heading.Text);
    if (quantity.empty()) quantity = measured;
    if (!measured.empty() && measured != quantity) {
      return UsgsFault{.Kind = UsgsFaultKind::kSecondQuantity,
                       .Line = day_line,
                       .WaterYear = table->WaterYear,
                       .First = std::string(quantity),
                       .Other = std::string(measured)};
    }
    // Stages, temperatures and the like would be taken as flows.
    if (!measured.empty() && measured != "DISCHARGE") {
      return UsgsFault{.Kind = UsgsFaultKind::kNotDischarge,
                       .Line = day_line,
                       .WaterYear = table->WaterYear,
                       .Other = std::string(measured)};
    }
    if (!years.insert(table->WaterYear).second) {
      return UsgsFault{
          .Kind = UsgsFaultKind::kRepeatedYear, .Line = day_line, .WaterYear = table->WaterYear};
    }
    record.Tables.push_back(*table);
    heading = {};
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
