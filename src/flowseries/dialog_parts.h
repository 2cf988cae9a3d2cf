// Pieces of screen and of wording that several of QUENTAL's commands share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "flowseries/time_series.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/report_dialog.h"

namespace vardune::flowseries {

// The first lines of the boxes that say what a command lacks.
inline const std::string kNoStreamflow = "   You haven't set up your Streamflow data table.\xFE";
inline const std::string kNoWuas = "   You don't have WUAs or Species Criteria information.\xFE";
inline const std::string kEnterStreamflow =
    "   You must import one or enter the data. Use the Gage Menu.";

// The box that says how to go on without something; true for Yes.
bool ContinueAnyway(const Ui& ui, const std::string& text);
bool ContinueWithoutReleases(const Ui& ui);

// `without` is the word as the box spells it.
bool ContinueWithoutDiversion(const Ui& ui, std::string_view without = "without");

// True for Yes.
bool Confirm(const Ui& ui, const std::string& question, int row = 7);

// A box that comes back until Esc or one of `keys` is pressed; letters come in upper case.
KeyCode AskChoice(const Ui& ui, const Notice& box, std::string_view keys);

// A cleared screen with a white title, a rule and lines of explanation. The console goes on below.
void ShowIntroduction(const Ui& ui, std::string_view title, const Lines& explanation = {});

// A field behind its prompt; none after Esc.
std::optional<int> AskWholeNumber(const Ui& ui, std::string_view prompt, int row, int digits,
                                  int value);

enum class AskMask { kNo, kYes };

// The path prompt, perhaps the mask prompt, and the file list. Returns the file's full name.
std::optional<std::string> ChooseImportFile(const Ui& ui, ImportPlace& place,
                                            std::string_view path_title,
                                            std::string_view list_title,
                                            AskMask ask_mask = AskMask::kYes);

// The report dialogue as QUENTAL words it.
ReportDialog QuentalReportDialog(std::string default_name, std::string path_title);
Notice PrintingError();

}  // namespace vardune::flowseries
