// Saving the job, and the questions that lead up to it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "habitat/habitat_app.h"

namespace vardune::habitat {

// Makes the job as it is now the one to which declining to save goes back.
void SnapshotJob(HabitatApp& app);

// The loaded study's defaults, without a job file. The library and the choice of its curve sets
// stay.
void ResetJobDefaults(HabitatApp& app);

// The full name for a job file; the user has agreed to overwrite one that exists.
std::optional<std::string> AskJobFileName(const HabitatApp& app);

// Makes `path` the job's file. On failure the user has been told, and nothing has changed.
bool SaveJobFile(HabitatApp& app, const std::string& path);

// Asks for a name and saves. False when the job was not saved.
bool SaveJobAs(HabitatApp& app);

// For changes that have no job file yet. False when the user wanted to save and it did not happen.
bool OfferJobSave(HabitatApp& app);

// For any unsaved changes, before they are dropped. False when a save failed.
bool OfferJobSaveBeforeClear(HabitatApp& app);

// For a screen that has changed app.Job: saves the changes or takes them back, as the user wishes.
// False when they are still unsaved and the user wants to go back to the screen.
bool AskSaveJobChanges(HabitatApp& app);

// Runs `edit`, which may change app.Job, then asks about its changes, or ones left unsaved before,
// and runs it again for as long as the user wants to go back to it.
void EditThenAskToSave(HabitatApp& app, const std::function<void()>& edit);

}  // namespace vardune::habitat
