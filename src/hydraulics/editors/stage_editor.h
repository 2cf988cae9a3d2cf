// The stage-discharge worksheet for a study whose levels may have been modelled already.
#pragma once

#include "hydraulics/lib/wsl_table.h"
#include "toolkit/data/data_set.h"
#include "toolkit/ui/ui.h"

namespace vardune::hydraulics {

// Edits are saved with new log-log ratings, and without the conveyance and backwater results that
// rested on the old stages. Tells whether that happened.
bool EditStagesAndResetModels(Ui& ui, CommonDataSet& data, WslTable& table);

}  // namespace vardune::hydraulics
