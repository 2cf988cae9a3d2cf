// What the three model programs have in common: MORLEX hands them a study, and takes back what
// they save in the data file and the WSL file.
#pragma once

#include <string>

#include "hydraulics/lib/wsl_table.h"
#include "toolkit/data/data_set.h"
#include "toolkit/shell/side_program.h"
#include "toolkit/ui/ui.h"

namespace vardune::models {

struct ModelApp {
  vardune::Ui Ui;
  CommonDataSet Data;
  hydraulics::WslTable Levels;
};

// The texts that all three share.
SideProgram ModelProgram(Program owner, std::string no_handoff, std::string behind_missing_file);

// Completes a study that has just been loaded: its sections' extremes, and its levels. A WSL file
// that is there but cannot be read ends the program, because a run would replace it.
void LoadLevels(ModelApp& app, const SideProgram& program);

// Asks whether to go on fitting the other cross-sections.
bool GoOnAfterFitFailure(const Ui& ui, int section_number, const std::string& reason);

// For the end of a run that Esc stopped. Waits for a key.
void ShowRunCancelled();

}  // namespace vardune::models
