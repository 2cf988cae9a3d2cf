// The summary lines under a daily-values table, which give each month's TOTAL, MEAN, MAX and MIN:
// the flows placed under a month must give them back, so that a table checks its own layout.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "flowseries/lib/usgs_fault.h"
#include "flowseries/lib/usgs_layout.h"

namespace vardune::flowseries {

// Whether a clean line in upper case is one of the summary lines that a table ends with: TOTAL,
// MEAN, MAX, MIN, MED, AC-FT, CFSM or IN.
bool IsSummaryLine(std::string_view upper);

// Of a summary line, what it checks: TOTAL, MEAN, MAX or MIN; empty for the others.
std::string_view CheckedSummary(std::string_view upper);

// Every value of `summary` (TOTAL, MEAN, MAX or MIN) against the flows of `days` in its month,
// within the rounding of the printed values: a flow keeps three significant digits, a total all of
// its own. A month of the summary left blank or dashed is not checked; missing days and gap codes
// are no flows. The fault names the summary line and the first month that disagrees.
std::optional<UsgsFault> CheckSummary(std::span<const PlacedDay> days, const PlacedDay& summary,
                                      std::string_view label, int water_year);

}  // namespace vardune::flowseries
