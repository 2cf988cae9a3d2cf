/*
 * Leads the user from a load option through years, months and days to a selection that is
 * confirmed before it is returned. SelectWaterYears runs the dialogue as a loop: a cancelled year,
 * an empty choice or a refused summary leads back to the options, and Esc at the options ends it
 * with no result. The option decides which questions follow, AskYears for the years and AskMonths
 * for the months, and later the wording of the summary. Nothing is loaded here; the record serves
 * to give the first and last water year.
 */
#include "flowseries/water_year_selection.h"

#include <algorithm>
#include <array>

#include "flowseries/choice_lists.h"
#include "flowseries/dialog_parts.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/worksheet.h"

namespace vardune::flowseries {
namespace {

// By their keys.
enum class LoadOption {
  kEntireFile = '1',
  kRange = '2',
  kRangeAndMonths = '3',
  kMarkedYears = '4',
  kMarkedYearsAndMonths = '5',
};

// Takes calendar months from 1 to 12, so 10 gives OCTOBER although the water year begins with it.
std::string MonthName(int month) {
  constexpr std::array kNames = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                 "MAY",       "JUNE",     "JULY",     "AUGUST",
                                 "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
  return kNames[month - 1];
}

std::optional<LoadOption> AskLoadOption(const Ui& ui, const std::string& path,
                                        const UsgsRecord& record) {
  const int first = record.FirstWaterYear();
  const int last = record.LastWaterYear();
  // A water year begins in October of the year before: a record of water years 1950 to 1960 runs
  // from OCT 1949 to SEP 1960. Text that follows \xFE in the same literal must not start with a
  // hexadecimal digit, A to F included, or the compiler reads it as part of the escape.
  const std::string text = "File: " + path + "\xFE \xFE   Starting Month, Year: OCT, " +
                           IntToText(first - 1) + "   WATER YEAR: " + IntToText(first) +
                           "\xFE     Ending Month, Year: SEP, " + IntToText(last) +
                           "   WATER YEAR: " + IntToText(last) +
                           "\xFE \xFEPlease choose an option number for loading file...\xFE"
                           "   <1> Load entire file (if =< 25 Water Years) \xFE"
                           "   <2> Load Single Range of Water Years, All Months\xFE"
                           "   <3> Load Single Range of Water Years, Select Months\xFE"
                           "   <4> Load Selection of Water Years, All Months\xFE"
                           "   <5> Load Selection of Water Years, Select Months\xFE"
                           "  <ESC> Cancel operation";
  const KeyCode choice = AskChoice(ui, {text, 6, 64, {}, NoticeStyle::kInfo}, "12345");
  if (choice == key::kEsc) return std::nullopt;
  // The cast holds because the accepted keys are the values of the enumeration; a new option needs
  // its key in both places.
  return static_cast<LoadOption>(choice);
}

// Both ends are included. A first year after the last gives an empty list, which SelectWaterYears
// turns away.
std::vector<int> YearsBetween(int first, int last) {
  std::vector<int> years;
  for (int year = first; year <= last; ++year) years.push_back(year);
  return years;
}

std::optional<int> AskYear(const Ui& ui, const UsgsRecord& record, std::string_view prompt, int row,
                           int proposal) {
  // Asks again until the year lies within the record; an empty answer is passed on as a cancel.
  while (true) {
    const std::optional<int> year = AskWholeNumber(ui, prompt, row, 4, proposal);
    if (!year || (*year >= record.FirstWaterYear() && *year <= record.LastWaterYear())) return year;
  }
}

std::optional<std::vector<int>> AskYearRange(const Ui& ui, const UsgsRecord& record) {
  const auto start = AskYear(ui, record, "Enter Starting Water Year: ", 5, record.FirstWaterYear());
  if (!start) return std::nullopt;
  const auto end = AskYear(ui, record, "  Enter Ending Water Year: ", 6, record.LastWaterYear());
  if (!end) return std::nullopt;
  // The order of the two years is not tested here: 1955 to 1950 gives no years and ends in the
  // notice of SelectWaterYears.
  return YearsBetween(*start, *end);
}

std::vector<int> MarkYears(const Ui& ui, const std::vector<int>& years) {
  constexpr int kYearsInRow = 11;
  MarkList list{{" Mark the Water Years you wish to include in your QUENTAL data file.",
                 std::string(kNoMarksMeansAll) + "        Hit <ESC> when done."},
                "                    ---- WATER YEARS IN USGS FILE ----                        ",
                {},
                std::min((Count(years) + kYearsInRow - 1) / kYearsInRow, 17),
                kYearsInRow};
  for (const int year : years) list.Items.push_back(SpacedNumber(year));
  std::vector<int> marked;
  // The marks come back as positions in the list, so the items must stand in the same order as the
  // years.
  for (const int index : CheckMarkList(ui, list)) marked.push_back(years[index]);
  return marked;
}

std::optional<std::vector<int>> AskYears(const Ui& ui, const UsgsRecord& record,
                                         LoadOption option) {
  const std::vector<int> all = YearsBetween(record.FirstWaterYear(), record.LastWaterYear());
  if (option == LoadOption::kEntireFile) return all;
  if (option == LoadOption::kRange || option == LoadOption::kRangeAndMonths) {
    return AskYearRange(ui, record);
  }
  // Serves both options with marked years; whether months are asked for is settled by the caller.
  return MarkYears(ui, all);
}

// Edits the given months in place, with no way to take the changes back as a whole. The rows are
// just the months that were chosen.
void EditDayRanges(Ui& ui, std::vector<MonthChoice>& months) {
  constexpr int kStartColumn = 1;
  Worksheet sheet{.Columns = {{.Heading = " MONTH     "},
                              {"START DAY  ", "###", CellKind::kNumber, 0, 2},
                              {"END DAY", "###", CellKind::kNumber, 0, 0}},
                  .Layout = {.HeadingRow = 6, .FirstRow = 7, .Left = 1, .StatusRow = 0},
                  .Rules = {.VisibleRows = kMonthsInYear},
                  .EnterGoesDown = true};
  sheet.DrawUnder = [&] {
    int row = 1;
    for (const char* line :
         {"   Please enter the Range of Days for each month to INCLUDE in your data",
          "file. Days outside of the range will be assigned as Missing Data (dashes",
          "in the Streamflow Data Worksheet).", "   Hit <ESC> when done..."}) {
      FastPrint(line, row++, 1, ui.Colors.FieldColor);
    }
  };
  sheet.RowCount = [&] { return Count(months); };
  sheet.GetText = [&](Cell cell) { return " " + MonthName(months[cell.Row].Month); };
  sheet.Get = [&](Cell cell) {
    const MonthChoice& month = months[cell.Row];
    return static_cast<float>(cell.Column == kStartColumn ? month.StartDay : month.EndDay);
  };
  sheet.Set = [&](Cell cell, float day) {
    // Works on a copy, so a refused day leaves the month untouched. The pair must keep 1 <= start
    // <= end <= length of the month after each single entry: to get from 1-10 to 15-20 the end has
    // to be typed first, since 15 is beyond 10.
    MonthChoice month = months[cell.Row];
    (cell.Column == kStartColumn ? month.StartDay : month.EndDay) = NearestInt(day);
    if (month.StartDay < 1 || month.StartDay > month.EndDay ||
        month.EndDay > LongestMonthLength(month.Month)) {
      SpeakerTone(100, 2);
      return false;
    }
    months[cell.Row] = month;
    return true;
  };
  // Down and Up are made to move like Right and Left, so they lead from a month's start day to its
  // end day.
  sheet.Commands[key::kDown] = [&] { MoveInSheet(sheet, key::kRight); };
  sheet.Commands[key::kUp] = [&] { MoveInSheet(sheet, key::kLeft); };
  RunWorksheet(ui, sheet);
}

// The list follows the order of WholeWaterYear, so a marked position picks the month together with
// its default days. The day ranges are offered afterwards and for the chosen months alone.
std::vector<MonthChoice> AskMonths(Ui& ui) {
  const std::vector<MonthChoice> all = WholeWaterYear();
  MarkList list{
      .Instructions = {"    Mark the MONTHS you wish to include in your QUENTAL data file.",
                       "    No \xFB marks means MARK ALL.", "    Hit <ESC> when done."},
      .Rows = kMonthsInYear};
  for (const MonthChoice& month : all)
    list.Items.push_back(FitText("   " + MonthName(month.Month), 13));
  std::vector<MonthChoice> months;
  for (const int index : CheckMarkList(ui, list)) months.push_back(all[index]);
  if (Confirm(ui, "   Would you like to EXCLUDE any days of any months, <Y>es or <N>o?")) {
    EditDayRanges(ui, months);
  }
  return months;
}

std::string MonthsText(const std::vector<MonthChoice>& months) {
  std::string text = "  Months:";
  for (const MonthChoice& month : months) text += " " + MonthAbbreviation(month.Month);
  // One month that starts after day 1 or ends before its longest length is enough to add the
  // remark on excluded days.
  const bool narrowed = std::ranges::any_of(months, [](const MonthChoice& month) {
    return month.StartDay > 1 || month.EndDay < LongestMonthLength(month.Month);
  });
  return narrowed ? text + "\xFE   Some days excluded from month(s)." : text;
}

// Needs at least one year, as it reads the first and the last. For marked years the span may have
// gaps, so their number is given too.
std::string SelectionText(const UsgsSelection& selection, LoadOption option) {
  const std::vector<int>& years = selection.WaterYears;
  const std::string span = NumberText(years.front()) + " to" + NumberText(years.back()) + ".";
  const std::string marked = NumberText(Count(years)) + " Water Years selected, from" + span;
  switch (option) {
    case LoadOption::kEntireFile:
      return "  Load all Water Years, all months, from" + span;
    case LoadOption::kRange:
      return "  Load all months in Range of Water Years:" + span;
    case LoadOption::kRangeAndMonths:
      return "  Range of Water Years:" + span + kLineBreak + MonthsText(selection.Months);
    case LoadOption::kMarkedYears:
      return marked;
    default:
      return marked + "\xFE " + MonthsText(selection.Months);
  }
}

bool ConfirmSelection(const Ui& ui, const UsgsSelection& selection, LoadOption option) {
  // Each chosen month of each year becomes a column: 20 years of 12 months give 240. Going over
  // kMostColumns brings a warning, but the user may still accept.
  const int columns = Count(selection.WaterYears) * Count(selection.Months);
  std::string text =
      SelectionText(selection, option) +
      "\xFE  If all Water Years exist in file, your Streamflow Matrix will be 31 days (rows) by" +
      NumberText(columns) + " months (columns.) \xFE";
  if (columns > kMostColumns) {
    text += "   THIS COULD EXCEED MAXIMUM ALLOWABLE RECORDS (" + IntToText(kMostColumns) +
            "). FILE MAY BE TRUNCATED.\xFE";
  }
  text += "  Is this satisfactory, <Y>es, or <N>o?";
  return AskNotice(ui, {text, 8, 64, {}, NoticeStyle::kInfo}) == Answer::kYes;
}

}  // namespace

std::optional<UsgsSelection> SelectWaterYears(Ui& ui, const std::string& path,
                                              const UsgsRecord& record) {
  while (const std::optional<LoadOption> option = AskLoadOption(ui, path, record)) {
    // Lives for one pass of the loop, so its destructor runs on each continue as well as on the
    // return, before the options are asked again.
    const ScreenKeeper keeper;
    ClearScreen();
    const std::optional<std::vector<int>> years = AskYears(ui, record, *option);
    if (!years) continue;
    // Reached by a range whose end lies before its start. It must be caught before the summary,
    // which reads the first and the last year.
    if (years->empty()) {
      ShowNotice(ui, {" Cannot process file. Either Years or Months to process = zero. ", 8});
      continue;
    }
    const bool asks_months =
        option == LoadOption::kRangeAndMonths || option == LoadOption::kMarkedYearsAndMonths;
    const UsgsSelection selection{*years, asks_months ? AskMonths(ui) : WholeWaterYear()};
    if (ConfirmSelection(ui, selection, *option)) return selection;
  }
  return std::nullopt;
}

}  // namespace vardune::flowseries
