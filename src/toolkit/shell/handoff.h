// Taking over the study that the previous program had loaded.
#pragma once

#include <optional>
#include <string>

#include "toolkit/data/data_set.h"
#include "toolkit/data/handoff_file.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/ui.h"

namespace vardune {

// What stands before and behind the name of a data file that is gone. No `Before`, no box.
struct CannotFindTexts {
  std::string Before = "Cannot find ";
  std::string Behind;
};

void ShowCannotFind(const Ui& ui, const CannotFindTexts& texts, const std::string& path);

// The tone and the text on row 23 with which a program tells of a hand-off that it cannot use.
// Waits for a key.
void ShowDataFileError(const Ui& ui, std::string_view text);

struct HandoffTexts {
  CannotFindTexts CannotFind;
  std::string Error;  // For ShowDataFileError; empty for none.
};

// For a main program: reads and removes the hand-off file and loads the study that it names.
// Returns the hand-off when that study is now loaded. A hand-off that names no study gives only its
// data path, when that is a directory.
std::optional<SuiteHandoff> ReadHandOff(Ui& ui, CommonDataSet& data, const HandoffTexts& texts);

}  // namespace vardune
