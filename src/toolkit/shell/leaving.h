// The ways out of a program: to another one, or to DOS.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/data/data_set.h"
#include "toolkit/data/handoff_file.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/ui.h"

namespace vardune {

// Endings of the box that tells of a missing program.
constexpr std::string_view kStartFromDirectory = "You must start from your VARDUNE directory.";
constexpr std::string_view kAllFilesPresent =
    "You must start from your VARDUNE directory and all VARDUNE files must be present.";
constexpr std::string_view kAllFilesPresentHitKey =
    "You must start from your VARDUNE directory and all VARDUNE files must be present. "
    "Hit any key...";

// The usual box: a tone, "NAME.EXE not found!", and `advice` on a line of its own.
Notice NotFoundNotice(std::string_view executable, std::string_view advice);

// Whether the program is there; shows the notice if not.
bool FindProgram(const Ui& ui, std::string_view executable, const Notice& missing);

// "Running NAME.EXE  Please stand by..."
std::string StandByText(std::string_view executable);

// Clears the screen, shows the text and starts the program in place of this one. A failure is a
// run-time error.
[[noreturn]] void StartProgram(const Ui& ui, std::string_view executable, std::string_view text);

// Names the loaded file, and where to resume, for the next program; nothing without a loaded file.
// A failure is a run-time error, so that the hand-over does not take place.
void WriteHandoff(const Ui& ui, const CommonDataSet& data, std::vector<int> position = {});

void RemoveHandoffs(const std::vector<std::string_view>& handoffs);

// A blank text screen with the colours and the cursor that DOS had.
void RestorePlainScreen();

// The thanks between two rules, `indent` blanks from the left.
void ShowClosingBanner(const Ui& ui, int indent);

// Removes the hand-off files, shows the banner and ends.
[[noreturn]] void QuitToDos(const Ui& ui, int banner_indent,
                            const std::vector<std::string_view>& handoffs = {kSuiteHandoff});

}  // namespace vardune
