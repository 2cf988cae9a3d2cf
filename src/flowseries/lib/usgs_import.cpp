#include "flowseries/lib/usgs_import.h"

#include <algorithm>
#include <utility>

#include "flowseries/lib/text_fields.h"
#include "toolkit/text/lines.h"
#include "toolkit/text/numbers.h"

namespace vardune::flowseries {
namespace {

constexpr int kFebruary = 2;
constexpr int kCommonFebruaryLength = 28;
constexpr int kOctober = 10;

std::optional<int> WholeNumberBetween(std::string_view text, int low, int high) {
  const std::optional<double> number = ParseNumber(text);
  if (!number || *number < low || *number > high || *number != NearestInt(*number)) return {};
  return NearestInt(*number);
}

std::optional<int> WaterYearOf(const std::string& line) {
  constexpr int kYearWidth = 5;
  if (line.find("WATER YEAR") == std::string::npos) return {};
  return WholeNumberBetween(line.substr(line.size() - kYearWidth), 1000, 9999);
}

// The field is in upper case.
float CellOfField(std::string field) {
  constexpr std::string_view kQualifiers = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::erase(field, ',');
  field.erase(0, field.find_first_not_of(kQualifiers));
  field.erase(field.find_last_not_of(kQualifiers) + 1);
  const std::optional<double> flow = ParseNumber(field);
  if (!flow) return kMissingFlow;
  return *flow == 0 ? kMeasuredZero : static_cast<float>(*flow);
}

int MonthLength(int month, int year) {
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return month == kFebruary && !leap ? kCommonFebruaryLength : LongestMonthLength(month);
}

// Some tables leave blank the days that a month does not have, where others put dashes. Their last
// lines then hold one value for each month that is long enough.
std::vector<int> MonthsOfLine(int day, int water_year, int value_count) {
  const std::vector<int> all(kWaterYearMonths.begin(), kWaterYearMonths.end());
  std::vector<int> long_enough = all;
  std::erase_if(long_enough, [&](int month) { return MonthLength(month, water_year) < day; });
  return Count(long_enough) == value_count ? long_enough : all;
}

// Returns the line's day; none for a line that is not a day's.
std::optional<int> ReadDayLine(const std::string& line, UsgsTable& table) {
  const std::vector<std::string> words = WordsOf(line);
  if (words.empty()) return {};
  const std::optional<int> day = WholeNumberBetween(words.front(), 1, kMostDaysInMonth);
  if (!day) return {};
  const int value_count = std::min(Count(words) - 1, kMonthsInYear);
  const std::vector<int> months = MonthsOfLine(*day, table.WaterYear, value_count);
  for (int value = 0; value < value_count; ++value) {
    table.Cells[months[value] - 1][*day - 1] = CellOfField(words[value + 1]);
  }
  return day;
}

void AddMonth(UsgsImport& import, const UsgsTable& table, const MonthChoice& choice) {
  FlowMatrix& matrix = import.Matrix;
  const int year = choice.Month >= kOctober ? table.WaterYear - 1 : table.WaterYear;
  const int expected_days =
      choice.Month == kFebruary ? kCommonFebruaryLength : LongestMonthLength(choice.Month);
  matrix.ColumnNames[matrix.ColumnCount()] = MonthColumnName(choice.Month, year);
  for (int day = 1; day <= kMostDaysInMonth; ++day) {
    const bool included = day >= choice.StartDay && day <= choice.EndDay;
    matrix.Cells.push_back(included ? table.Cells[choice.Month - 1][day - 1] : kMissingFlow);
    if (day <= expected_days && matrix.Cells.back() == kMissingFlow) ++import.MissingCount;
  }
}

}  // namespace

int LongestMonthLength(int month) {
  constexpr std::array kLengths = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kLengths[month - 1];
}

std::optional<UsgsRecord> DecodeUsgsRecord(std::string_view bytes) {
  UsgsRecord record;
  std::string header;
  int announced_year = 0;  // Of the table to come.
  bool in_table = false;
  for (const std::string& text : SplitLines(bytes)) {
    const std::string clean = CleanTextLine(text);
    const std::string line = UpperCase(clean);
    if (const std::optional<int> year = WaterYearOf(line)) {
      announced_year = *year;
      in_table = false;
    } else if (in_table) {
      in_table =
          !line.starts_with("TOTAL") && ReadDayLine(line, record.Tables.back()) != kMostDaysInMonth;
    } else if (announced_year != 0 && line.starts_with("DAY")) {
      record.Tables.push_back({.WaterYear = std::exchange(announced_year, 0)});
      in_table = true;
    }
    if (record.Tables.empty() && !clean.empty()) header += clean + " ";
  }
  if (record.Tables.empty()) return {};
  record.Title = TrimText(header.substr(0, kFlowTitleWidth));
  std::ranges::stable_sort(record.Tables, {}, &UsgsTable::WaterYear);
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
