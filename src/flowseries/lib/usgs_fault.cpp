/*
 * Turns a UsgsFault into the message that refuses a file, as one string whose lines are parted by
 * kNewLine. UsgsFaultText picks the wording by the fault's kind: missing tables and years go to
 * YearFaultText, several kinds have a text of their own, and the rest are put together from
 * WhereItIs and WhatIsWrong. Which fields of the fault must be filled depends on the kind, as each
 * text reads only those it needs.
 */
#include "flowseries/lib/usgs_fault.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::flowseries {
namespace {

constexpr std::string_view kNewLine = "\xFE";

// " 1234.5": as a table prints it, to at most four decimals.
std::string Amount(double value) {
  // Rounding comes first, so 1234.56789 gives 1234.5679; 15 digits then keep the stream from
  // cutting larger numbers to its default of six, which would show 123456.7 as 123457. Trailing
  // zeros are not printed.
  constexpr double kPlaces = 1e4;
  std::ostringstream text;
  text << ' ' << std::setprecision(15) << std::round(value * kPlaces) / kPlaces;
  return text.str();
}

std::string WhatIsWrong(UsgsFaultKind kind) {
  using enum UsgsFaultKind;
  switch (kind) {
    case kRepeatedDay:
      return "this day is given twice";
    case kMonthInDoubt:
      return "cannot tell which month each of its flows belongs to";
    case kTabAmongBlanks:
      return "a tab stands among values aligned with blanks";
    case kControlCharacter:
      return "it holds a control character";
    case kDecimalComma:
      return "a comma that is no thousands separator, such as a decimal comma";
    case kBeyondSingle:
      return "a number beyond single precision";
    case kNotANumber:
      return "a value with digits that is no number";
    case kNotADayLine:
      return "a line of the table that begins with no day";
    // Meant for kDayOutsideTable, but a kind added to the enum without a case here or in
    // UsgsFaultText would get this text too.
    default:
      return "it reads like a day line, but stands outside a table";
  }
}

std::string WhereItIs(const UsgsFault& fault) {
  std::string text = "Line" + NumberText(fault.Line);
  if (fault.Day > 0) text += ", day" + NumberText(fault.Day);
  if (fault.WaterYear > 0) {
    text +=
        (fault.Kind == UsgsFaultKind::kDayOutsideTable ? ", after water year" : " of water year") +
        NumberText(fault.WaterYear);
  }
  return text;
}

std::string YearFaultText(const UsgsFault& fault) {
  std::string text = "   ERROR. Cannot find line with \"WATER YEAR\" and year number.";
  // Without a table there is no line to point to: Line is still 0, so the message ends here.
  if (fault.Kind == UsgsFaultKind::kNoTable) return text;
  text += std::string(kNewLine) + "   (the table at line" + NumberText(fault.Line);
  // The heading gave no year of its own, so this is the year of the table before; it is 0, and
  // left out, for the first table.
  if (fault.WaterYear > 0) text += ", after water year" + NumberText(fault.WaterYear);
  // A std::string copy, because in C++20 operator+ does not join a string to a string_view.
  const std::string line(kNewLine);
  return text + ")" + line + "   A heading gives its year as WATER YEAR 1999, as" + line +
         "   WATER YEAR OCTOBER 1998 TO SEPTEMBER 1999, or as" + line +
         "   YEAR ENDING SEPTEMBER 30, 1999.";
}

}  // namespace

std::string UsgsFaultText(const UsgsFault& fault) {
  using enum UsgsFaultKind;
  std::string text;
  switch (fault.Kind) {
    case kNoTable:
    case kNoYear:
      text = YearFaultText(fault);
      break;
    case kYearsDisagree:
      // Only the line is given: ReadTable fills WaterYear with the year of the table before when a
      // heading's year cannot be settled.
      text = "   ERROR. The heading of the table at line" + NumberText(fault.Line) +
             std::string(kNewLine) + "   names an October and a September of two water years.";
      break;
    case kRepeatedYear:
      text = "   ERROR. Water year" + NumberText(fault.WaterYear) +
             " is given twice, again at line" + NumberText(fault.Line) + ".";
      break;
    case kMonthNamedTwice:
      text = "   ERROR. The DAY line at line" + NumberText(fault.Line) + " names a month twice.";
      break;
    case kMonthsByNumber:
      text = "   ERROR. The DAY line at line" + NumberText(fault.Line) +
             " heads its columns with numbers:" + std::string(kNewLine) +
             "   they do not tell which month each column holds. Name the months.";
      break;
    case kCalendarYear:
      text = "   ERROR. The table at line" + NumberText(fault.Line) + " is of a calendar year." +
             std::string(kNewLine) +
             "   Only tables of water years, October to September, are read.";
      break;
    case kNoSuchDate:
      // WhereItIs names the line and day; Month, which FillTable sets for this kind alone, adds
      // the column the value stands in, such as 30 under February.
      text = "   ERROR. " + WhereItIs(fault) + ":" + std::string(kNewLine) + "   " +
             MonthAbbreviation(fault.Month) + NumberText(fault.Day) +
             " does not exist, but holds a value.";
      break;
    case kSecondStation:
    case kSecondQuantity:
      // First is what the earlier tables gave and Other what differs from it. A station is held as
      // a bare number and needs the word before it; a quantity is already a word.
      text = "   ERROR. The table at line" + NumberText(fault.Line) + " is of " +
             (fault.Kind == kSecondStation ? "station " : "") + fault.Other + "," +
             std::string(kNewLine) + "   the tables before it of " +
             (fault.Kind == kSecondStation ? "station " : "") + fault.First + "." +
             std::string(kNewLine) + "   A file may hold one station and one quantity.";
      break;
    case kNotDischarge:
      text = "   ERROR. The table at line" + NumberText(fault.Line) + " is of " + fault.Other +
             "," + std::string(kNewLine) +
             "   which is no flow: only tables of daily discharge are read.";
      break;
    case kSummaryDisagrees:
      // Amount brings its own leading blank, so the strings before it end without one.
      text = "   ERROR. Line" + NumberText(fault.Line) + " of water year" +
             NumberText(fault.WaterYear) + ": the " + fault.Summary + " of " +
             MonthAbbreviation(fault.Month) + " is" + Amount(fault.Stated) + "," +
             std::string(kNewLine) + "   but the flows that stand under " +
             MonthAbbreviation(fault.Month) + " give" + Amount(fault.Found) + "." +
             std::string(kNewLine) + "   Some flows of the table are not where they belong.";
      break;
    default:
      text = "   ERROR. " + WhereItIs(fault) + ":" + std::string(kNewLine) + "   " +
             WhatIsWrong(fault.Kind) + ".";
  }
  // Holds for every kind: DecodeUsgsRecord returns at the first fault, and the tables it had read
  // before that are dropped with it.
  return text + std::string(kNewLine) + "   Nothing was imported.";
}

}  // namespace vardune::flowseries
