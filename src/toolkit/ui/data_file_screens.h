// Loading, saving and dropping the data file, with their progress line and their messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/files.h"
#include "toolkit/data/data_set.h"
#include "toolkit/ui/ui.h"

namespace vardune {

// Blanks row 25 and writes the text there.
void ShowProgressLine(const Ui& ui, std::string_view text);

// The tone and the line that tell of a failed save or load; both wait for a key. The line names
// the file that was not saved; a save that failed for its name says so instead of blaming the disk.
void ShowSavingError(const Ui& ui, std::string_view path, ErrorCode error = ErrorCode::kNone);
void ShowLoadingError(const Ui& ui, std::string_view path);

// The full name of a data file picked from a directory; AskDataFile asks for the directory first.
std::optional<std::string> ChooseDataFile(const Ui& ui, std::string_view directory);
std::optional<std::string> AskDataFile(const Ui& ui, std::string_view path_title);

// Makes `path` the loaded file and its directory the data path, unless AdoptDataPath refuses it.
void AdoptDataFileName(Ui& ui, CommonDataSet& data, std::string_view path);

// Adopts the study and its names, or tells the user, changes nothing and returns false.
[[nodiscard]] bool LoadDataFile(Ui& ui, CommonDataSet& data, std::string_view path);

// Saves the whole study, together with the side files that must stay in step with it, and clears
// ChangedFlag. On failure the user has been told, every file is as it was, and ChangedFlag is set.
bool SaveDataFile(const Ui& ui, CommonDataSet& data, std::vector<FileChange> side_files = {});

// Saves `edited` and only then makes it the data set's study, which a failure leaves as it was.
bool SaveEditedStudy(const Ui& ui, CommonDataSet& data, const Study& edited,
                     std::vector<FileChange> side_files = {});

// True when nothing is left unsaved.
bool SaveIfChanged(const Ui& ui, CommonDataSet& data);

// False, after a message, for a study without calibration flows.
bool RequireCalibrationFlows(const Ui& ui, const HeaderRecord& header);

// Asks, and tells whether the file was dropped.
bool ClearFileFromMemory(const Ui& ui, CommonDataSet& data);

}  // namespace vardune
