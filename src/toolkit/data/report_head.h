// The lines with which the reports on a study begin.
#pragma once

#include "toolkit/data/data_set.h"
#include "toolkit/text/lines.h"

namespace vardune {

// The date and time, "Filename: " with the data file's name, and the two titles.
Lines ReportHead(const CommonDataSet& data);

}  // namespace vardune
