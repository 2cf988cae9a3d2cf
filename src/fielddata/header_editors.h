// The Edit menu's editors of the title lines and the units.
#pragma once

#include "toolkit/data/data_set.h"
#include "toolkit/ui/ui.h"

namespace vardune::fielddata {

// In place on the status panel. Esc on the second line keeps a change to the first.
void EditTitleLines(const Ui& ui, CommonDataSet& data);

// Relabels, and converts nothing. Without a loaded file it offers to store the choice instead.
void EditUnits(const Ui& ui, CommonDataSet& data);

}  // namespace vardune::fielddata
