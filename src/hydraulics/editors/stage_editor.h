// The stage-discharge worksheet for a study whose levels may have been modelled already.
#pragma once

#include "hydraulics/lib/stage_discharge.h"
#include "hydraulics/lib/wsl_table.h"
#include "toolkit/data/data_set.h"
#include "toolkit/ui/ui.h"

namespace vardune::hydraulics {

// A box that names every rating that could not be fitted anew and what became of it; none when
// there is nothing to name.
void TellRatings(const Ui& ui, const StudyRegression& regression);

// Saves edited stages and flows with new log-log ratings, and without the conveyance and backwater
// results that rested on the old ones. On failure the user has been told, and nothing changed.
bool SaveEditedStages(const Ui& ui, CommonDataSet& data, WslTable& table, const Study& edited);

// The worksheet, whose edits are saved so. Tells whether that happened.
bool EditStagesAndResetModels(Ui& ui, CommonDataSet& data, WslTable& table);

// The box that tells that the conveyance and backwater levels are gone.
void TellModelsReset(const Ui& ui);

// The same worksheet and save for a program that holds no WSL table: the study's WSL file is read
// when the edits are saved. The box above follows only where model results were erased.
void EditStagesOfStudy(Ui& ui, CommonDataSet& data);

// Bring the calculated flows up to date before a report. An SZF raised to its thalweg or a
// calculated flow changed is saved as an edit of the worksheet would be, with the same boxes: the
// first for a program that holds no WSL table, the second with the program's table.
void RecalcFlowsOfStudy(const Ui& ui, CommonDataSet& data);
void RecalcFlowsAndSaveStages(const Ui& ui, CommonDataSet& data, WslTable& table);

}  // namespace vardune::hydraulics
