// The attributes worksheet: the two substrate or cover codes of every point, and their names.
#pragma once

#include "toolkit/data/data_set.h"
#include "toolkit/ui/ui.h"

namespace vardune::fielddata {

// In TANBRIK's form or PELDOR's, as ui.Owner says. It saves the data file itself, and returns true
// when the user had edits saved. Uses the program's field help 800 to 802.
bool AttributesWorksheet(Ui& ui, CommonDataSet& data);

}  // namespace vardune::fielddata
