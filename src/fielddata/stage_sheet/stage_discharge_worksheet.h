// The stage-discharge worksheet: the stage and flow of every calibration set, and each
// cross-section's stage of zero flow (SZF).
#pragma once

#include <functional>

#include "toolkit/data/data_set.h"
#include "toolkit/ui/ui.h"

namespace vardune::fielddata {

// Saves a study whose stages, flows or SZFs changed, as a program that has more to save with them
// does: its ratings fitted anew, say. True when it saved.
using StageSave = std::function<bool(const Study& edited)>;

// Brings the calculated flows up to date, with a note on row 3, and raises every SZF below its
// thalweg to it. What that changes is saved through `save` where given, else as it stands. True
// when `save` saved.
bool RecalcAllFlows(const Ui& ui, CommonDataSet& data, const StageSave& save = {});

// True when it saved, on leaving or as it opened. A given flow of 0 takes the calculated flow as
// it opens, which by itself is no edit. Uses the program's field help 701 to 703.
// `save` takes the place of SaveEditedStudy for a program that has more to save with the edits. It
// also saves what RecalcAllFlows changed as the worksheet opened, even if it is then left without
// an edit.
bool StageDischargeWorksheet(Ui& ui, CommonDataSet& data, const StageSave& save = {});

}  // namespace vardune::fielddata
