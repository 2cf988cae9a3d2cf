#include "flowseries/lib/usgs_import.h"

#include <algorithm>
#include <span>
#include <utility>

#include "flowseries/lib/text_fields.h"
#include "toolkit/text/lines.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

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

// A line of "WATER YEARS" speaks of a period, as the statistics under a table do.
bool IsYearHeading(const std::string& line) {
  return line.find("WATER YEAR") != std::string::npos &&
         line.find("WATER YEARS") == std::string::npos;
}

std::optional<int> LastYearOn(std::string_view line) {
  constexpr std::string_view kDigits = "0123456789";
  std::optional<int> year;
  for (std::size_t at = 0; (at = line.find_first_of(kDigits, at)) != std::string_view::npos;) {
    const std::size_t end = std::min(line.find_first_not_of(kDigits, at), line.size());
    if (end - at == 4) year = WholeNumberBetween(line.substr(at, 4), 1000, 9999);
    at = end;
  }
  return year;
}

// The first and last columns of a word, in a line without its control characters (which the
// cleaner drops too).
struct Word {
  std::string Text;
  int Begin = 0;
  int End = 0;
};

std::vector<Word> WordsWithColumns(std::string_view line) {
  std::vector<Word> words;
  int column = 0;
  for (const char character : line) {
    if (static_cast<unsigned char>(character) < ' ') continue;
    if (character != ' ') {
      if (words.empty() || words.back().End != column - 1) words.push_back({"", column, column});
      words.back().Text += character;
      words.back().End = column;
    }
    ++column;
  }
  return words;
}

int WaterYearPosition(int month) { return (month + 2) % kMonthsInYear; }

// The months that a table's "DAY" line names, in the order of a water year, and where their names
// stand; none when they are out of order. A heading split at tabs gives no places, but the month
// named in each of its fields (0 for none) and the field of its "DAY", which is not the first when
// the sheet's first column is empty.
struct MonthHeading {
  std::vector<int> Months;
  std::vector<Word> Names;
  std::vector<int> FieldMonths;
  int DayField = 0;
};

void ReadHeadingFields(std::string_view line, MonthHeading& heading) {
  const std::vector<std::string> fields = SplitFields(line, "\t");
  std::optional<int> day_field;
  for (int field = 0; field < Count(fields); ++field) {
    const std::vector<std::string> words = WordsOf(UpperCase(fields[field]));
    if (!day_field && !words.empty() && words.front() == "DAY") day_field = field;
    const auto month = words.size() == 1
                           ? std::ranges::find(kWaterYearMonths, words.front(), MonthAbbreviation)
                           : kWaterYearMonths.end();
    heading.FieldMonths.push_back(month == kWaterYearMonths.end() ? 0 : *month);
  }
  heading.DayField = day_field.value_or(0);
}

MonthHeading ReadMonthHeading(std::string_view line) {
  const bool tabs = line.find('\t') != std::string_view::npos;
  const std::string text = tabs ? CleanTextLine(line) : std::string(line);
  MonthHeading heading;
  if (tabs) ReadHeadingFields(line, heading);
  for (const Word& word : WordsWithColumns(text)) {
    const auto month = std::ranges::find(kWaterYearMonths, UpperCase(word.Text), MonthAbbreviation);
    if (month == kWaterYearMonths.end()) continue;
    if (!heading.Months.empty() &&
        WaterYearPosition(*month) <= WaterYearPosition(heading.Months.back())) {
      return {.DayField = heading.DayField};
    }
    heading.Months.push_back(*month);
    if (!tabs) heading.Names.push_back(word);
  }
  return heading;
}

