/*
 * Works out which calendar month each printed value of a table belongs to. ReadTableHeading turns
 * the DAY line into a TableHeading, which the placing functions only read, and its Tabs flag
 * chooses between two ways. Split at tabs, a line is placed by itself, field by field. Aligned
 * with blanks, all day lines are first cut into words with positions, the stretches under their
 * values are merged into columns, and the columns are matched to the month names. A summary line
 * uses the columns of the day lines. Where the month stays in doubt, the result is a fault.
 */
#include "flowseries/lib/usgs_layout.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "flowseries/lib/flow_matrix.h"
#include "flowseries/lib/text_fields.h"
#include "flowseries/lib/usgs_import.h"
#include "flowseries/lib/usgs_values.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::flowseries {
namespace {

using Months = std::vector<int>;

// JAN, Jan., JANUARY, SEPT: the start of a month's name, of three letters at least.
std::optional<int> MonthOfWord(std::string_view word) {
  constexpr std::array<std::string_view, kMonthsInYear> kNames = {
      "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
      "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
  std::string name = UpperCase(word);
  // The quotes go first, because in "Jan." with quotes around it the closing quote would hide the
  // full stop from the next test.
  std::erase(name, '"');
  if (name.ends_with('.')) name.pop_back();
  constexpr std::size_t kShortest = 3;
  if (name.size() < kShortest) return std::nullopt;
  for (int month = 1; month <= kMonthsInYear; ++month) {
    // The word must be a prefix of the name, not the other way round: SEPT gives 9, while JUNK
    // gives nothing. Three letters are enough, as no two months share their first three.
    if (kNames[month - 1].starts_with(name)) return month;
  }
  return std::nullopt;
}

// Takes whole numbers from 1 to 31, so 2.5 and 32 give none. The range is tested before
// NearestInt, which therefore never sees a number too large for an int. Whether the month has that
// day is not asked here.
std::optional<int> WholeDay(std::string_view text) {
  const std::optional<double> number = ParseNumber(text);
  if (!number || *number < 1 || *number > kMostDaysInMonth || *number != NearestInt(*number)) {
    return std::nullopt;
  }
  return NearestInt(*number);
}

bool IsBlank(char character) { return character == ' ' || character == '\t'; }

// A qualifier or footnote mark that stands apart from its value, as in "123 e" or "123 *".
bool IsLoneQualifier(std::string_view word) {
  // The size is tested first because front() needs a character. The cast keeps isalpha defined for
  // bytes above 127, which a signed char holds as negative numbers.
  return word.size() == 1 && (std::isalpha(static_cast<unsigned char>(word.front())) != 0 ||
                              word == "*" || word == "#");
}

// Guards the joining of qualifiers: in "123 e *" the e joins the number, and the star then finds
// "123e", which ends with no digit, and stays a word of its own.
bool EndsWithDigit(std::string_view word) {
  return !word.empty() && std::isdigit(static_cast<unsigned char>(word.back())) != 0;
}

// A tab with something on either side of it.
bool HoldsInnerTab(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  const std::size_t last = line.find_last_not_of(" \t");
  // On a line of blanks alone the search starts at the line's end and finds nothing. In "1<tab>"
  // the first tab is at 1, beyond the last word at 0, so it is no inner one.
  const std::size_t tab = line.find('\t', first == std::string_view::npos ? line.size() : first);
  return tab != std::string_view::npos && tab < last;
}

// The tabs at either end of a line aligned with blanks take no room.
std::string WithoutEdgeTabs(std::string_view line) {
  std::string text;
  const std::size_t first = line.find_first_not_of(" \t");
  const std::size_t last = line.find_last_not_of(" \t");
  for (std::size_t at = 0; at < line.size(); ++at) {
    // Blanks at the edges are kept, so each dropped leading tab moves the words left by exactly
    // one column. A line without words has no `first`, and loses all its tabs.
    if (line[at] != '\t' || (at > first && at < last)) text += line[at];
  }
  return text;
}

// Columns count bytes from 0, after the edge tabs are gone, and both ends belong to the word. A
// character continues the last word only when that word ended one column before: "1  23" gives 1
// at 0 to 0 and 23 at 3 to 4.
std::vector<PlacedWord> WordsWithColumns(std::string_view line) {
  std::vector<PlacedWord> words;
  int column = 0;
  for (const char character : WithoutEdgeTabs(line)) {
    if (!IsBlank(character)) {
      if (words.empty() || words.back().End != column - 1) words.push_back({"", column, column});
      words.back().Text += character;
      words.back().End = column;
    }
    ++column;
  }
  return words;
}

// Columns of values: the stretches of the line that the values of all lines cover, where those
// that overlap or touch are one. Aligned with blanks, a column holds one month.
struct Column {
  int Begin = 0;
  int End = 0;
};

// Both ends are inclusive, so 3 to 5 and 5 to 8 overlap, while 3 to 5 and 6 to 8 only touch and do
// not.
bool Overlap(const Column& column, const PlacedWord& word) {
  return word.Begin <= column.End && column.Begin <= word.End;
}

// A day line cut into words whose months are not known yet. Day is 0 when the first word is no day
// from 1 to 31.
struct BlankDay {
  int Line = 0;
  int Day = 0;
  PlacedWord DayWord;
  std::vector<PlacedWord> Values;
};

// The merged columns come out ascending, with at least one free position between neighbours. Spans
// 10 to 12, 11 to 13, 14 to 15 and 17 to 19 become 10 to 15 and 17 to 19. The merging looks only
// at the last column, so it needs the sort by Begin.
std::vector<Column> ColumnsOfValues(std::span<const BlankDay> days) {
  std::vector<Column> spans;
  for (const BlankDay& day : days) {
    for (const PlacedWord& value : day.Values) spans.push_back({value.Begin, value.End});
  }
  std::ranges::sort(spans, {}, &Column::Begin);
  std::vector<Column> columns;
  for (const Column& span : spans) {
    if (!columns.empty() && span.Begin <= columns.back().End + 1) {
      columns.back().End = std::max(columns.back().End, span.End);
    } else {
      columns.push_back(span);
    }
  }
  return columns;
}

// Gives the leftmost column that the value overlaps, or columns.size() when there is none; a
// caller must rule that out before indexing. A value that the columns were built from lies in
// exactly one.
int ColumnOf(const std::vector<Column>& columns, const PlacedWord& value) {
  const auto found =
      std::ranges::find_if(columns, [&](const Column& column) { return Overlap(column, value); });
  return static_cast<int>(found - columns.begin());
}

// Whether each line's values stand in columns of their own, clear of the day: in a table typed
// with single blanks they do not.
bool StandInColumns(std::span<const BlankDay> days, const std::vector<Column>& columns) {
  for (const BlankDay& day : days) {
    if (std::ranges::any_of(columns,
                            [&](const Column& column) { return Overlap(column, day.DayWord); })) {
      return false;
    }
    int last = -1;
    for (const PlacedWord& value : day.Values) {
      const int column = ColumnOf(columns, value);
      // Two values of one line in the same column mean that the column cannot stand for one month.
      // With the lines "1 12 5" and "2 5 12" the values cover 2 to 5 without a break, so both fall
      // in column 0.
      if (column <= last) return false;
      last = column;
    }
  }
  return true;
}

using NamePlaces = std::optional<std::vector<int>>;  // The name of each column, by its index.

// Months must run from left to right as their names do, and no name may serve two columns: places
// 0, 2, 5 pass, while 0, 2, 2 are refused.
NamePlaces Ascending(std::vector<int> places) {
  if (std::ranges::adjacent_find(places, std::greater_equal<>()) != places.end()) return {};
  return places;
}

// Each column under the one name that it overlaps.
NamePlaces NamesOverColumns(const std::vector<Column>& columns,
                            const std::vector<PlacedWord>& names) {
  std::vector<int> places;
  for (const Column& column : columns) {
    std::vector<int> over;
    for (int name = 0; name < Count(names); ++name) {
      if (Overlap(column, names[name])) over.push_back(name);
    }
    // A column under no name, or reaching under two, spoils this reading for the whole table and
    // not just for itself.
    if (over.size() != 1) return {};
    places.push_back(over.front());
  }
  return Ascending(places);
}

// Each column with its right (or left) edge as far from its name's as the days' from DAY's.
NamePlaces NamesAtDaysDistance(const std::vector<Column>& columns,
                               const std::vector<PlacedWord>& names, const Column& days,
                               const PlacedWord& day_word, bool right) {
  // When DAY ends at 2 and the days end at 4, the distance is 2, and a column that ends at 12
  // looks for a name that ends at 10. The match is exact; one position off gives no reading.
  const int distance = right ? days.End - day_word.End : days.Begin - day_word.Begin;
  std::vector<int> places;
  for (const Column& column : columns) {
    const int edge = (right ? column.End : column.Begin) - distance;
    const auto name = std::ranges::find_if(
        names, [&](const PlacedWord& word) { return (right ? word.End : word.Begin) == edge; });
    if (name == names.end()) return {};
    places.push_back(static_cast<int>(name - names.begin()));
  }
  return Ascending(places);
}

// The month of each column, when the table's columns show it without doubt.
std::optional<Months> MonthsOfColumns(std::span<const BlankDay> days,
                                      const std::vector<Column>& columns,
                                      const TableHeading& heading) {
  const std::vector<PlacedWord>& names = heading.Names;
  // `days` must not be empty, since its front is read below; both callers see to that. More
  // columns than names could not each have a name of their own.
  if (names.empty() || columns.size() > names.size() || !StandInColumns(days, columns)) return {};
  // The span covers every day's word, because days of one and two digits differ at one edge: 9 at
  // 1 to 1 and 10 at 0 to 1 give 0 to 1.
  Column day_span{days.front().DayWord.Begin, days.front().DayWord.End};
  for (const BlankDay& day : days) {
    day_span = {std::min(day_span.Begin, day.DayWord.Begin),
                std::max(day_span.End, day.DayWord.End)};
  }
  std::vector<std::vector<int>> readings;
  for (const NamePlaces& places :
       {NamesOverColumns(columns, names),
        NamesAtDaysDistance(columns, names, day_span, heading.DayWord, true),
        NamesAtDaysDistance(columns, names, day_span, heading.DayWord, false)}) {
    if (places) readings.push_back(*places);
  }
  // A way that yields nothing has no vote, but those that yield something must all agree.
  // Comparing neighbours is enough for that, as equality carries along the list.
  if (readings.empty() ||
      std::ranges::adjacent_find(readings, std::not_equal_to<>()) != readings.end()) {
    return {};
  }
  Months months;
  // A place is an index into Names; it fits NamedMonths as well because ReadTableHeading fills
  // both in step for a heading without tabs.
  for (const int place : readings.front()) months.push_back(heading.NamedMonths[place]);
  return months;
}

// A line for the 29th to the 31st with a flow for just the months that have that day.
std::optional<Months> MonthsHavingTheDay(const BlankDay& day, const Months& order, int water_year) {
  // From October to September, seven months have a 31st, so seven flows on that line fall to them
  // in order. A mark for a missing value refuses this reading, since it may stand for a date that
  // does not exist and the count would then prove nothing.
  Months having = order;
  std::erase_if(having, [&](int month) { return MonthLength(month, water_year) < day.Day; });
  const bool all_flows = std::ranges::all_of(day.Values, [](const PlacedWord& value) {
    const Result<float, UsgsFaultKind> cell = CellOfValue(value.Text);
    return cell && *cell != kMissingFlow;
  });
  if (having.size() != day.Values.size() || !all_flows) return {};
  return having;
}

// The size of this list is the number of values that makes a line aligned with blanks complete, so
// that it can be placed by order alone.
Months NamedOrWaterYear(const TableHeading& heading) {
  if (!heading.NamedMonths.empty()) return heading.NamedMonths;
  return {kWaterYearMonths.begin(), kWaterYearMonths.end()};
}

Result<std::vector<BlankDay>, UsgsFault> BlankDaysOf(const TableHeading& heading,
                                                     std::span<const NumberedLine> lines) {
  std::vector<BlankDay> days;
  for (const NumberedLine& line : lines) {
    const int day = DayOfLine(heading, line.Text).value_or(0);
    if (HoldsInnerTab(line.Text)) {
      return UsgsFault{.Kind = UsgsFaultKind::kTabAmongBlanks, .Line = line.Number, .Day = day};
    }
    std::vector<PlacedWord> words;
    for (PlacedWord& word : WordsWithColumns(line.Text)) {
      // More than one word must be there already, so that a mark is never joined to the day
      // itself. Begin at End + 2 means exactly one blank between: in "12 123 e" the value ends at
      // 5 and the e stands at 7, which gives "123e" at 3 to 7.
      if (words.size() > 1 && IsLoneQualifier(word.Text) && EndsWithDigit(words.back().Text) &&
          word.Begin == words.back().End + 2) {
        words.back().Text += word.Text;
        words.back().End = word.End;
      } else {
        words.push_back(std::move(word));
      }
    }
    // The next line takes the first word as the day, which needs at least one word.
    if (words.empty()) continue;
    days.push_back({line.Number, day, words.front(), {words.begin() + 1, words.end()}});
  }
  return days;
}

Result<std::vector<PlacedDay>, UsgsFault> PlaceBlankLines(const TableHeading& heading,
                                                          std::span<const NumberedLine> lines,
                                                          int water_year) {
  const Result<std::vector<BlankDay>, UsgsFault> read = BlankDaysOf(heading, lines);
  if (!read) return read.Error();
  const std::vector<BlankDay>& days = *read;
  // Columns are drawn from all day lines together, so one misplaced value can merge two columns
  // and take the placing by position away from the whole table.
  const std::vector<Column> columns = ColumnsOfValues(days);
  const std::optional<Months> by_place =
      days.empty() ? std::nullopt : MonthsOfColumns(days, columns, heading);
  const Months order = NamedOrWaterYear(heading);
  std::vector<PlacedDay> placed;
  for (const BlankDay& day : days) {
    std::optional<Months> months;
    // The count is tried first, so complete lines need no columns and a table typed with single
    // blanks can still be read. A line without values takes any order and keeps only its day.
    if (day.Values.empty() || day.Values.size() == order.size()) {
      months = order;
    } else if (by_place) {
      months.emplace();
      for (const PlacedWord& value : day.Values) {
        // The index is in range: the columns were built from these very values, and `by_place` has
        // one month for each column.
        months->push_back((*by_place)[ColumnOf(columns, value)]);
      }
    } else {
      months = MonthsHavingTheDay(day, order, water_year);
    }
    if (!months) {
      return UsgsFault{.Kind = UsgsFaultKind::kMonthInDoubt, .Line = day.Line, .Day = day.Day};
    }
    PlacedDay values{.Line = day.Line, .Day = day.Day};
    for (std::size_t value = 0; value < day.Values.size(); ++value) {
      values.Values.emplace_back((*months)[value], day.Values[value].Text);
    }
    placed.push_back(std::move(values));
  }
  return placed;
}

// A field of a spreadsheet's line belongs to the month named in it in the heading; when the
// heading names its months in one field, to them in order; when it names none, to the months
// from October on.
Result<PlacedDay, UsgsFault> PlaceTabLine(const TableHeading& heading, const NumberedLine& line) {
  const std::vector<std::string> fields = SplitFields(line.Text, "\t");
  PlacedDay day{.Line = line.Number, .Day = DayOfLine(heading, line.Text).value_or(0)};
  const UsgsFault doubt{.Kind = UsgsFaultKind::kMonthInDoubt, .Line = line.Number, .Day = day.Day};
  // One field with a month of its own is enough to place the whole table by fields. Several names
  // in one field leave FieldMonths at 0, and the order of the names is used.
  const bool by_field =
      std::ranges::any_of(heading.FieldMonths, [](int month) { return month > 0; });
  const Months order = NamedOrWaterYear(heading);
  for (int field = 0; field < Count(fields); ++field) {
    std::vector<std::string> words = WordsOf(fields[field]);
    // An empty cell is skipped but still counts as a field, so the months after it do not move.
    if (field == heading.DayField || words.empty()) continue;
    if (words.size() == 2 && IsLoneQualifier(words[1]) && EndsWithDigit(words[0])) {
      words = {words[0] + words[1]};
    }
    // Counted from the field right of DAY: with DAY in field 1 and no months named, field 2 has
    // position 0 and is October.
    const int position = field - heading.DayField - 1;
    int month = 0;
    if (by_field && field < Count(heading.FieldMonths)) month = heading.FieldMonths[field];
    if (!by_field && position >= 0 && position < Count(order)) month = order[position];
    // Month 0 means a value left of DAY, past the last month or under a field that names none. Two
    // words left in one field are as doubtful.
    if (words.size() > 1 || month == 0) return doubt;
    day.Values.emplace_back(month, words.front());
  }
  return day;
}

}  // namespace

Result<TableHeading, UsgsFaultKind> ReadTableHeading(std::string_view line,
                                                     std::string_view first_day_line) {
  // The tabs of a line such as "DAY<tab><tab>" all follow its last word and are not inner ones, so
  // the first day line decides whether the table is a sheet.
  const bool sheet = line.find('\t') != std::string_view::npos && HoldsInnerTab(first_day_line);
  TableHeading heading{.Tabs = HoldsInnerTab(line) || sheet};
  if (heading.Tabs) {
    const std::vector<std::string> fields = SplitFields(line, "\t");
    std::optional<int> day_field;
    for (int field = 0; field < Count(fields); ++field) {
      std::string field_text = UpperCase(fields[field]);
      std::erase(field_text, '"');  // A spreadsheet may quote every cell of text.
      const std::vector<std::string> words = WordsOf(field_text);
      if (!day_field && !words.empty() && words.front() == "DAY") day_field = field;
      const std::optional<int> month =
          words.size() == 1 ? MonthOfWord(words.front()) : std::nullopt;
      // Every field gets an entry, 0 included, so that PlaceTabLine can index this list by field
      // number.
      heading.FieldMonths.push_back(month.value_or(0));
    }
    heading.DayField = day_field.value_or(0);
  }
  // Tabs part words here too, so NamedMonths is filled for both kinds of table, even when a sheet
  // has all its names in one field.
  for (const PlacedWord& word : WordsWithColumns(line)) {
    if (heading.DayWord.Text.empty()) heading.DayWord = word;
    const std::optional<int> month = MonthOfWord(word.Text);
    if (!month) continue;
    // Numbers are compared, not spellings, so JAN and JANUARY on one line count as the same month.
    if (std::ranges::count(heading.NamedMonths, *month) > 0) return UsgsFaultKind::kMonthNamedTwice;
    heading.NamedMonths.push_back(*month);
    if (!heading.Tabs) heading.Names.push_back(word);
  }
  // Columns headed 1 to 12 may count from January or from October.
  const std::vector<std::string> words = WordsOf(line);
  // The first word is passed over, and the minimum keeps the start within an empty list. Once a
  // month is named, numbers on the line do no harm.
  if (heading.NamedMonths.empty() &&
      std::any_of(words.begin() + std::min<std::size_t>(1, words.size()), words.end(),
                  [](const std::string& word) { return ParseNumber(word).has_value(); })) {
    return UsgsFaultKind::kMonthsByNumber;
  }
  return heading;
}

std::optional<int> DayOfLine(const TableHeading& heading, std::string_view line) {
  if (heading.Tabs) {
    const std::vector<std::string> fields = SplitFields(line, "\t");
    // A line that ends before the field of DAY has no day, which is not a fault here; the placing
    // functions report such a day as 0.
    if (heading.DayField >= Count(fields)) return std::nullopt;
    return WholeDay(fields[heading.DayField]);
  }
  const std::vector<std::string> words = WordsOf(line);
  if (words.empty()) return std::nullopt;
  return WholeDay(words.front());
}

Result<std::vector<PlacedDay>, UsgsFault> PlaceDayLines(const TableHeading& heading,
                                                        std::span<const NumberedLine> lines,
                                                        int water_year) {
  // All lines are searched before any is placed, so a control character far down is reported ahead
  // of a doubtful month above it.
  for (const NumberedLine& line : lines) {
    if (HoldsControlCharacter(line.Text)) {
      return UsgsFault{.Kind = UsgsFaultKind::kControlCharacter,
                       .Line = line.Number,
                       .Day = DayOfLine(heading, line.Text).value_or(0)};
    }
  }
  if (!heading.Tabs) return PlaceBlankLines(heading, lines, water_year);
  std::vector<PlacedDay> placed;
  for (const NumberedLine& line : lines) {
    Result<PlacedDay, UsgsFault> day = PlaceTabLine(heading, line);
    if (!day) return day.Error();
    placed.push_back(std::move(*day));
  }
  return placed;
}

Result<PlacedDay, UsgsFault> PlaceSummaryLine(const TableHeading& heading,
                                              std::span<const NumberedLine> day_lines,
                                              const NumberedLine& line) {
  if (heading.Tabs) {
    // The label stands in the field of DAY, or at the start of a line that left out the sheet's
    // empty first columns.
    const std::vector<std::string> fields = SplitFields(line.Text, "\t");
    const auto label = std::ranges::find_if(
        fields, [](const std::string& field) { return !WordsOf(field).empty(); });
    // With DAY in field 1, "TOTAL<tab>50" has its label in field 0 and lacks one tab; put in
    // front, it moves 50 to field 2, under the first month. When no label is found the number
    // means nothing, and the next line does not use it.
    const int before = heading.DayField - static_cast<int>(label - fields.begin());
    if (label == fields.end() || before <= 0) return PlaceTabLine(heading, line);
    const std::string shifted = std::string(before, '\t') + std::string(line.Text);
    return PlaceTabLine(heading, {line.Number, shifted});
  }
  PlacedDay placed{.Line = line.Number};
  if (HoldsInnerTab(line.Text)) {
    return UsgsFault{.Kind = UsgsFaultKind::kTabAmongBlanks, .Line = line.Number};
  }
  const std::vector<PlacedWord> words = WordsWithColumns(line.Text);
  // The first word is the label and is dropped; the minimum guards a line without words.
  const std::vector<PlacedWord> values(words.begin() + std::min<std::size_t>(1, words.size()),
                                       words.end());
  const Months order = NamedOrWaterYear(heading);
  std::optional<Months> months;
  if (values.empty() || values.size() == order.size()) {
    months = order;
  } else if (const Result<std::vector<BlankDay>, UsgsFault> days = BlankDaysOf(heading, day_lines);
             days && !days->empty()) {
    const std::vector<Column> columns = ColumnsOfValues(*days);
    std::optional<Months> by_place = MonthsOfColumns(*days, columns, heading);
    // Names that do not fit the columns, or are lacking, can be done without when there are as
    // many clear columns as months: the columns then take the months in order.
    if (!by_place && columns.size() == order.size() && StandInColumns(*days, columns)) {
      by_place = order;
    }
    int last = -1;
    for (const PlacedWord& value : values) {
      const int column = ColumnOf(columns, value);
      // The columns were not built from this line, so a wide total may cover two of them or none.
      // With columns 10 to 12 and 16 to 18, a value at 11 to 16 belongs to neither. The bound is
      // tested before any index is used.
      const bool alone = column < Count(columns) && column > last &&
                         (column + 1 == Count(columns) || !Overlap(columns[column + 1], value));
      if (!by_place || !alone) break;
      if (!months) months.emplace();
      months->push_back((*by_place)[column]);
      last = column;
    }
    // Leaving the loop early gives fewer months than values; a partly placed line is dropped
    // whole.
    if (months && months->size() != values.size()) months.reset();
  }
  if (!months) return UsgsFault{.Kind = UsgsFaultKind::kMonthInDoubt, .Line = line.Number};
  for (std::size_t value = 0; value < values.size(); ++value) {
    placed.Values.emplace_back((*months)[value], values[value].Text);
  }
  return placed;
}

}  // namespace vardune::flowseries
