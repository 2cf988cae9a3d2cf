// The table in which the cross-sections are named.
#pragma once

#include "toolkit/data/data_set.h"
#include "toolkit/ui/ui.h"

namespace vardune::fielddata {

void EditCrossSectionNames(Ui& ui, CommonDataSet& data);

}  // namespace vardune::fielddata
