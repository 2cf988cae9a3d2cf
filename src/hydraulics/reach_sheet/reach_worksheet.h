// The reach worksheet: the distance, weight, percentage and energy slope of every cross-section.
#pragma once

#include "toolkit/data/data_set.h"
#include "toolkit/ui/ui.h"

namespace vardune::hydraulics {

// Confirmed edits go into the study and set ChangedFlag; saving them is left to the caller. Uses
// the program's field help 901 to 904 and its graph help 2929.
void EditReachInformation(Ui& ui, CommonDataSet& data);

}  // namespace vardune::hydraulics
