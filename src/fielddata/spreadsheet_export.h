// The dialogue that exports cross-sections to a spreadsheet file.
#pragma once

#include "toolkit/data/data_set.h"
#include "toolkit/ui/ui.h"

namespace vardune::fielddata {

void ExportSpreadsheet(const Ui& ui, const CommonDataSet& data);

}  // namespace vardune::fielddata
