/*
 * Builds small flow tables as text, feeds them to the decoders of USGS water-year tables,
 * delimited ASCII files, ZHAQF files and ZEP results, and checks the values, the faults and the
 * messages that come back. Most generated flows are 100 x month + day, so a value that has slid to
 * another month or day shows itself by its own digits. USGS text goes through DecodeUsgsRecord,
 * whose record ImportWaterYears then turns into a flow matrix with one column per month of a water
 * year. Record cells are indexed by calendar month and matrix columns run from October, so the
 * same flow has a different index in each. Expected fault lines count from 1 over the whole text
 * and depend on the exact line count of the table builders.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <span>
#include <tuple>

#include "flowseries/lib/ascii_import.h"
#include "flowseries/lib/usgs_import.h"
#include "flowseries/lib/usgs_values.h"
#include "flowseries/lib/wua_table.h"
#include "support/example_series.h"
#include "support/scratch_drive.h"
#include "toolkit/text/lines.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::flowseries {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::string_literals;

// Each flow is 100 x month + day, with single blanks between; the values do not stand under the
// month names. `no_day` stands where a month is too short.
std::string WaterYearTable(int year, const std::string& no_day = " ---") {
  std::string text = "  MILL   CREEK\n DISCHARGE, WATER YEAR OCTOBER " + std::to_string(year - 1) +
                     " TO SEPTEMBER " + std::to_string(year) +
                     "\n DAY OCT NOV DEC JAN FEB MAR APR MAY JUN JUL AUG SEP\n\n";
  for (int day = 1; day <= 31; ++day) {
    text += std::to_string(day);
    for (const int month : kWaterYearMonths) {
      // Division by 4 is enough for the years used here, 2000 among them; it would be wrong for a
      // year such as 1900.
      const int length = month == 2 && year % 4 != 0 ? 28 : LongestMonthLength(month);
      // With an empty `no_day` nothing at all is written for a missing day, so later values move
      // one field to the left. Day 31 then has seven fields, 1031 1231 131 331 531 731 831, and
      // only the lengths of the months tell which field is whose.
      text += day > length ? no_day : " " + std::to_string(100 * month + day);
    }
    text += "\r\n";
  }
  // TOTAL carries no numbers, so these tables give no monthly sums to check the flows against. The
  // years in the last line stand directly above the next table when tables are joined, and must
  // not be taken for its heading.
  return text + "TOTAL\nSTATISTICS FOR WATER YEARS 1950 - 1990\n";
}

TEST(UsgsImport, ThreeWaterYearsGiveThirtySixMonths) {
  std::string text = WaterYearTable(1994) + WaterYearTable(1995, "") + WaterYearTable(1996, "");
  // The first "1001" is October 1 of the first table, which thereby becomes a day of no flow.
  text.replace(text.find("1001"), 4, "0");
  const UsgsImport import =
      ImportWaterYears(*DecodeUsgsRecord(text), {{1994, 1995, 1996}, WholeWaterYear()});
  const FlowMatrix& matrix = import.Matrix;
  ASSERT_EQ(matrix.ColumnCount(), 36);
  EXPECT_EQ(matrix.ColumnNames[0] + matrix.ColumnNames[35], "OCT1993SEP1996");
  EXPECT_THAT(matrix.FlowDataTitle, testing::StartsWith("MILL CREEK DISCHARGE, WATER YEAR"));
  // 365 + 365 + 366 days: the measured zero counts as a point, and February 29 of 1996 is
  // included.
  EXPECT_EQ(PointCount(matrix), 1096);
  EXPECT_EQ(import.MissingCount, 0);
  // A missing flow is held as 0 in the matrix, so a zero that was really measured needs a value of
  // its own. The summary turns that mark back into 0, as the next check shows.
  EXPECT_EQ(matrix.At(0, 0), kMeasuredZero);
  EXPECT_EQ(FlowDataSummary(matrix).Minimum, 0);
  EXPECT_EQ(matrix.At(30, 14), 1231);  // Behind the blank of a November that has no 31st.
}

// The twelve fields of day 3 fall to October through September in turn. "--" and "Ice" are read as
// missing, "e12" as 12 and "1,230" as 1230, which leaves ten flows. The MEAN line repeats those
// values because the decoder compares printed summaries with the flows of the month.
TEST(UsgsImport, OnlyAReadableFieldIsAFlow) {
  const auto record = DecodeUsgsRecord(
      "water year 2001\nDAY\n3 e12 -- Ice 0.00 1,230 7 8 9 10 11 12 13\nTOTAL\n"
      "MEAN 12 --- --- 0 1230 7 8 9 10 11 12 13\n");
  const UsgsImport import = ImportWaterYears(*record, {{2001}, WholeWaterYear()});
  std::vector<float> third_day;
  for (int month = 0; month < 7; ++month) third_day.push_back(import.Matrix.At(2, month));
  EXPECT_THAT(third_day, ElementsAre(12, 0, 0, kMeasuredZero, 1230, 7, 8));
  // The record has a line for one day only; the other 364 days of the year count as missing too,
  // along with the two unreadable fields of day 3.
  EXPECT_EQ(import.MissingCount, 365 - 10);
}

// Each value selects one way of writing the same flows in LayoutTable. kStrayTabs and kIndented
// start from the blank-aligned form and get their tabs added afterwards, so they do not count as
// tables split at tabs.
enum class Layout {
  kAnnualReport,
  kBlankGaps,
  kTabs,
  kQuotedTabs,
  kTabsAfterMargin,
  kStrayTabs,
  kIndented
};

// Days without a flow, as (month, day).
const std::set<std::pair<int, int>> kGaps = {{10, 1}, {10, 12}, {1, 5}, {3, 20}, {4, 20}, {9, 30}};

// Water year 1999, each flow 100 x month + day. An annual report rules its heading off, leaves
// blank the days that a month lacks and marks a gap "---"; a blank-aligned table can do the
// reverse; a spreadsheet leaves both empty. The report's values carry thousands commas, and those
// of the 7th day an "e"; a spreadsheet may save a number shown with a comma in quotes, and a sheet
// whose first column is empty begins each line with a tab. Text pasted from elsewhere may carry a
// stray tab at either end of some lines, or begin every line with one.
std::string LayoutTable(Layout layout) {
  // The margin form is a tab-separated sheet with an empty first column, so `margin` must imply
  // `tabs`; otherwise its cells would be padded with blanks behind the leading tab.
  const bool margin = layout == Layout::kTabsAfterMargin;
  const bool tabs = layout == Layout::kTabs || layout == Layout::kQuotedTabs || margin;
  // Adding 1000 to the remainder and dropping the first digit keeps its leading zeros: 1005 leaves
  // 5, then "1005", then "005", and gives "1,005" rather than "1,5".
  const auto thousands = [](int flow) {
    return flow < 1000
               ? std::to_string(flow)
               : std::to_string(flow / 1000) + "," + std::to_string(flow % 1000 + 1000).substr(1);
  };
  // Tabs keep an empty cell's place by themselves. In the blank-aligned forms an empty text still
  // takes 8 columns, which is what holds the later values under their months.
  const auto cell = [&](const std::string& text) { return tabs ? "\t" + text : PadLeft(text, 8); };
  std::string text = " DISCHARGE, WATER YEAR OCTOBER 1998 TO SEPTEMBER 1999\n";
  text += margin ? "\t" : "";
  // The blank-aligned heading starts with four characters but a day line with three, so each
  // number ends one column to the left of the end of its month name. The decoder has to accept
  // that small offset.
  text += tabs ? "DAY" : "DAY ";
  for (const int month : kWaterYearMonths) text += cell(MonthAbbreviation(month));
  text += layout == Layout::kAnnualReport ? "\n ---  ------  ------\n" : "\n\n";
  for (int day = 1; day <= 31; ++day) {
    text += margin ? "\t" : "";
    text += tabs ? std::to_string(day) : PadLeft(std::to_string(day), 3);
    for (const int month : kWaterYearMonths) {
      const int flow = 100 * month + day;
      const bool lacking = day > (month == 2 ? 28 : LongestMonthLength(month));
      if (lacking) {
        // The meaning of "---" changes with the layout: here it marks a day that does not exist,
        // and in the annual report a real day without a flow. A decoder cannot tell a gap by the
        // mark alone and has to use the calendar.
        text += cell(layout == Layout::kBlankGaps ? "---" : "");
      } else if (kGaps.contains({month, day})) {
        text += cell(layout == Layout::kAnnualReport ? "---" : "");
      } else if (layout == Layout::kAnnualReport) {
        text += cell((day == 7 ? "e" : "") + thousands(flow));
      } else if (layout == Layout::kQuotedTabs && flow >= 1000) {
        // October, November and December have flows of 1000 and more, so a single line mixes
        // quoted and plain cells.
        text += cell('"' + thousands(flow) + '"');
      } else {
        text += cell(std::to_string(flow));
      }
    }
    // Days 6, 12, 18, 24 and 30 end in a bare tab, and days 3, 9, 15, 21 and 27 in a tab between
    // blanks. Neither may turn the blank-aligned line into one that is split at tabs.
    if (layout == Layout::kStrayTabs && day % 3 == 0) text += day % 2 == 0 ? "\t" : " \t ";
    text += "\r\n";
  }
  // The search includes the line end and the padding so that it finds the line of day 5 and not a
  // 5 within a value; the + 1 puts the tab behind the line end, at the start of that line.
  if (layout == Layout::kStrayTabs) text.insert(text.find("\n  5 ") + 1, "\t");
  if (layout == Layout::kIndented) {
    // Each tab goes in behind the line end just found, so the next search, which starts one past
    // it, cannot find the same one again. The last insertion lands at the very end of the text and
    // so indents the TOTAL line added below.
    for (std::size_t at = 0; at != std::string::npos; at = text.find('\n', at + 1)) {
      text.insert(at == 0 ? 0 : at + 1, "\t");
    }
  }
  return text + "TOTAL\n";
}

TEST(UsgsImport, EveryValueStaysUnderItsMonth) {
  using enum Layout;
  for (const Layout layout :
       {kAnnualReport, kBlankGaps, kTabs, kQuotedTabs, kTabsAfterMargin, kStrayTabs, kIndented}) {
    const auto record = DecodeUsgsRecord(LayoutTable(layout));
    ASSERT_TRUE(record) << static_cast<int>(layout) << UsgsFaultText(record.Error());
    const UsgsImport import = ImportWaterYears(*record, {{1999}, WholeWaterYear()});
    for (int column = 0; column < kMonthsInYear; ++column) {
      const int month = kWaterYearMonths[column];
      // The loop stops at the real end of each month, with 28 days for February 1999, since a day
      // that does not exist has no expected flow.
      for (int day = 1; day <= (month == 2 ? 28 : LongestMonthLength(month)); ++day) {
        const float flow = kGaps.contains({month, day}) ? kMissingFlow : 100 * month + day;
        EXPECT_EQ(import.Matrix.At(day - 1, column), flow)
            << static_cast<int>(layout) << ": month " << month << ", day " << day;
      }
    }
    // The six gaps are all that may be counted: blank or marked cells at days such as November 31
    // are not missing flows.
    EXPECT_EQ(import.MissingCount, Count(kGaps)) << static_cast<int>(layout);
  }
}

// A table of the summer half of water year 1999, aligned with blanks or split at tabs.
TEST(UsgsImport, AHeadingOfFewerMonthsPlacesTheirValues) {
  // Names and values are both three characters wide behind the same separator, so in the aligned
  // case every value stands exactly under its month.
  for (const std::string separator : {"     ", "\t"}) {
    std::string text = "WATER YEAR 1999\nDAY";
    std::string line = "  5";
    for (int month = 4; month <= 9; ++month) {
      text += separator + MonthAbbreviation(month);
      line += separator + std::to_string(100 * month + 5);
    }
    text += "\n" + line + "\n";
    const auto record = DecodeUsgsRecord(text);
    ASSERT_TRUE(record) << separator;
    const auto& cells = record->Tables.front().Cells;
    std::vector<float> fifth;
    // Months that the heading does not name stay at 0, the missing flow. April is cells[3], and
    // day 5 is index 4 within it.
    for (int month = 1; month <= 12; ++month) fifth.push_back(cells[month - 1][4]);
    EXPECT_THAT(fifth, ElementsAre(0, 0, 0, 405, 505, 605, 705, 805, 905, 0, 0, 0)) << separator;
  }
}

TEST(UsgsImport, EachTableTakesTheYearOfItsOwnHeading) {
  std::string text = WaterYearTable(1999) + WaterYearTable(2000);
  // The new line, just above the second table's heading, holds 1999 as a single water year and a
  // range as well. If either were taken for that heading, the second table would get the wrong
  // year.
  text.replace(text.find("STATISTICS FOR WATER YEARS 1950 - 1990"), 38,
               "SUMMARY STATISTICS  FOR 1999 WATER YEAR     WATER YEARS 1990 - 1999");
  text.replace(text.find("SEPTEMBER 2000"), 14, "SEPTEMBER 2000  (PROVISIONAL)");
  const auto record = DecodeUsgsRecord(text);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->FirstWaterYear(), 1999);
  EXPECT_EQ(record->LastWaterYear(), 2000);
  // The callback watches for a jump between water years; 1999 and 2000 follow each other, so a gap
  // here would mean a misread year. Returning true lets the import go on.
  bool gap = false;
  const UsgsImport import = ImportWaterYears(*record, {{1999, 2000}, WholeWaterYear()},
                                             [&](const UsgsProgress& progress) {
                                               gap = gap || progress.FollowsGap;
                                               return true;
                                             });
  EXPECT_FALSE(gap);
  ASSERT_EQ(import.Matrix.ColumnCount(), 24);
  EXPECT_EQ(import.Matrix.ColumnNames[12] + import.Matrix.ColumnNames[23], "OCT1999SEP2000");
}

// Day 5 of water year 1999, or a table whose heading holds no year (after the table of a year).
TEST(UsgsImport, WhatCannotBeReadWithoutDoubtIsRefused) {
  // Counting columns from 1, OCT stands in 10 to 12 and NOV in 18 to 20. The doubtful cases below
  // are built on these positions.
  std::string heading = "DAY ";
  for (const int month : kWaterYearMonths) heading += PadLeft(MonthAbbreviation(month), 8);
  std::string all_months = "\t1";
  for (int month = 2; month <= 12; ++month) all_months += "\t" + std::to_string(month);
  std::string second_table = WaterYearTable(2000);
  // Removing everything before the DAY line leaves a table with no year of its own. It must be
  // refused rather than given the year of the table before it or of the summary line between them.
  second_table.erase(0, second_table.find(" DAY"));
  // Typed with single blanks, its values stand under no month name: the 31st with a gap in December
  // cannot be placed by them, nor can a line left short before the lines that show it.
  std::string typed = WaterYearTable(1999, "");
  typed.replace(typed.find(" 1231"), 5, " ---");
  // January is left blank under an aligned heading, so this line has eleven values. The line after
  // it in the case has twelve with single blanks, which shows that values need not stand under the
  // names; the fault is still given at this earlier line.
  std::string aligned_first = "  1";
  for (const int month : kWaterYearMonths) {
    aligned_first += PadLeft(month == 1 ? "" : std::to_string(100 * month + 1), 8);
  }
  using enum UsgsFaultKind;
  const UsgsFault day_five{.Kind = kMonthInDoubt, .Line = 3, .WaterYear = 1999, .Day = 5};
  const UsgsFault tab_five{.Kind = kTabAmongBlanks, .Line = 3, .WaterYear = 1999, .Day = 5};
  // Two cases worked out: in "  5           7" the 7 is in column 15, three from the end of OCT at
  // 12 and three from the start of NOV at 18, so neither is nearer. In "  5      123456789" the
  // number runs from column 10 to 18 and touches both names. The longer lines hold 13 values, one
  // more than there are months.
  const std::pair<std::string, UsgsFault> cases[] = {
      {"DAY OCT\n1 5\n", {.Kind = kNoYear, .Line = 1}},
      {"WATER YEAR (PROVISIONAL)\nDAY\n1 5\n", {.Kind = kNoYear, .Line = 2}},
      {WaterYearTable(1999) + "SUMMARY FOR 1999 WATER YEAR\n" + second_table,
       {.Kind = kNoYear, .Line = 39, .WaterYear = 1999}},
      {"WATER YEAR 1999\nDAY\n5 1 2 3\n", day_five},
      {"WATER YEAR 1999\n" + heading + "\n  5           7\n", day_five},  // As far from OCT as NOV.
      {"WATER YEAR 1999\n" + heading + "\n  5      123456789\n", day_five},  // Under both.
      {"WATER YEAR 1999\n" + heading + "\n  5      12 3\n", day_five},       // Two under OCT.
      {"WATER YEAR 1999\n" + heading + "\n  5 1 2 3 4 5 6 7 8 9 10 11 12 13\n", day_five},
      {"WATER YEAR 1999\n" + heading + "\n5\t1005 1105\t1205\n", tab_five},
      {"WATER YEAR 1999\n" + heading + "\n5" + all_months + "\t13\n", tab_five},
      {typed, {.Kind = kMonthInDoubt, .Line = 35, .WaterYear = 1999, .Day = 31}},
      {"WATER YEAR 1999\n" + heading + "\n" + aligned_first + "\n2 1 2 3 4 5 6 7 8 9 10 11 12\n",
       {.Kind = kMonthInDoubt, .Line = 3, .WaterYear = 1999, .Day = 1}},
  };
  for (const auto& [text, fault] : cases) {
    const auto record = DecodeUsgsRecord(text);
    EXPECT_FALSE(record) << text;
    EXPECT_EQ(record.Error(), fault) << text;
  }
}

// The cells of day `day` of a one-table record, by calendar month (January first).
std::vector<float> DayByCalendarMonth(const UsgsRecord& record, int day) {
  // The record must hold at least one table, so the tests assert that decoding succeeded before
  // they call this. October to December of a water year come last here, at indexes 9 to 11.
  std::vector<float> cells;
  for (int month = 1; month <= 12; ++month)
    cells.push_back(record.Tables[0].Cells[month - 1][day - 1]);
  return cells;
}

// A spreadsheet saves the first half of water year 1999 as text in columns of 9: the names at the
// left, the numbers at the right, and names over the empty columns too.
TEST(UsgsImport, NamesAtTheLeftOfTheirColumnsPlaceAPartialYear) {
  // Counting columns from 1, OCT fills 10 to 12 and NOV starts at 19, while 1001 stands in 15 to
  // 18. Taken by nearness alone it would go to NOV, so the columns have to be judged by their
  // common edges. Days 2 and 31 leave cells blank inside the line, which rules out placing the
  // values by counting them.
  const std::string text =
      "WATER YEAR 1999\n"
      "DAY      OCT      NOV      DEC      JAN      FEB      MAR      APR      MAY      JUN"
      "      JUL      AUG      SEP\n"
      "        1     1001     1101     1201      101      201      301\n"
      "        2              1102     1202      102      202      302\n"
      "       31     1031              1231      131               331\n";
  const auto record = DecodeUsgsRecord(text);
  ASSERT_TRUE(record);
  EXPECT_THAT(DayByCalendarMonth(*record, 1),
              ElementsAre(101, 201, 301, 0, 0, 0, 0, 0, 0, 1001, 1101, 1201));
  EXPECT_THAT(DayByCalendarMonth(*record, 2),
              ElementsAre(102, 202, 302, 0, 0, 0, 0, 0, 0, 0, 1102, 1202));
  EXPECT_THAT(DayByCalendarMonth(*record, 31),
              ElementsAre(131, 0, 331, 0, 0, 0, 0, 0, 0, 1031, 0, 1231));
}

// JAN, Jan., JANUARY and SEPT, in calendar order or from October, aligned or split at tabs.
TEST(UsgsImport, MonthsNamedInAnyCommonFormKeepTheirValues) {
  // The longest name has nine letters, so padding every name and value to 10 below gives all forms
  // the same column width.
  const std::array<std::string, 12> full = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                            "MAY",       "JUNE",     "JULY",     "AUGUST",
                                            "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
  const std::array<int, 12> calendar = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const std::function<std::string(int)> forms[] = {
      [](int month) { return MonthAbbreviation(month); },
      [](int month) {
        const std::string name = MonthAbbreviation(month);
        // Gives "Jan." for most months, but "Sept." for September, whose usual short form has four
        // letters.
        return name.substr(0, 1) + LowerCase(name.substr(1)) + (month == 9 ? "t." : ".");
      },
      [&](int month) { return full[month - 1]; },
      [&](int month) { return month == 9 ? "SEPT" : LowerCase(full[month - 1]); },
  };
  for (const std::string separator : {"    ", "\t"}) {
    for (const auto& form : forms) {
      for (const bool from_october : {false, true}) {
        std::string text = "WATER YEAR 1999\nDAY";
        std::string line = "  5";
        // Both orders are wrapped as spans so that the conditional has one type and the loop can
        // run over either list. The expected values are the same for both, since each value
        // carries its month.
        for (int month : from_october ? std::span<const int>(kWaterYearMonths)
                                      : std::span<const int>(calendar)) {
          text.append(separator).append(PadLeft(form(month), 10));
          line.append(separator).append(PadLeft(std::to_string(100 * month + 5), 10));
        }
        text.append("\n").append(line).append("\n");
        const auto record = DecodeUsgsRecord(text);
        ASSERT_TRUE(record) << text;
        EXPECT_THAT(DayByCalendarMonth(*record, 5),
                    ElementsAre(105, 205, 305, 405, 505, 605, 705, 805, 905, 1005, 1105, 1205))
            << text;
      }
    }
  }
  // Columns headed 1 to 12 may count from January or from October.
  for (const std::string separator : {" ", "\t"}) {
    // With such a heading the value 105 under "1" could be January or October, so the table is
    // refused at its heading line, before any day is read.
    std::string text = "WATER YEAR 1999\nDAY";
    std::string line = "5";
    for (int month = 1; month <= 12; ++month) {
      text += separator + std::to_string(month);
      line += separator + std::to_string(100 * month + 5);
    }
    text.append("\n").append(line).append("\n");
    const auto record = DecodeUsgsRecord(text);
    EXPECT_EQ(record.Error(),
              (UsgsFault{.Kind = UsgsFaultKind::kMonthsByNumber, .Line = 2, .WaterYear = 1999}))
        << separator;
  }
}

// A value at a date that does not exist is a fault of the table; a gap mark or a gap code there
// is not.
TEST(UsgsImport, AValueAtADateThatDoesNotExistIsRefused) {
  const auto table = [](int year, const std::string& month, const std::string& line) {
    return "WATER YEAR " + std::to_string(year) + "\nDAY " + month + "\n" + line + "\n";
  };
  // The 1900 row catches a leap-year rule that only divides by 4: as a century not divisible by
  // 400 it has no February 29. November 31 is given a 0, since a zero is a measured value and as
  // much a fault there as a 5.
  const std::tuple<int, std::string, std::string, int> refused[] = {
      {1999, "FEB", "29 5", 2}, {1994, "FEB", "29 5", 2},  {1900, "FEB", "29 5", 2},
      {2000, "FEB", "30 5", 2}, {1999, "NOV", "31 0", 11}, {1999, "APR", "31 5", 4},
  };
  for (const auto& [year, month, line, number] : refused) {
    const auto record = DecodeUsgsRecord(table(year, month, line));
    // std::stoi stops at the first blank, so "29 5" gives the expected day 29.
    EXPECT_EQ(record.Error(), (UsgsFault{.Kind = UsgsFaultKind::kNoSuchDate,
                                         .Line = 3,
                                         .WaterYear = year,
                                         .Day = std::stoi(line),
                                         .Month = number}))
        << year << " " << line;
  }
  // 2000 and 1600 are divisible by 400 and do have a February 29. The other lines give only marks
  // or a negative code at days that do not exist, which leaves no flow to misplace.
  const std::pair<int, std::string> read[] = {
      {2000, "29 5"}, {1600, "29 5"}, {1999, "29 ---"}, {1999, "30 -99"}, {1999, "31 ***"}};
  for (const auto& [year, line] : read) {
    EXPECT_TRUE(DecodeUsgsRecord(table(year, "FEB", line))) << year << " " << line;
  }
  EXPECT_THAT(UsgsFaultText(DecodeUsgsRecord(table(1999, "FEB", "29 5")).Error()),
              testing::HasSubstr("FEB 29 does not exist"));
}

// What spreadsheets and other systems make of a table: quoted heading cells, line ends of CR alone
// or CR CR LF, marks on values, and cells between commas or semicolons.
TEST(UsgsImport, SpreadsheetFormsOfATableAreRead) {
  // `first` becomes the flow of October 1 and `second` that of November 2; the other two cells are
  // fixed. Each case can thus mark a cell in the middle of a line and one at its end.
  const auto table = [](const std::string& heading, const std::string& separator,
                        const std::string& end, const std::string& first,
                        const std::string& second) {
    return heading + end + "DAY" + separator + "OCT" + separator + "NOV" + end + "1" + separator +
           first + separator + "1101" + end + "2" + separator + "1002" + separator + second + end;
  };
  // The quoted titles hold commas and, in this one, trailing tabs. The commas inside the quotes
  // must not split the title or decide the separator of the table.
  const std::string quoted = "\"DISCHARGE, CFS, WATER YEAR 1998\"\t\t";
  const std::string standard =
      "\"DISCHARGE, CUBIC FEET PER SECOND, WATER YEAR OCTOBER 1997 TO SEPTEMBER 1998\"";
  const std::string plain = "WATER YEAR 1998";
  const std::string cases[] = {
      table(quoted, "\t", "\r\n", "1001", "1102"),
      table(standard, "\t", "\n", "1001", "1102"),
      table(plain, "   ", "\r", "1001", "1102"),
      table(plain, "\t", "\r\r\n", "1001", "1102"),
      table(plain, "   ", "\n", "1001*", "#1102"),
      table(plain, "   ", "\n", "1001 e", "1102 A"),
      table(plain, "\t", "\n", "1001 e", "1102 *"),
      table(standard, ",", "\r\n", "\"1,001\"", "1102"),
      table(plain, ";", "\r\n", "1001", "1102"),
      // A sheet whose first column is empty.
      ",WATER YEAR 1998\n,DAY,OCT,NOV\n,1,1001,1101\n,2,1002,1102\n",
      ";;WATER YEAR 1998\n; ;\"DAY\";OCT;NOV\n;;1;1001;1101\n;;2;1002;1102\n",
  };
  for (const std::string& text : cases) {
    const auto record = DecodeUsgsRecord(text);
    ASSERT_TRUE(record) << text << UsgsFaultText(record.Error());
    EXPECT_EQ(record->FirstWaterYear(), 1998) << text;
    // cells[9] is October and cells[10] November, so the four values are read along day 1 and then
    // along day 2.
    const auto& cells = record->Tables.front().Cells;
    EXPECT_THAT((std::array{cells[9][0], cells[10][0], cells[9][1], cells[10][1]}),
                ElementsAre(1001, 1101, 1002, 1102))
        << text;
  }
  // A decimal comma left unquoted between commas splits its cell: the line has a cell too many.
  EXPECT_EQ(DecodeUsgsRecord(table(plain, ",", "\n", "1001,5", "1102")).Error(),
            (UsgsFault{.Kind = UsgsFaultKind::kMonthInDoubt, .Line = 3, .WaterYear = 1998}));
  // Between semicolons a comma is a decimal comma, and is refused as one.
  EXPECT_EQ(DecodeUsgsRecord(table(plain, ";", "\n", "1001,5", "1102")).Error().Kind,
            UsgsFaultKind::kDecimalComma);
}

// Two stations' tables, or a discharge table and a gage-height table, are not one record.
TEST(UsgsImport, OneFileHoldsOneStationAndOneQuantity) {
  const std::string discharge = WaterYearTable(1999);
  std::string gage_height = WaterYearTable(2000);
  gage_height.replace(gage_height.find("DISCHARGE"), 9, "GAGE HEIGHT, FEET");
  const std::string first = "USGS 01646500 MILL CREEK NEAR NOWHERE\n";
  const std::string second = "01646502 MILL CREEK AT SOMEWHERE\n";
  // The station is the same as in `first`; the nine-digit total beneath it must not be read as a
  // second station number.
  const std::string same = "USGS 01646500 MILL CREEK NEAR NOWHERE\nWTR YR 1999 TOTAL 123456789\n";
  using enum UsgsFaultKind;
  EXPECT_EQ(DecodeUsgsRecord(discharge + gage_height).Error(), (UsgsFault{.Kind = kSecondQuantity,
                                                                          .Line = 40,
                                                                          .WaterYear = 2000,
                                                                          .First = "DISCHARGE",
                                                                          .Other = "GAGE HEIGHT"}));
  EXPECT_EQ(DecodeUsgsRecord(first + discharge + second + WaterYearTable(2000)).Error(),
            (UsgsFault{.Kind = kSecondStation,
                       .Line = 39,
                       .WaterYear = 1999,
                       .First = "01646500",
                       .Other = "01646502"}));
  EXPECT_TRUE(DecodeUsgsRecord(first + discharge + same + WaterYearTable(2000)));
  // The other tables of a station's yearly report, which are no flows either.
  const std::pair<std::string, std::string> others[] = {
      {"TEMPERATURE, WATER, DEGREES CELSIUS", "TEMPERATURE"},
      {"SPECIFIC CONDUCTANCE, MICROSIEMENS/CM AT 25 DEGREES C", "SPECIFIC CONDUCTANCE"},
      {"SUSPENDED-SEDIMENT DISCHARGE, TONS PER DAY", "SEDIMENT"},
      {"RESERVOIR STORAGE, ACRE-FEET", "STORAGE"},
  };
  for (const auto& [heading, quantity] : others) {
    // The sediment heading contains the word DISCHARGE itself, so finding that word is not enough
    // to accept a table as flows; the more specific quantity has to win.
    std::string other = WaterYearTable(2000);
    other.replace(other.find("DISCHARGE"), 9, heading);
    EXPECT_EQ(DecodeUsgsRecord(discharge + other).Error(), (UsgsFault{.Kind = kSecondQuantity,
                                                                      .Line = 40,
                                                                      .WaterYear = 2000,
                                                                      .First = "DISCHARGE",
                                                                      .Other = quantity}))
        << heading;
  }
  EXPECT_THAT(UsgsFaultText(DecodeUsgsRecord(discharge + gage_height).Error()),
              testing::HasSubstr("is of GAGE HEIGHT,"));
  // A file of such tables alone holds no flows at all.
  const auto day_line = [](const std::string& text) {
    // The DAY line's number is one more than the count of line ends before it, which is 3 for the
    // gage-height table. This works only when the title has no "DAY" in it; the sediment title has
    // "PER DAY", so the loop below checks kind and quantity but no line.
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, text.find("DAY")), '\n'));
  };
  EXPECT_EQ(DecodeUsgsRecord(gage_height).Error(), (UsgsFault{.Kind = kNotDischarge,
                                                              .Line = day_line(gage_height),
                                                              .WaterYear = 2000,
                                                              .Other = "GAGE HEIGHT"}));
  for (const auto& [heading, quantity] : others) {
    std::string other = WaterYearTable(1999);
    other.replace(other.find("DISCHARGE"), 9, heading);
    EXPECT_EQ(DecodeUsgsRecord(other).Error().Other, quantity) << heading;
    EXPECT_EQ(DecodeUsgsRecord(other).Error().Kind, kNotDischarge) << heading;
  }
  EXPECT_THAT(UsgsFaultText(DecodeUsgsRecord(gage_height).Error()),
              testing::HasSubstr("is of GAGE HEIGHT,\xFE   which is no flow"));
}

// A table of two days of October and November, and its summary lines.
std::string SummedTable(const std::string& second_day, const std::string& total) {
  return "WATER YEAR 1999\nDAY   OCT   NOV\n  1    10    20\n  2 " + second_day + "\n\n" + total +
         "\nMEAN  20.0  30.0\nMAX     30    40\nMIN     10    20\nAC-FT  79  119\n"
         "STATISTICS OF MONTHLY MEAN DATA FOR WATER YEARS 1990 - 1999\nMEAN  1 2\n";
}

TEST(UsgsImport, TheFlowsOfEachMonthGiveItsSummaryBack) {
  // October has 10 + 30 = 40 and November 20 + 40 = 60, which agree with the means 20.0 and 30.0
  // and with the MAX and MIN lines.
  EXPECT_TRUE(DecodeUsgsRecord(SummedTable("   30    40", "TOTAL   40    60")));
  // Within the rounding of what is printed: flows of three digits and a total to its last.
  EXPECT_TRUE(DecodeUsgsRecord(
      "WATER YEAR 1999\nDAY OCT NOV\n1 1.25 12300\n2 2.5 12400\nTOTAL 3.8 24650\n"));
  using enum UsgsFaultKind;
  // Each flow of two digits may be half a unit off, so the sum of two a unit and a half.
  const std::tuple<std::string, std::string, int, int, std::string, double, double> refused[] = {
      {"   30    45", "TOTAL   40    65", 7, 11, "MEAN", 30, 32.5},
      {"   30    40", "TOTAL   40    62", 6, 11, "TOTAL", 62, 60},
      {"         40", "TOTAL   40    60", 6, 10, "TOTAL", 40, 10},  // A flow left out.
      {"   30    40", "TOTAL   40    60\nMAX     30    40\nMIN     10    22", 8, 11, "MIN", 22, 20},
  };
  // In the first case November sums to 65 as stated, but its mean is 32.5 against the printed 30.
  // In the second the stated 62 is 2 away from 60, more than the 1.5 that rounding allows.
  for (const auto& [second_day, total, line, month, summary, stated, found] : refused) {
    const auto record = DecodeUsgsRecord(SummedTable(second_day, total));
    EXPECT_EQ(record.Error(), (UsgsFault{.Kind = kSummaryDisagrees,
                                         .Line = line,
                                         .WaterYear = 1999,
                                         .Month = month,
                                         .Summary = summary,
                                         .Stated = stated,
                                         .Found = found}))
        << second_day << " " << total;
  }
  EXPECT_THAT(
      UsgsFaultText(DecodeUsgsRecord(SummedTable("   30    40", "TOTAL   40    62")).Error()),
      testing::HasSubstr("the TOTAL of NOV is 62,"));
}

// The heading above a one-line table, and the year that it gives.
TEST(UsgsImport, TheYearIsReadFromTheHeadingsOwnForm) {
  // Several headings name more than one year, and the order of the lines does not settle which one
  // counts. A span from October to September outranks a short "WATER YEAR" remark wherever the
  // remark stands, and among short forms the line that names the discharge with its units wins.
  const std::pair<std::string, int> cases[] = {
      {"DISCHARGE, WATER YEAR OCTOBER 1998 TO SEPTEMBER 1999 (REVISED MARCH 2003)", 1999},
      {"DISCHARGE, WATER YEAR OCTOBER 1998 TO\n     SEPTEMBER 1999", 1999},
      {"REMARKS.--RECORDS FAIR SINCE WATER YEAR 1963.\n"
       "DISCHARGE, IN CUBIC FEET PER SECOND, YEAR ENDING SEPTEMBER 30, 1966",
       1966},
      {"DISCHARGE, WATER YEAR OCTOBER 1998 TO SEPTEMBER 1999  STATION 0123", 1999},
      {"water year 2001 (provisional)", 2001},
      {"DISCHARGE, CUBIC FEET PER SECOND, WATER YEAR OCTOBER 1998 TO SEPTEMBER 1999\n"
       "PROVISIONAL DATA FOR WATER YEAR 2000 NOT INCLUDED",
       1999},
      // A remark below the heading that names a quantity too: the heading gives its year in full.
      {"DISCHARGE, CUBIC FEET PER SECOND, WATER YEAR OCTOBER 1998 TO SEPTEMBER 1999\n"
       "PROVISIONAL DISCHARGE DATA FOR WATER YEAR 2000 NOT INCLUDED",
       1999},
      {"DISCHARGE, IN CUBIC FEET PER SECOND, YEAR ENDING SEPTEMBER 30, 1966\n"
       "REVISED RECORDS.--DISCHARGE, WATER YEAR 1963",
       1966},
      {"WATER YEAR OCTOBER 1998 TO SEPTEMBER 1999\nDISCHARGE FOR WATER YEAR 2000 IS PROVISIONAL",
       1999},
      {"PERIOD OF RECORD.--WATER YEAR 1950 TO CURRENT YEAR.\nDISCHARGE, CFS, WATER YEAR 1999",
       1999},
      // Remarks below a heading that gives its year short: the heading names the units.
      {"DISCHARGE, CUBIC FEET PER SECOND, WATER YEAR 1999\nYEAR ENDING SEPTEMBER 30, 1963", 1999},
      {"DISCHARGE, CFS, WATER YEAR 1999\nPROVISIONAL DISCHARGE DATA FOR WATER YEAR 2000 NOT "
       "INCLUDED",
       1999},
  };
  for (const auto& [heading, year] : cases) {
    const auto record = DecodeUsgsRecord(heading + "\nDAY OCT\n 1 5\n");
    ASSERT_TRUE(record) << heading;
    EXPECT_EQ(record->FirstWaterYear(), year) << heading;
  }
  // The first heading spans two years, 1998 to 2000, and is no single water year. In the second
  // the span is broken off, and the year must not be filled in from the remark about 1963 above
  // it. A range of years or a calendar year is refused as well.
  const std::pair<std::string, UsgsFaultKind> refused[] = {
      {"WATER YEAR OCTOBER 1998 TO SEPTEMBER 2000", UsgsFaultKind::kYearsDisagree},
      {"SINCE WATER YEAR 1963.\nDISCHARGE, WATER YEAR OCTOBER 1965 TO", UsgsFaultKind::kNoYear},
      {"WATER YEARS 1950 - 1999", UsgsFaultKind::kNoYear},
      {"PERIOD OF RECORD.--WATER YEAR 1950 TO CURRENT YEAR.\n"
       "DISCHARGE, CUBIC FEET PER SECOND, CALENDAR YEAR 1999",
       UsgsFaultKind::kCalendarYear},
  };
  for (const auto& [heading, kind] : refused) {
    const auto record = DecodeUsgsRecord(heading + "\nDAY OCT\n 1 5\n");
    EXPECT_EQ(record.Error().Kind, kind) << heading;
  }
}

// Read a year early, the 29th line of a leap year would slide February 29 and the months after it.
TEST(UsgsImport, AWrappedHeadingKeepsFebruaryTheTwentyNinth) {
  std::string text = WaterYearTable(2000, "");
  // Moves the closing year to the next line, so the heading's own line ends with "OCTOBER 1999
  // TO". The year has to be taken from both lines together.
  text.replace(text.find(" TO SEPTEMBER 2000"), 18, " TO\n   SEPTEMBER 2000");
  const auto record = DecodeUsgsRecord(text);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->FirstWaterYear(), 2000);
  EXPECT_THAT(DayByCalendarMonth(*record, 29),
              ElementsAre(129, 229, 329, 429, 529, 629, 729, 829, 929, 1029, 1129, 1229));
}

TEST(UsgsImport, ValuesAreReadAsWritten) {
  using enum UsgsFaultKind;
  // A comma is read as a thousands mark only before a group of three digits: "1,234.5" is read,
  // while "1,23" and "12,5" are refused as decimal commas. "1e39" is above the largest float,
  // about 3.4e38, and "1e-50" below the smallest above zero, about 1.4e-45; the latter is refused
  // rather than rounded to a zero flow.
  const std::pair<std::string, Result<float, UsgsFaultKind>> cases[] = {
      {"1,234.5", 1234.5F},    {"\"12,345,678\"", 12345678.0F}, {"e12", 12.0F},
      {"Ice", kMissingFlow},   {"---", kMissingFlow},           {"0.00", kMeasuredZero},
      {"-5", kTableGapCode},   {"12,5", kDecimalComma},         {"1.234,5", kDecimalComma},
      {"1,23", kDecimalComma}, {"1e39", kBeyondSingle},         {"1O5", kNotANumber},
      {"12.5.1", kNotANumber}, {"1e-50", kBeyondSingle},
  };
  for (const auto& [text, cell] : cases) {
    const Result<float, UsgsFaultKind> read = CellOfValue(text);
    EXPECT_EQ(bool(read), bool(cell)) << text;
    EXPECT_EQ(read.Error(), cell.Error()) << text;
    // The values may be taken out only when both results hold one; for a refused text the
    // comparison of the errors is the whole check.
    if (read && cell) {
      EXPECT_EQ(*read, *cell) << text;
    }
  }
}

TEST(UsgsImport, WhatIsGivenTwiceOrCannotBeAFlowIsRefused) {
  using enum UsgsFaultKind;
  std::string twice_day = WaterYearTable(1999);
  const std::size_t fifteenth = twice_day.find("15 1015");
  std::string again = twice_day.substr(fifteenth, twice_day.find('\n', fifteenth) + 1 - fifteenth);
  twice_day.insert(twice_day.find("16 1016"), again.replace(3, 4, "999"));
  std::string stray_day = WaterYearTable(1999);
  stray_day.insert(stray_day.find("STATISTICS"), "15 999 1115\n");
  std::string joined = "WATER YEAR 1999\nDAY\tOCT\tNOV\tDEC\n5\t1005\t1105\t1205\n";
  // The case with a NUL needs the s suffix, because a plain literal would be cut off there when
  // made into a string. It is split in two because "\00" would be read as a single octal escape
  // and the 0 behind it lost. The day is given in faults of a cell, but not where the line itself
  // is no valid day line.
  const std::pair<std::string, UsgsFault> cases[] = {
      {WaterYearTable(1999) + WaterYearTable(1999),
       {.Kind = kRepeatedYear, .Line = 40, .WaterYear = 1999}},
      {twice_day, {.Kind = kRepeatedDay, .Line = 20, .WaterYear = 1999, .Day = 15}},
      {stray_day, {.Kind = kDayOutsideTable, .Line = 37, .WaterYear = 1999}},
      {"WATER YEAR 1999\nDAY OCT\n 1 5\n 1.5 7\n",
       {.Kind = kNotADayLine, .Line = 4, .WaterYear = 1999}},
      {joined.replace(joined.find("\t1105"), 1, "\x19"),
       {.Kind = kControlCharacter, .Line = 3, .WaterYear = 1999, .Day = 5}},
      {"WATER YEAR 1999\nDAY OCT\n 5 37\0"
       "0\n"s,
       {.Kind = kControlCharacter, .Line = 3, .WaterYear = 1999, .Day = 5}},
      {"WATER YEAR 1999\nDAY OCT\n 5 12,5\n",
       {.Kind = kDecimalComma, .Line = 3, .WaterYear = 1999, .Day = 5}},
      {"WATER YEAR 1999\nDAY OCT NOV OCT\n 5 1 2 3\n",
       {.Kind = kMonthNamedTwice, .Line = 2, .WaterYear = 1999}},
  };
  for (const auto& [text, fault] : cases) {
    const auto record = DecodeUsgsRecord(text);
    EXPECT_FALSE(record) << text;
    EXPECT_EQ(record.Error(), fault) << text;
  }
}

// A table writes a dry day as 0, so -99 is a gap code too, as every negative value is.
TEST(UsgsImport, ANegativeValueIsAGapCodeAndCounted) {
  for (const std::string code : {" -5 ", " -99 ", " -999 "}) {
    std::string text = WaterYearTable(1999);
    // " 1103 " is November 3, row 2 of column 1. The blanks on both sides keep the search from
    // matching part of another number.
    text.replace(text.find(" 1103 "), 6, code);
    const UsgsImport import = ImportWaterYears(*DecodeUsgsRecord(text), {{1999}, WholeWaterYear()});
    EXPECT_EQ(import.Matrix.At(2, 1), kMissingFlow) << code;
    EXPECT_EQ(import.GapCodes, 1) << code;
    EXPECT_EQ(import.MissingCount, 1) << code;
    EXPECT_EQ(PointCount(import.Matrix), 364) << code;
    // The smallest flow left is January 1, 100 x 1 + 1 = 101. A lower minimum would mean that the
    // code had been kept as a flow or as a measured zero.
    EXPECT_EQ(FlowDataSummary(import.Matrix).Minimum, 101) << code;
  }
}

TEST(UsgsImport, SelectionGapsAndTheColumnLimit) {
  std::string text;
  UsgsSelection all{.Months = WholeWaterYear()};
  for (int year = 1970; year <= 1996; ++year) {
    // 1971 has no table but is still asked for, which gives both imports below a gap between
    // years.
    if (year != 1971) text += WaterYearTable(year);
    all.WaterYears.push_back(year);
  }
  const UsgsRecord record = *DecodeUsgsRecord(text);
  const UsgsImport whole = ImportWaterYears(record, all);
  EXPECT_TRUE(whole.Truncated);
  // 1970 and 1972 to 1995 are 25 water years, or 300 columns. 1971 adds no column, and the year
  // 1996 is left off with Truncated set.
  EXPECT_EQ(whole.Matrix.ColumnNames.back(), "SEP1995");

  // Takes only December 10 to 12 of four years and cancels at the first year that follows a gap.
  // Water year 1970 gives DEC1969 and 1972 gives DEC1971; the columns of 1972 are already stored
  // when the callback refuses, so two sets of three values remain and 1973 is not read.
  const UsgsImport part =
      ImportWaterYears(record, {{1970, 1971, 1972, 1973}, {{12, 10, 12}}},
                       [](const UsgsProgress& progress) { return !progress.FollowsGap; });
  EXPECT_TRUE(part.Canceled);
  EXPECT_EQ(part.Matrix.ColumnNames[1], "DEC1971");
  EXPECT_THAT(DataValues(part.Matrix, part.Matrix.Cells),
              ElementsAre(1210, 1211, 1212, 1210, 1211, 1212));
}

TEST(AsciiImport, EveryItemKeepsItsPlaceAndWordsAreCounted) {
  // The empty last item of a comma line is a missing flow too.
  const DelimitedFlows plain = DecodeDelimitedFlows("1, 2.5\t3,\r\n\n4,,-99 -1.5E2 5\x1A");
  EXPECT_THAT(plain.Flows, ElementsAre(1, 2.5, 3, 0, 4, 0, -99, -150, 5));
  EXPECT_EQ(plain.WordCount, 0);

  // A heading word is a missing flow and a date the number it begins with: both shift the rest.
  const DelimitedFlows worded = DecodeDelimitedFlows("DATE,FLOW\n1995-10-01,12.5\nn/a 7\n");
  // "DATE", "FLOW", "1995-10-01" and "n/a" make the four words. The date counts as a word although
  // its leading 1995 is kept as a flow.
  EXPECT_THAT(worded.Flows, ElementsAre(0, 0, 1995, 12.5, 0, 7));
  EXPECT_EQ(worded.WordCount, 4);
  EXPECT_EQ(worded.FirstWord, "DATE");
  EXPECT_EQ(worded.FirstWordLine, 1);
  // The blank line counts towards the line number but gives no flow, and the date is the first
  // word, before the "x".
  EXPECT_EQ(DecodeDelimitedFlows("3\n\n4 1995-10-01 x").FirstWordLine, 3);
}

// The separator is judged from the whole file, and every cell keeps its place.
TEST(AsciiImport, EveryCellKeepsItsPlaceOrTheFileIsRefused) {
  using enum Separator;
  // The separator decides what a comma means. Between tabs or blanks "1,230" is 1230, between
  // commas it has to be quoted, and an empty cell before or after a separator holds its place as a
  // 0.
  const std::tuple<std::string, Separator, std::vector<float>> read[] = {
      {"850,\"1,230\",\"2,450\"\n5\n", kCommas, {850, 1230, 2450, 5}},
      {"850\t\t2450\n100\t200\t\n", kTabs, {850, 0, 2450, 100, 200, 0}},
      {"850\t\"1,230\"\t2,450\n", kTabs, {850, 1230, 2450}},
      {"850,1230,\n5,6,7\n", kCommas, {850, 1230, 0, 5, 6, 7}},
      {"850  1,230  2,450\n1,000,000\n", kBlanks, {850, 1230, 2450, 1000000}},
      {"850;1230;\n12;13;14\n", kSemicolons, {850, 1230, 0, 12, 13, 14}},
      {"850\r\n\r\n1230\n", kBlanks, {850, 1230}},
      // A quoted cell of two words is one missing flow, not two that move the rest.
      {"\"1 230\",850\n\"12 5\",5\n", kCommas, {0, 850, 0, 5}},
      {"\"1 230\";850;\" 7 \"\n", kSemicolons, {0, 850, 7}},
      {"\"1 230\"\t850\n", kTabs, {0, 850}},
      {"850, 1230 ,5\n\"6 7\",8\n", kCommas, {850, 1230, 5, 0, 8}},
  };
  for (const auto& [text, separator, flows] : read) {
    const DelimitedFlows decoded = DecodeDelimitedFlows(text);
    EXPECT_FALSE(decoded.Fault) << text;
    EXPECT_EQ(decoded.Separation, separator) << text;
    EXPECT_EQ(decoded.Flows, flows) << text;
  }
  using enum DelimitedFaultKind;
  // Nothing in the first text shows whether its comma splits items or groups digits, and both
  // readings give flows, so the file is refused. The line given is the first one in doubt.
  const std::pair<std::string, DelimitedFault> refused[] = {
      {"850\n1,230\n2,450\n", {kAmbiguousCommas, 2}},  // 1230, or 1 and 230?
      {"850;12,5\n", {kDecimalComma, 1}},
      {"850;1,230\n", {kDecimalComma, 1}},
      {"850\t1\n850\t12,5\n", {kDecimalComma, 2}},
      // Items apart by blanks, and a comma between digits: 1230.5 and 7.8, or each two flows?
      {"850 1.230,5\n", {kDecimalComma, 1}},
      {"850,1230\n6 7,8\n", {kDecimalComma, 2}},
  };
  for (const auto& [text, fault] : refused) {
    const DelimitedFlows decoded = DecodeDelimitedFlows(text);
    EXPECT_EQ(decoded.Fault, fault) << text;
    // A refused file gives no flows at all, not even those read before the doubtful line, so no
    // part of it can be used by mistake.
    EXPECT_TRUE(decoded.Flows.empty()) << text;
  }
  EXPECT_THAT(DelimitedFaultText({kAmbiguousCommas, 2}), testing::HasSubstr("Line 2:"));
  // At most the flows asked for are taken.
  EXPECT_EQ(DecodeDelimitedFlows("1 2 3\n4 5 6\n", 4).Flows, (std::vector<float>{1, 2, 3, 4}));
}

// A file is read in pieces, lines that run across two pieces and all.
TEST(AsciiImport, AFileIsReadInPiecesAsItsTextIs) {
  const ScratchDrive drive;
  std::string text;
  // Each number equals its place in the file, and a line ends after every seventh. The text is
  // about 173,000 bytes long, so a number cut in two or read twice at a join would upset the
  // sequence.
  for (int flow = 1; flow <= 30000; ++flow)
    text += std::to_string(flow) + (flow % 7 ? "\t" : "\r\n");
  drive.Write("BIG.TXT", text);
  const Result<DelimitedFlows> file = ReadDelimitedFile("BIG.TXT", 20001);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Flows, DecodeDelimitedFlows(text, 20001).Flows);
  EXPECT_EQ(file->Flows.size(), 20001U);
  // Flow 20001 is the second item of its line, so reading must stop in the middle of a line. Whole
  // numbers of this size are exact in a float, so comparing for equality is sound.
  EXPECT_EQ(file->Flows.back(), 20001);
}

// A control character joins nothing, and a number beyond single precision is no flow: each is a
// word, missing and counted. A byte-order mark is no word.
TEST(AsciiImport, WhatCannotBeAFlowIsAMissingWord) {
  // The literal is split after "\xBF" and "\x19" because a hex escape takes in every hex digit
  // that follows it, and after "\0" because an octal escape would do the same. The s suffix keeps
  // the text behind the NUL.
  const DelimitedFlows read = DecodeDelimitedFlows(
      "\xEF\xBB\xBF"
      "12,370\x19"
      "0,37\0"
      "0\n1e39 1e-50 -1e39 5\n"s);
  EXPECT_THAT(read.Flows, ElementsAre(12, 0, 0, 0, 0, 0, 5));
  // Two words come from the first line, "370" and "37" each tied to a 0 by a control character,
  // and three from the numbers out of range on the second.
  EXPECT_EQ(read.WordCount, 5);
  EXPECT_EQ(read.FirstWordLine, 1);
}

TEST(AsciiImport, ANegativeFlowButTheMeasuredZeroIsAGap) {
  FlowMatrix matrix = NewSetup().Streamflow;
  // Filling column after column puts the eight flows on the first eight days of the first month.
  // Those cells stand together at the start of Cells, which the check below relies on.
  FillMatrix(matrix, {-999, 5, -99, -98.5F, -1, -0.01F, 0, 7}, FillOrder::kColumnAfterColumn);
  // -999, -98.5, -1 and -0.01 are turned into missing flows. -99 stays because it is the mark of a
  // measured zero, and the 0 is not counted because it was missing already.
  EXPECT_EQ(MarkGapCodesMissing(matrix), 4);
  EXPECT_THAT(std::vector(matrix.Cells.begin(), matrix.Cells.begin() + 8),
              ElementsAre(0, 5, -99, 0, 0, 0, 0, 7));
  // A second run finds nothing left to mark, so marking the same matrix again does no harm.
  EXPECT_EQ(MarkGapCodesMissing(matrix), 0);
}

TEST(AsciiImport, FillOrdersAndShortFiles) {
  using enum FillOrder;
  using enum FillOutcome;
  // The new matrix has 12 columns of 31 rows, 372 cells. Filled by rows, flow 13 opens the second
  // row; filled by columns, flow 2 does. Eleven columns take 341 flows: with 342 the single flow
  // left over adds no column, and with 343 there are 12. Five flows along a row fill 5 columns and
  // leave the second day at 0.
  const std::tuple<int, FillOrder, FillOutcome, int, float> cases[] = {
      {372, kColumnAfterColumn, kExact, 12, 2},
      {373, kRowAfterRow, kFlowsLeftOver, 12, 13},
      {342, kColumnAfterColumn, kTooFewFlows, 11, 2},
      {343, kColumnAfterColumn, kTooFewFlows, 12, 2},
      {5, kRowAfterRow, kTooFewFlows, 5, 0},
  };
  for (const auto& [count, order, outcome, columns, second_day] : cases) {
    std::vector<float> flows(count);
    // The flows are numbered from 1, so the value found in a cell tells which flow was put there.
    std::iota(flows.begin(), flows.end(), 1.0F);
    FlowMatrix matrix = NewSetup().Streamflow;
    EXPECT_EQ(FillMatrix(matrix, flows, order), outcome) << count;
    EXPECT_EQ(matrix.ColumnCount(), columns) << count;
    EXPECT_EQ(matrix.At(1, 0), second_day) << count;
  }
}

// The flows stand in falling order, 50 before 10, so the decoder has to sort them. The bare "*"
// holds no flow, and the species at the end has no table and must give no curve set.
const Lines kZhaqf = {
    "Mill Creek, upper reach", "  DISCHARGE AREA",   "* 1  50.0  2000", "*",
    "* 2  10.0  1000",         "********",           "TROUT, BROWN",    "DISCHARGE FRY ADULT",
    "* 1  50.0  30  400",      "* 2  10.0  70  100", "********",        "SALMON"};

TEST(ZhaqfImport, ReadsWholeLinesAndSortsTheFlows) {
  const WuaDataBlock table = DecodeZhaqf(JoinLines(kZhaqf), "C:\\A.ZHA")->Table;
  EXPECT_EQ(table.Sources.JobNotes, "Mill Creek, upper reach  ZHAQF file: C:\\A.ZHA");
  EXPECT_THAT(table.Flows, ElementsAre(10, 50));
  EXPECT_THAT(table.GrossAreas, ElementsAre(1000, 2000));
  ASSERT_EQ(table.CurveSets.size(), 2U);
  EXPECT_EQ(CurveSetDescription(table.CurveSets[1].Label, 60), "TROUT, BROWN ADULT");
  // Sorting the flows has to move the areas and every curve along with them: the ADULT value 400
  // belongs to flow 50 and therefore comes second.
  EXPECT_THAT(table.CurveSets[1].Wua, ElementsAre(100, 400));
}

// 25 flows and 12 curve sets (two species of 6): the first 20 flows and 10 sets are taken, and the
// rest is named.
TEST(ZhaqfImport, TakesTheFirst20FlowsAnd10CurveSetsAndNamesTheRest) {
  Lines lines = {"Big River", "  DISCHARGE AREA"};
  for (int flow = 1; flow <= 25; ++flow) {
    lines.push_back("*" + PadLeft(IntToText(flow), 2) + " " + IntToText(flow * 10) + " 1000");
  }
  lines.push_back("********");
  for (const char* species : {"TROUT", "DACE"}) {
    lines.push_back(species);
    lines.push_back("DISCHARGE A B C D E F");
    for (int flow = 1; flow <= 25; ++flow) {
      std::string line = "*" + PadLeft(IntToText(flow), 2) + " " + IntToText(flow * 10);
      // Each value names its flow and life stage: flow 20 in stage 4 gives 20 x 100 + 4 = 2004,
      // the last value expected in the tenth set.
      for (int stage = 1; stage <= 6; ++stage) line += " " + IntToText(flow * 100 + stage);
      lines.push_back(line);
    }
    lines.push_back("********");
  }
  const auto taken = DecodeZhaqf(JoinLines(lines), "C:\\B.ZHA");
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->Table.Flows.size(), 20U);
  EXPECT_EQ(taken->Table.Flows.back(), 200);
  ASSERT_EQ(taken->Table.CurveSets.size(), 10U);
  EXPECT_EQ(taken->Table.CurveSets[9].Label.Species, "DACE");
  // The tenth set is the fourth of the second species, since TROUT takes the first six; the E and
  // F of DACE are the two left out.
  EXPECT_EQ(taken->Table.CurveSets[9].Label.LifeStage, "D");
  EXPECT_EQ(taken->Table.CurveSets[9].Wua.size(), 20U);
  EXPECT_EQ(taken->Table.CurveSets[9].Wua.back(), 2004);
  EXPECT_EQ(std::pair(taken->FlowsLeftOut, taken->CurveSetsLeftOut), std::pair(5, 2));
  EXPECT_THAT(LeftOutText(*taken), AllOf(HasSubstr("first 20 flows of the file: 5 more"),
                                         HasSubstr("first 10 curve sets of the file: 2 more")));
  EXPECT_EQ(LeftOutText(*DecodeZhaqf(JoinLines(kZhaqf), "")), "");
}

TEST(ZhaqfImport, AFileCutShortIsRefused) {
  const std::string whole = JoinLines(kZhaqf);
  // Tries every cut from the empty text up to the one that loses the last ADULT value. It goes no
  // further because a cut within "100" leaves a shorter number that still reads as a value.
  for (std::size_t length = 0; length <= whole.find("  100\r\n***"); ++length) {
    EXPECT_FALSE(DecodeZhaqf(whole.substr(0, length), "")) << length;
  }
}

TEST(WuaTable, AResultFileWithoutNotesIsTitledByItsFiles) {
  ScratchDrive drive;
  WuaDataBlock results = ExampleSeries().Wua;
  // Replaces all the example's sources by two file names, which leaves the notes empty.
  results.Sources = {.JobDataFileName = "A.VDK", .JobCurveFileName = "B.QMP"};
  drive.Write("A.ZEP", *habitat::EncodeWuaResults(results));
  // The sources read back hold one text made from both names and nothing in the other fields.
  EXPECT_EQ(ReadZepFile("A.ZEP")->Sources,
            habitat::JobSources{"VDK file: A.VDK  Curve file: B.QMP"});
}

TEST(WuaTable, TheActiveCurveSetFollowsADeletion) {
  // The active set counts from 1 and the deleted index from 0, so active 3 is the set at index 2.
  // Deleting index 0 moves that set down to number 2, deleting index 2 removes it and makes the
  // first set active, and deleting index 3, behind it, changes nothing.
  for (const auto& [deleted, active] : {std::pair{0, 2}, {2, 1}, {3, 3}}) {
    SeriesSetup setup{.ActiveCurveSet = 3};
    setup.Wua.CurveSets.resize(4);
    DeleteCurveSet(setup, deleted);
    EXPECT_EQ(setup.ActiveCurveSet, active);
  }
}

}  // namespace
}  // namespace vardune::flowseries
