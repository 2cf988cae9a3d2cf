// Why a daily-values text cannot be imported: the first line that does not fit, and how.
#pragma once

#include <string>

namespace vardune::flowseries {

enum class UsgsFaultKind {
  kNoTable,           // No line begins with DAY.
  kNoYear,            // The heading of a table gives its year in no form that is read.
  kYearsDisagree,     // Its October and September are not of one water year.
  kRepeatedYear,      // A second table of a water year.
  kMonthNamedTwice,   // A DAY line that names a month twice.
  kNotADayLine,       // A line of numbers inside a table that begins with no day.
  kDayOutsideTable,   // A line that reads like a day line, between two tables.
  kRepeatedDay,       // A second line for a day of the table.
  kMonthInDoubt,      // A value that cannot be placed under its month without doubt.
  kTabAmongBlanks,    // A tab between the values of a table aligned with blanks.
  kControlCharacter,  // A control character in a day line.
  kDecimalComma,      // A comma that is no thousands separator.
  kBeyondSingle,      // A number that a flow of single precision cannot hold.
  kNotANumber,        // A value with digits that is no number, such as 1O5.
  kMonthsByNumber,    // A DAY line that heads its columns with numbers, not month names.
  kCalendarYear,      // A table of a calendar year, not of a water year.
  kNoSuchDate,        // A value at a day that its month lacks, such as 30 February.
  kSummaryDisagrees,  // The flows of a month do not give its TOTAL, MEAN, MAX or MIN back.
  kSecondStation,     // The heading of a later table names another station.
  kSecondQuantity,    // A later table measures another quantity, such as GAGE HEIGHT.
  kNotDischarge,      // The tables measure a quantity that is no flow, such as GAGE HEIGHT.
};

struct UsgsFault {
  UsgsFaultKind Kind = UsgsFaultKind::kNoTable;
  int Line = 0;  // Of the file, from 1; the DAY line for a fault of a table's heading.
  int WaterYear =
      0;          // Of the table; for a table without a year, of the table before it (0 for none).
  int Day = 0;    // Of a day line, 0 for any other line.
  int Month = 0;  // Calendar month of a date or a summary that does not fit, else 0.
  std::string Summary;  // TOTAL, MEAN, MAX or MIN, with what it states and what the flows give.
  double Stated = 0;
  double Found = 0;
  std::string First;  // The station or quantity of the first table, and the other one.
  std::string Other;
  bool operator==(const UsgsFault&) const = default;
};

// The lines of the box that refuses the file, separated by the box's line mark.
std::string UsgsFaultText(const UsgsFault& fault);

}  // namespace vardune::flowseries
