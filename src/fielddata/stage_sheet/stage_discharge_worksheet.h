// The stage-discharge worksheet: the stage and flow of every calibration set, and each
// cross-section's stage of zero flow (SZF).
#pragma once

#include <functional>

#include "toolkit/data/data_set.h"
#include "toolkit/ui/ui.h"

namespace vardune::fielddata {

// Brings the calculated flows up to date, with a note on row 3, and saves what has changed.
void RecalcAllFlows(const Ui& ui, CommonDataSet& data);

// True when it saved edits on leaving. A given flow of 0 takes the calculated flow as it opens,
// which by itself is no edit. Uses the program's field help 701 to 703.
// `save` takes the place of SaveEditedStudy for a program that has more to save with the edits.
// It also saves what the opening changed (an SZF raised to the thalweg, calculated flows brought
// up to date), and the worksheet then tells true even if it is left without edits.
bool StageDischargeWorksheet(Ui& ui, CommonDataSet& data,
                             const std::function<bool(const Study& edited)>& save = {});

}  // namespace vardune::fielddata
