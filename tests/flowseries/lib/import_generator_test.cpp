// Many records whose every flow is known, written in every layout that the imports read or should
// refuse: each import must put every flow under its own date or refuse the whole text, never
// misplace a flow or drop one without a word.
#include <gmock/gmock.h>

#include <map>
#include <random>
#include <set>
#include <tuple>

#include "flowseries/lib/ascii_import.h"
#include "flowseries/lib/usgs_import.h"
#include "toolkit/text/texts.h"

namespace vardune::flowseries {
namespace {

constexpr std::array kWaterYearOrder = {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::array kAbbreviations = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

int DaysIn(int month, int water_year) {
  constexpr std::array kLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = water_year % 4 == 0 && (water_year % 100 != 0 || water_year % 400 == 0);
  return month == 2 && leap ? 29 : kLengths[month - 1];
}

std::string Pad(const std::string& text, int width, int place) {  // 0 left, 1 centre, 2 right
  const int room = std::max(0, width - static_cast<int>(text.size()));
  const int before = place == 0 ? 0 : place == 1 ? room / 2 : room;
  return std::string(before, ' ') + text + std::string(room - before, ' ');
}

using Date = std::tuple<int, int, int>;  // Water year, calendar month, day.

enum class Kind { kAligned, kSingleBlanks, kTabs, kCommas };
enum class Heading { kPlain, kRevised, kWrapped, kOld, kStation, kBare, kRemark, kCalendar };
enum class Fault {
  kNone,
  kRepeatedTables,
  kRepeatedDay,
  kControlByte,
  kDecimalComma,
  kNegative,
  kNoSuchDate,
  kMisplaced,
  kOtherGauge
};
// How the DAY line names its months; by number they cannot be told from October on.
enum class Names { kAbbreviated, kDotted, kFull, kNumbers, kNone };
enum class Expect { kRead, kRefused, kEither };

// One record and the way it is written. Each flow is 100 x month + day.
struct Case {
  std::vector<int> Years;
  std::vector<int> Months;      // The columns of the tables, in their order.
  bool NamesAllMonths = false;  // The heading names all twelve, the data fill `Months`.
  std::set<Date> Gaps;
  Kind Layout = Kind::kAligned;
  int Width = 8;  // Of a column aligned with blanks.
  int DayWidth = 3;
  int NamePlace = 2;        // 0 left, 1 centred, 2 right; the numbers stand at the right.
  bool Margin = false;      // A spreadsheet whose first column is empty.
  std::string Gap = "---";  // What a day without a flow shows.
  std::string Lacking;      // What a day that the month lacks shows.
  Heading Title = Heading::kPlain;
  int StrayTabs = 0;  // 1: some lines end or begin with a tab; 2: every line does.
  Fault Trouble = Fault::kNone;
  Names Naming = Names::kAbbreviated;
  bool Summaries = false;  // TOTAL, MEAN, MAX and MIN under each table, from its flows.
  std::string LineEnd = "\r\n";
  std::map<Date, float> Written;  // Flows written otherwise than 100 x month + day.
  std::map<Date, int> Typos;  // Flows that the summaries do not count, or dates that do not exist.
  Expect Outcome = Expect::kRead;
};

std::string HeadingOf(const Case& record, int year) {
  const std::string span = "WATER YEAR OCTOBER " + std::to_string(year - 1) + " TO";
  const std::string september = "SEPTEMBER " + std::to_string(year);
  switch (record.Title) {
    case Heading::kRevised:
      return " DISCHARGE, CUBIC FEET PER SECOND, " + span + " " + september + " (REVISED MARCH " +
             std::to_string(year + 4) + ")\n";
    case Heading::kWrapped:
      return " DISCHARGE, CUBIC FEET PER SECOND, " + span + "\n          " + september + "\n";
    case Heading::kOld:
      return " REMARKS.--RECORDS GOOD SINCE WATER YEAR 1963.\n"
             " DISCHARGE, IN CUBIC FEET PER SECOND, YEAR ENDING SEPTEMBER 30, " +
             std::to_string(year) + "\n";
    case Heading::kStation:
      return " DISCHARGE, " + span + " " + september + "  STATION 0123\n";
    case Heading::kBare:
      return " WATER YEAR " + std::to_string(year) + "\n";
    case Heading::kRemark:
      return " PERIOD OF RECORD.--WATER YEAR 1950 TO CURRENT YEAR.\n DISCHARGE, CUBIC FEET PER "
             "SECOND, " +
             span + " " + september + "\n PROVISIONAL DISCHARGE DATA FOR WATER YEAR " +
             std::to_string(year + 1) + " NOT INCLUDED\n";
    case Heading::kCalendar:
      return " PERIOD OF RECORD.--WATER YEAR 1950 TO CURRENT YEAR.\n DISCHARGE, CUBIC FEET PER "
             "SECOND, CALENDAR YEAR " +
             std::to_string(year) + "\n";
    default:
      return " DISCHARGE, CUBIC FEET PER SECOND, " + span + " " + september + "\n";
  }
}

std::string ValueText(const Case& record, const Date& date, bool with_typos = true) {
  const auto& [year, month, day] = date;
  const auto typo = record.Typos.find(date);
  if (with_typos && typo != record.Typos.end()) return std::to_string(typo->second);
  if (day > DaysIn(month, year)) return record.Lacking;
  if (record.Gaps.contains(date)) return record.Gap;
  const auto written = record.Written.find(date);
  if (written == record.Written.end()) return std::to_string(100 * month + day);
  if (written->second < 0) return std::to_string(static_cast<int>(written->second));
  std::string text = std::to_string(written->second);  // 1012.500000 as "1012,5"
  text = text.substr(0, text.find('.')) + "," + text.substr(text.find('.') + 1, 1);
  // Where commas separate the cells, a spreadsheet quotes a cell that holds one; half the tables
  // here come from elsewhere.
  if (record.Layout == Kind::kCommas && year % 2 == 0) {
    text = std::string(1, '"').append(text).append(1, '"');
  }
  return text;
}

std::vector<std::string> Cells(const std::string& day, const std::vector<std::string>& values) {
  std::vector<std::string> cells{day};
  cells.insert(cells.end(), values.begin(), values.end());
  return cells;
}

// The cells of a line, joined in the layout's way.
std::string Joined(const Case& record, const std::vector<std::string>& cells, bool heading) {
  std::string line = !record.Margin ? "" : record.Layout == Kind::kCommas ? "," : "\t";
  for (std::size_t cell = 0; cell < cells.size(); ++cell) {
    const std::string& text = cells[cell];
    switch (record.Layout) {
      case Kind::kTabs:
        line += (cell > 0 ? "\t" : "") + text;
        break;
      case Kind::kCommas:
        line += (cell > 0 ? "," : "") + text;
        break;
      case Kind::kSingleBlanks:
        if (!text.empty()) line += (cell > 0 ? " " : "") + text;
        break;
      case Kind::kAligned:
        line +=
            Pad(text, cell == 0 ? record.DayWidth : record.Width, heading ? record.NamePlace : 2);
    }
  }
  return line;
}

std::string DayLine(const Case& record, int year, int day) {
  std::vector<std::string> values;
  for (const int month : record.Months) values.push_back(ValueText(record, {year, month, day}));
  std::string line = Joined(record, Cells(std::to_string(day), values), false);
  if (record.Trouble == Fault::kControlByte && day == 10) {
    // In place of the separator between the first two flows.
    const std::size_t second = line.find(std::to_string(100 * record.Months[1] + day));
    line[second - 1] = year % 2 == 0 ? '\x19' : '\0';
  }
  if (record.StrayTabs == 2 || (record.StrayTabs == 1 && day % 7 == 3)) {
    line = day % 2 == 0 ? line + "\t" : "\t" + line;
  }
  return line;
}

std::string Lower(std::string text) {
  for (char& character : text) character = static_cast<char>(std::tolower(character));
  return text;
}

// The flows as the table prints them.
std::vector<float> PrintedFlows(const Case& record, int year, int month) {
  std::vector<float> flows;
  for (int day = 1; day <= DaysIn(month, year); ++day) {
    std::string text = ValueText(record, {year, month, day}, false);
    std::erase(text, '"');
    if (!text.empty() && text != record.Gap && text.front() != '-') {
      flows.push_back(static_cast<float>(std::stod(text)));
    }
  }
  return flows;
}

// TOTAL, MEAN, MAX and MIN of each month from the flows written, the mean to one decimal; a month
// without flows shows dashes. A table without them says TOTAL alone.
std::string SummaryLines(const Case& record, int year) {
  if (!record.Summaries) return "TOTAL\n";
  std::string text;
  for (const std::string label : {"TOTAL", "MEAN", "MAX", "MIN"}) {
    std::vector<std::string> values;
    for (const int month : record.Months) {
      const std::vector<float> flows = PrintedFlows(record, year, month);
      double total = 0;
      for (const float flow : flows) total += flow;
      char mean[32];
      std::snprintf(mean, sizeof mean, "%.1f", flows.empty() ? 0 : total / Count(flows));
      std::string value = label == "TOTAL"  ? std::to_string(static_cast<long>(total))
                          : label == "MEAN" ? std::string(mean)
                          : flows.empty()   ? ""
                          : label == "MAX"
                              ? std::to_string(static_cast<int>(std::ranges::max(flows)))
                              : std::to_string(static_cast<int>(std::ranges::min(flows)));
      values.push_back(flows.empty() ? "---" : value);
    }
    text += Joined(record, Cells(label, values), false) + "\n";
  }
  return text;
}

std::string TableText(const Case& record, int year) {
  // Two downloads joined: the last table is of another station, or of its gage height.
  const bool other = record.Trouble == Fault::kOtherGauge && year == record.Years.back();
  std::string heading = HeadingOf(record, year);
  const std::size_t discharge = heading.find("DISCHARGE");
  if (other && discharge != std::string::npos && year % 2 == 0) {
    heading.replace(discharge, 9, "GAGE HEIGHT");
  }
  std::string text = std::string("USGS ") + (other ? "01234599" : "01234500") +
                     "  MILL CREEK NEAR NOWHERE\n" + heading + "\n";
  std::vector<std::string> names;
  const std::vector<int> named =
      record.NamesAllMonths ? std::vector<int>(kWaterYearOrder.begin(), kWaterYearOrder.end())
                            : record.Months;
  constexpr std::array kFullNames = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                     "MAY",       "JUNE",     "JULY",     "AUGUST",
                                     "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
  for (const int month : named) {
    const std::string abbreviation = kAbbreviations[month - 1];
    switch (record.Naming) {
      case Names::kDotted:  // Jan., Sept.
        names.push_back(abbreviation.substr(0, 1) + Lower(abbreviation.substr(1)) +
                        (month == 9 ? "t." : "."));
        break;
      case Names::kFull:
        names.push_back(kFullNames[month - 1]);
        break;
      case Names::kNumbers:
        names.push_back(std::to_string(month));
        break;
      case Names::kNone:  // A spreadsheet keeps the empty cells.
        names.emplace_back();
        break;
      default:
        names.push_back(abbreviation);
    }
  }
  text += (record.StrayTabs == 2 ? "\t" : "") + Joined(record, Cells("DAY", names), true) + "\n\n";
  for (int day = 1; day <= 31; ++day) {
    text += DayLine(record, year, day) + "\r\n";
    if (record.Trouble == Fault::kRepeatedDay && day == 15) {
      std::string again = DayLine(record, year, day);
      const std::string first = std::to_string(100 * record.Months[0] + day);
      again.replace(again.find(first), first.size(), std::string(first.size(), '9'));
      text += again + "\r\n";
    }
  }
  return text + "\n" + SummaryLines(record, year) + "SUMMARY STATISTICS FOR " +
         std::to_string(year) + " WATER YEAR     WATER YEARS 1950 - " + std::to_string(year) +
         "\n\n";
}

std::string FileText(const Case& record) {
  std::string tables;
  for (const int year : record.Years) tables += TableText(record, year);
  if (record.Trouble == Fault::kRepeatedTables) tables += tables;
  std::string text;
  for (const char character : tables) {
    if (character == '\n') {
      text += record.LineEnd;
    } else if (character != '\r') {
      text += character;
    }
  }
  return text;
}

// What the import should hold for a date, 0 for missing.
float Truth(const Case& record, const Date& date) {
  const auto& [year, month, day] = date;
  if (day > DaysIn(month, year)) return kMissingFlow;
  if (std::ranges::find(record.Months, month) == record.Months.end()) return kMissingFlow;
  if (record.Typos.contains(date)) return static_cast<float>(record.Typos.at(date));
  if (record.Gaps.contains(date)) return kMissingFlow;
  const auto written = record.Written.find(date);
  if (written == record.Written.end()) return static_cast<float>(100 * month + day);
  return written->second < 0 ? kMissingFlow : written->second;
}

// Empty when every flow stands under its own date; else what is wrong.
std::string CheckImport(const Case& record, const std::string& text) {
  const auto decoded = DecodeUsgsRecord(text);
  if (!decoded) {
    return record.Outcome == Expect::kRead ? "refused: " + UsgsFaultText(decoded.Error()) : "";
  }
  if (record.Outcome == Expect::kRefused) return "not refused";
  const UsgsImport import = ImportWaterYears(*decoded, {record.Years, WholeWaterYear()});
  const FlowMatrix& matrix = import.Matrix;
  if (matrix.ColumnCount() != 12 * Count(record.Years)) {
    return "columns:" + std::to_string(matrix.ColumnCount());
  }
  for (int column = 0; column < matrix.ColumnCount(); ++column) {
    const int year = record.Years[column / 12];
    const int month = kWaterYearOrder[column % 12];
    const std::string name =
        kAbbreviations[month - 1] + std::to_string(month >= 10 ? year - 1 : year);
    if (matrix.ColumnNames[column] != name) return "column " + matrix.ColumnNames[column];
    for (int day = 1; day <= 31; ++day) {
      const float cell = matrix.At(day - 1, column);
      if (cell != Truth(record, {year, month, day})) {
        return name + " day " + std::to_string(day) + ": " + std::to_string(cell);
      }
    }
  }
  return "";
}

// A record of one to three water years (2000 is a leap year) with a few gaps, in a layout drawn
// at random, as a user's tables come.
Case DrawCase(std::mt19937& random) {
  const auto draw = [&](int count) { return static_cast<int>(random() % count); };
  Case record;
  const int first = 1998 + draw(3);
  for (int year = first; year < first + 1 + draw(3); ++year) record.Years.push_back(year);
  record.Months.assign(kWaterYearOrder.begin(), kWaterYearOrder.end());
  for (int gap = draw(8); gap > 0; --gap) {
    const int month = 1 + draw(12);
    record.Gaps.insert({record.Years[draw(Count(record.Years))], month, 1 + draw(28)});
  }
  record.Layout = static_cast<Kind>(draw(4));
  record.LineEnd = std::array{"\r\n", "\n", "\r", "\r\r\n"}[draw(4)];
  record.Width = 7 + draw(4);
  record.NamePlace = draw(3);
  record.DayWidth = draw(2) == 0 ? 4 : record.Width;
  record.Margin = (record.Layout == Kind::kTabs || record.Layout == Kind::kCommas) && draw(2) == 0;
  record.Gap = draw(2) == 0 ? "---" : "";
  record.Lacking = draw(2) == 0 ? "---" : "";
  record.Title = static_cast<Heading>(draw(8));
  if (record.Title == Heading::kCalendar && draw(3) > 0) record.Title = Heading::kPlain;
  if (record.Layout == Kind::kAligned) record.StrayTabs = draw(3);
  switch (draw(4)) {
    case 0:  // A partial year, October to April, as a spreadsheet saves it.
      record.Months.resize(7);
      record.NamesAllMonths = draw(2) == 0;
      break;
    case 1:  // Months in calendar order.
      record.Months = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
      break;
    default:
      break;
  }
  record.Summaries = draw(2) == 0;
  record.Naming = static_cast<Names>(draw(10) < 6 ? 0 : draw(5));
  if (record.Naming == Names::kFull) {  // Room for SEPTEMBER and a blank.
    if (record.DayWidth == record.Width) record.DayWidth = 10;
    record.Width = 10;
  }
  if (record.Naming == Names::kNone) {  // Then the columns run from October.
    record.Months.assign(kWaterYearOrder.begin(), kWaterYearOrder.end());
    record.NamesAllMonths = false;
  }
  if (record.Naming == Names::kNumbers || record.Title == Heading::kCalendar) {
    record.Outcome = Expect::kRefused;
  }
  record.Trouble = static_cast<Fault>(draw(12) < 8 ? 0 : draw(9));
  const int year = record.Years.front();
  switch (record.Trouble) {
    case Fault::kDecimalComma:
      record.Gaps.erase({year, 10, 12});
      record.Written[{year, 10, 12}] = 1012.5F;
      record.Outcome = Expect::kRefused;
      break;
    case Fault::kNegative:  // A gap code, -99 as a reformatted record writes it, or another.
      record.Gaps.erase({year, 11, 3});
      record.Written[{year, 11, 3}] = draw(2) == 0 ? -99 : -5;
      break;
    case Fault::kNoSuchDate:  // 29 February of a common year, 30 February or 31 November.
      if (std::ranges::find(record.Months, 2) == record.Months.end()) break;
      record.Typos[{year, 2, DaysIn(2, year) + 1 + draw(2)}] = 777;
      record.Outcome = Expect::kRefused;
      break;
    case Fault::kOtherGauge:
      if (record.Years.size() > 1) record.Outcome = Expect::kRefused;
      break;
    case Fault::kMisplaced:  // A flow that the table's own sums do not give.
      record.Typos[{year, record.Months[0], 5}] = 900 + 100 * record.Months[0] + 5;
      if (record.Summaries) record.Outcome = Expect::kRefused;
      break;
    case Fault::kControlByte:
      for (const int any : record.Years) record.Gaps.erase({any, record.Months[0], 10});
      for (const int any : record.Years) record.Gaps.erase({any, record.Months[1], 10});
      record.Outcome = Expect::kRefused;
      break;
    case Fault::kRepeatedTables:
    case Fault::kRepeatedDay:
      for (const int any : record.Years) record.Gaps.erase({any, record.Months[0], 15});
      record.Outcome = Expect::kRefused;
      break;
    default:
      break;
  }
  // Layouts that a reader cannot place without doubt may be refused: lines that leave out a
  // value, typed with single blanks, or aligned with names that do not stand at the right of their
  // columns, where the days do not show how the names stand.
  const bool short_lines = (!record.Gaps.empty() && record.Gap.empty()) || record.Lacking.empty() ||
                           record.NamesAllMonths;
  const bool unplaceable =
      record.Layout == Kind::kAligned && record.NamePlace != 2 &&
      (record.DayWidth != record.Width ||
       (record.Naming != Names::kAbbreviated && record.Naming != Names::kNone));
  // A table without names is placed by its order alone.
  const bool unnamed = record.Naming == Names::kNone && record.Layout == Kind::kAligned;
  if (record.Outcome == Expect::kRead && short_lines &&
      (unplaceable || unnamed || record.Layout == Kind::kSingleBlanks)) {
    record.Outcome = Expect::kEither;
  }
  return record;
}

TEST(ImportGenerator, EveryUsgsFlowStandsUnderItsOwnDateOrTheTextIsRefused) {
  std::mt19937 random(22);
  std::map<std::string, int> outcomes;
  for (int trial = 0; trial < 2000; ++trial) {
    const Case record = DrawCase(random);
    const std::string text = FileText(record);
    const std::string wrong = CheckImport(record, text);
    ASSERT_EQ(wrong, "") << "case " << trial << "\n" << text;
    outcomes[DecodeUsgsRecord(text) ? "read" : "refused"]++;
  }
  // Both kinds of answer occur, and reading is the common one.
  EXPECT_GT(outcomes["read"], outcomes["refused"]);
}

// Days by months, column after column, separated by blanks, commas, semicolons or tabs. Some flows
// are gap codes, written as a control byte inside a number, too large for single precision, or
// follow a byte-order mark: each of those cells must be missing and counted, every other one
// right. Between commas, semicolons or tabs a cell may be empty, and a flow above 999 may carry a
// thousands comma, in quotes where commas separate: each keeps its place, or the file is refused.
TEST(ImportGenerator, EveryDelimitedFlowIsRightOrMissingAndCounted) {
  std::mt19937 random(5);
  std::map<std::string, int> outcomes;
  for (int trial = 0; trial < 500; ++trial) {
    const auto draw = [&](int count) { return static_cast<int>(random() % count); };
    const std::string separator = std::array{" ", ",", "\t", "  ", ";"}[draw(5)];
    const bool marked = separator == "," || separator == ";" || separator == "\t";
    const bool grouped = draw(3) == 0;  // Thousands commas.
    std::string text = draw(2) == 0 ? "\xEF\xBB\xBF" : "";
    std::vector<float> truth;
    int counted = 0;
    for (int column = 0; column < 12; ++column) {
      for (int row = 0; row < 31; ++row) {
        const int flow = 100 * (column + 1) + row + 1;
        std::string written = std::to_string(flow);
        if (grouped && flow >= 1000) {
          written.insert(written.size() - 3, ",");
          if (separator == ",") written = std::string(1, '"').append(written).append(1, '"');
        }
        const std::string plain = written;
        truth.push_back(static_cast<float>(flow));
        switch (draw(40)) {
          case 0:
            written = "-999";
            break;
          case 1:
            // Beside a thousands comma, it would make a decimal comma.
            if (written.find(',') == std::string::npos) {
              written.insert(2, 1, std::array{'\x19', '\0', '\x01', '\x7F'}[draw(4)]);
            }
            break;
          case 2:
            written = std::array{"1e39", "-1e39", "1e-50"}[draw(3)];
            break;
          case 3:  // An empty cell, where a mark separates the cells.
            if (marked) written.clear();
            break;
          default:
            break;
        }
        if (written != plain) {
          truth.back() = kMissingFlow;
          if (!written.empty()) ++counted;
        }
        text += written + (row == 30 ? "\r\n" : separator);
      }
    }
    const DelimitedFlows read = DecodeDelimitedFlows(text);
    // Commas in a text of semicolons may be decimal commas.
    if (grouped && separator == ";") {
      EXPECT_TRUE(read.Fault) << trial;
      outcomes["refused"]++;
      continue;
    }
    ASSERT_FALSE(read.Fault) << trial << " " << DelimitedFaultText(*read.Fault) << "\n" << text;
    outcomes["read"]++;
    FlowMatrix matrix;
    DimensionFlowMatrix(matrix, Orientation::kDaysByMonths, 12);
    ASSERT_EQ(FillMatrix(matrix, read.Flows, FillOrder::kColumnAfterColumn), FillOutcome::kExact)
        << trial;
    const int gap_codes = MarkGapCodesMissing(matrix);
    EXPECT_EQ(matrix.Cells, truth) << trial;
    EXPECT_EQ(read.WordCount + gap_codes, counted) << trial;
  }
  EXPECT_GT(outcomes["read"], outcomes["refused"]);
}

}  // namespace
}  // namespace vardune::flowseries
