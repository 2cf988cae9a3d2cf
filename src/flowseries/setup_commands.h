// The File menu: loading, saving and dropping the set-up.
#pragma once

#include <string>

#include "flowseries/time_series.h"

namespace vardune::flowseries {

enum class UseCurrentName { kNo, kYes };

// False when the user cancelled the naming or the save failed; names and flags are then as before.
bool SaveSetupFile(TimeSeries& app, UseCurrentName use_current = UseCurrentName::kNo);

// Adopts the set-up and its name, or tells the user, changes nothing and returns false.
bool LoadSetupFile(TimeSeries& app, const std::string& path);

void OpenSetupCommand(TimeSeries& app);
void NewSetupCommand(TimeSeries& app);

// Before the program ends or hands over: offers to save changes. False stays in the program.
bool SaveBeforeLeaving(TimeSeries& app);

}  // namespace vardune::flowseries
