// The screens on which the five current meters are shown, edited and exchanged.
#pragma once

#include "fielddata/lib/meter_file.h"
#include "toolkit/data/data_set.h"
#include "toolkit/ui/ui.h"

namespace vardune::fielddata {

// The framed list of the meters, 37 by 8, from its top left corner. It is left on the screen.
void MeterPickList(const Ui& ui, const MeterTable& meters, int row, int column);

// Edits names and formulas, then offers to save them. A file that was written becomes the header's
// meter file.
void EditMeterFormulas(const Ui& ui, HeaderRecord& header, MeterTable& meters);

// Lets the user keep the meters, edit them, or load another file.
void ChooseMeters(const Ui& ui, CommonDataSet& data, MeterTable& meters);

}  // namespace vardune::fielddata
