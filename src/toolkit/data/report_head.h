// The lines with which the reports on a study begin.
#pragma once

#include "toolkit/data/data_set.h"
#include "toolkit/text/lines.h"

namespace vardune {

// The date and time, "Filename: " with the data file's name, and the two titles.
Lines ReportHead(const CommonDataSet& data);

// For a worksheet's printed table: the data file's name, the date, the two titles and the table's
// own, and then `lines`.
Lines UnderTableHead(const std::string& file_name, const HeaderRecord& header,
                     const std::string& title, const Lines& lines);

// A single line across the page, 80 wide.
std::string PageRule();

// "CROSS-SECTION #  3  RIFFLE"
std::string SectionHeading(const Study& study, int number);

}  // namespace vardune