// The field is in upper case. A spreadsheet saves a number shown with thousands commas in quotes.
float CellOfField(std::string field) {
  constexpr std::string_view kQualifiers = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::erase(field, ',');
  std::erase(field, '"');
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

// Each value belongs to the month name that it overlaps, else to the nearest one; none when that
// is in doubt, or when two values would share a month.
std::optional<std::vector<int>> MonthsBelowNames(std::span<const Word> values,
                                                 const MonthHeading& heading) {
  std::vector<int> months;
  int last = -1;
  for (const Word& value : values) {
    std::vector<int> distances;
    for (const Word& name : heading.Names) {
      distances.push_back(std::max({0, name.Begin - value.End, value.Begin - name.End}));
    }
    const auto nearest = std::ranges::min_element(distances);
    const int place = static_cast<int>(nearest - distances.begin());
    if (std::ranges::count(distances, *nearest) != 1 || place <= last) return {};
    months.push_back(heading.Months[place]);
    last = place;
  }
  return months;
}

// Whether a table's values stand under its month names, as its lines with a value for every month
// show: those of a table typed with single blanks do not, and then the names place no line.
struct Alignment {
  bool Refuted = false;
  int FirstDayPlaced = 0;  // The first line placed by the names before they were refuted.
};

// The months of the values of a blank-aligned day line. A line with a value for every month needs
// no heading, nor does one with a flow for just the months that have its day (the 29th to the
// 31st), as annual reports leave blank the days that a month lacks. Where other values are left
// out, the month names of the heading tell where each one stands. A heading that names fewer
// months takes a line with a value for each of them.
std::optional<std::vector<int>> MonthsOfValues(std::span<const Word> values,
                                               const MonthHeading& heading, int day, int water_year,
                                               Alignment& alignment) {
  const std::vector<int> all(kWaterYearMonths.begin(), kWaterYearMonths.end());
  const bool named = Count(heading.Names) == kMonthsInYear;
  const int count = Count(values);
  if (count == kMonthsInYear && named && MonthsBelowNames(values, heading) != all) {
    alignment.Refuted = true;
  }
  if (count == kMonthsInYear || count == 0) return std::vector(all.begin(), all.begin() + count);
  if (count > kMonthsInYear) return {};
  std::vector<int> long_enough = all;
  std::erase_if(long_enough, [&](int month) { return MonthLength(month, water_year) < day; });
  const bool all_flows = std::ranges::none_of(
      values, [](const Word& value) { return CellOfField(UpperCase(value.Text)) == kMissingFlow; });
  if (count == Count(long_enough) && all_flows) return long_enough;
  if (named) {
    if (alignment.Refuted) return {};
    if (alignment.FirstDayPlaced == 0) alignment.FirstDayPlaced = day;
    return MonthsBelowNames(values, heading);
  }
  if (count == Count(heading.Months)) return heading.Months;
  return {};
}

// The values of a day line by calendar month; a day of 0 for a line that is not a day's.
struct DayLine {
  int Day = 0;
  std::vector<std::pair<int, std::string>> Values;
  bool InDoubt = false;
};

std::optional<int> DayOfField(std::string_view field) {
  return WholeNumberBetween(CleanTextLine(field), 1, kMostDaysInMonth);
}

// A spreadsheet's line: the day in the field of the heading's "DAY", then a field for each month,
// empty for a missing day. Each field belongs to the month named in it in the heading; to the
// months from October on when the heading names none.
DayLine SplitAtTabs(std::string_view line, const MonthHeading& heading) {
  const std::vector<std::string> fields = SplitFields(line, "\t");
  const int day_field = heading.DayField;
  if (day_field >= Count(fields)) return {};
  const std::optional<int> day = DayOfField(fields[day_field]);
  if (!day) return {};
  const bool named = !heading.Months.empty() &&
                     std::ranges::any_of(heading.FieldMonths, [](int month) { return month > 0; });
  DayLine values{.Day = *day};
  for (int field = day_field + 1; field < Count(fields); ++field) {
    const std::vector<std::string> words = WordsOf(fields[field]);
    if (words.empty()) continue;
    const int position = field - day_field - 1;
    int month = 0;
    if (named && field < Count(heading.FieldMonths)) month = heading.FieldMonths[field];
    if (!named && position < kMonthsInYear) month = kWaterYearMonths[position];
    if (words.size() > 1 || month == 0) return {.Day = *day, .InDoubt = true};
    values.Values.emplace_back(month, words.front());
  }
  return values;
}

DayLine SplitDayLine(std::string_view line, const MonthHeading& heading, int water_year,
                     Alignment& alignment) {
  if (line.find('\t') != std::string_view::npos) return SplitAtTabs(line, heading);
  const std::vector<Word> words = WordsWithColumns(line);
  const std::optional<int> day = words.empty() ? std::nullopt : DayOfField(words.front().Text);
  if (!day) return {};
  const std::span values(words.begin() + 1, words.end());
  const std::optional<std::vector<int>> months =
      MonthsOfValues(values, heading, *day, water_year, alignment);
  if (alignment.Refuted && alignment.FirstDayPlaced > 0) {
    return {.Day = alignment.FirstDayPlaced, .InDoubt = true};
  }
  if (!months) return {.Day = *day, .InDoubt = true};
  DayLine line_values{.Day = *day};
  for (std::size_t value = 0; value < values.size(); ++value) {
    line_values.Values.emplace_back((*months)[value], values[value].Text);
  }
  return line_values;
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

Result<UsgsRecord, UsgsFault> DecodeUsgsRecord(std::string_view bytes) {
  UsgsRecord record;
  std::string header;
  std::optional<int> heading_year;  // Of the last heading line since the table before.
  MonthHeading heading;
  Alignment alignment;
  bool in_table = false;
  for (const std::string& text : SplitLines(bytes)) {
    const std::string clean = CleanTextLine(text);
    const std::string line = UpperCase(clean);
    const std::vector<std::string> words = WordsOf(line);
    if (IsYearHeading(line)) {
      // The summary under a table may name its year, but it is no heading of the next table.
      const std::optional<int> year = LastYearOn(line);
      if (record.Tables.empty() || year != record.Tables.back().WaterYear) heading_year = year;
      in_table = false;
    } else if (in_table && line.starts_with("TOTAL")) {
      in_table = false;
    } else if (in_table) {
      UsgsTable& table = record.Tables.back();
      const DayLine day = SplitDayLine(text, heading, table.WaterYear, alignment);
      if (day.InDoubt) return UsgsFault{.WaterYear = table.WaterYear, .Day = day.Day};
      for (const auto& [month, field] : day.Values) {
        table.Cells[month - 1][day.Day - 1] = CellOfField(UpperCase(field));
      }
      in_table = day.Day != kMostDaysInMonth;
    } else if (!words.empty() && words.front() == "DAY") {
      if (!heading_year) {
        return UsgsFault{.WaterYear = record.Tables.empty() ? 0 : record.Tables.back().WaterYear};
      }
      record.Tables.push_back({.WaterYear = *std::exchange(heading_year, std::nullopt)});
      heading = ReadMonthHeading(text);
      alignment = {};
      in_table = true;
    }
    if (record.Tables.empty() && !clean.empty()) header += clean + " ";
  }
  if (record.Tables.empty()) return UsgsFault{};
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
