// The water year that the heading of a daily-values table names.
#pragma once

#include <string>
#include <string_view>

#include "flowseries/lib/usgs_fault.h"
#include "platform/disk/result.h"

namespace vardune::flowseries {

// Whether a line of upper-case text speaks of the year of a table: it holds WATER YEAR (not WATER
// YEARS, which speaks of a period, as the statistics under a table do), YEAR ENDING or CALENDAR
// YEAR.
bool NamesWaterYear(std::string_view line);

// Whether a line of upper-case text names what a table measures or its units, as the heading of a
// table does: DISCHARGE, CUBIC FEET PER SECOND, GAGE HEIGHT, and the other quantities of a
// station's yearly report, such as TEMPERATURE or SUSPENDED-SEDIMENT DISCHARGE.
bool NamesQuantity(std::string_view line);

// Whether a line of upper-case text names the units of a table's values: CUBIC FEET PER SECOND,
// CFS, FT3/S, FEET, DEGREES and the like, as a table's heading does and a remark seldom does.
bool NamesUnits(std::string_view line);

// Whether a line of upper-case text gives a year in the full form of a table's heading: WATER YEAR
// OCTOBER 1998 TO SEPTEMBER 1999, or YEAR ENDING SEPTEMBER 30, 1999.
bool GivesYearInFull(std::string_view line);

// The quantity that such a line names, as DISCHARGE, GAGE HEIGHT or SEDIMENT; empty for none.
std::string_view QuantityOf(std::string_view line);

// A station number that a line of a heading gives: a word of 8 to 15 digits at its start or after
// USGS, STATION, NO. or NUMBER; empty for none.
std::string StationNumberOf(std::string_view line);

// `heading` is the text above a table's DAY line since the table before, in upper case, its lines
// joined by blanks, so that a heading wrapped over two lines reads as one. The year is read where
// the heading last names one, in one of the forms "WATER YEAR OCTOBER 1998 TO SEPTEMBER 1999",
// "YEAR ENDING SEPTEMBER 30, 1999" and "WATER YEAR 1999"; whatever follows, such as
// "(REVISED MARCH 2003)", is a remark. A remark above that names another year does not count.
// Refused with kNoYear when that place holds none of the forms, with kYearsDisagree when its
// October and September are not of one water year, and with kCalendarYear when it names a
// calendar year.
Result<int, UsgsFaultKind> WaterYearOfHeading(std::string_view heading);

}  // namespace vardune::flowseries
