// The problem check: what looks wrong in each cross-section's calibration and velocity sets.
#pragma once

#include "toolkit/data/study.h"
#include "toolkit/text/lines.h"

namespace vardune::fielddata {

// The body of PROBLEM.TXT. The calculated flows and the extremes are taken as they stand.
Lines ProblemCheckReport(const Study& study);

// One line for each problem of one set; none for a sound one.
Lines FindSetProblems(const CrossSectionRecord& section, int set_number);

}  // namespace vardune::fielddata
