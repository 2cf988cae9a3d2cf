// Saving a study together with its water-surface levels.
#pragma once

#include "hydraulics/lib/wsl_file.h"
#include "hydraulics/lib/wsl_table.h"
#include "toolkit/data/data_set.h"
#include "toolkit/ui/ui.h"

namespace vardune::hydraulics {

// A working copy of both.
struct EditedLevels {
  vardune::Study Study;
  WslTable Table;
};

// Saves the data file and the WSL file, and only then adopts `edited`. On failure the user has
// been told, and both files, `data` and `table` are as they were.
bool SaveEditedLevels(const Ui& ui, CommonDataSet& data, WslTable& table,
                      const EditedLevels& edited);

void ShowWslSavingError(const Ui& ui, const CommonDataSet& data);

// Reads the WSL file of a study just loaded, and tells the user when it could not be used.
WslReading ReadWslFileAndTell(const Ui& ui, const CommonDataSet& data);

}  // namespace vardune::hydraulics
