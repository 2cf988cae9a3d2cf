// The way of every report: name it (overwrite, look, new name), write it, view it, print it.
//
//   ShowReportTitle(ui, "Calibrations Report");
//   RunReportDialog(ui, {.Naming = {"CALIB.TXT"}},
//                   [&](const std::string&) { return Report(data); });
//
// The defaults are the wording that most reports share; a report sets only what differs. One that
// takes another way calls the steps itself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/text/lines.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/field_editor.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/text_printing.h"
#include "toolkit/ui/ui.h"

namespace vardune {

struct ReportNaming {
  std::string DefaultName;               // "WSL.TXT", offered in the data path.
  std::string Label = " Report file: ";  // Before "C:\WSL.TXT already exists. ".
  std::string PathTitle = " SAVE Report file: ";
  // The second line of that box, which gives it its width. L is a choice where it holds "<L>".
  Notice Choices{"   <O>verwrite it, <L>ook at it, <N>ew filename, <ESC> abort   ", 6, 0, {100, 1}};
  // Behind the refused name.
  Notice Invalid{" is not a valid filename. Hit key.", 10, 0, {200, 1}};
  bool KeepsTypedName = false;    // The name field starts from the last name, not the default.
  bool EscInNameCancels = false;  // Instead of going back to the path.
  bool AlwaysAsks = false;        // Begins with the prompts, and returns to them after a look.
};

struct ReportReview {
  Notice Menu{" <1> View again,  <2> Print,  <ESC> Finished ", 8};  // Always as information.
  Notice PrintError{" Printing Error! ", 12};
  KeyCode ViewKey = '1';  // Letters in upper case.
  KeyCode PrintKey = '2';
  KeyCode OtherKey = key::kEsc;  // A choice of the caller's own, which also ends the review.
  bool ViewsFirst = true;        // Before the menu is shown.
  bool GoesOnAfterPrintError = false;
  FormFeed Feed = FormFeed::kYes;
};

struct ReportDialog {
  ReportNaming Naming;
  std::string SavingText = "Please wait, saving Report File: ";  // Before the file's name.
  int SavingRow = 3;
  Notice FileError{"Report file error!", 12};
  ReportReview Review;
};

// Makes the report that goes to `path`. It may ask questions first, and returns nothing to give up.
// A RunTimeError out of it is shown as the dialogue's FileError.
using ReportWriter = std::function<std::optional<Lines>(const std::string& path)>;

// All the steps below but the title. The caller redraws the screen afterwards.
void RunReportDialog(const Ui& ui, const ReportDialog& dialog, const ReportWriter& write);

// A clear screen with a title and a rule; the console goes on at row 3 in the field colour.
void ShowReportTitle(const Ui& ui, std::string_view title, int rule_length = kScreenColumns,
                     char rule = kRuleCharacter);

struct ReportFile {
  std::string Path;
  bool LookOnly = false;  // The user wants to see the file that is there.
};

// Nothing after Esc. It writes nothing.
std::optional<ReportFile> ChooseReportFile(const Ui& ui, const ReportNaming& naming);

// Whether `path` is the loaded study's data file, one of its side files or another file that the
// program holds loaded (Ui::LoadedFiles), by whatever name or case it is given; if so, a box tells
// the user so. Every prompt for a file to write asks it.
bool RefuseStudyFile(const Ui& ui, const std::string& path);

// The " Filename: " field beside the path prompt, alone.
FieldResult<std::string> EditReportName(const Ui& ui, std::string_view name);

// Shows the saving text and saves; false, after the FileError box, when the old file stays.
bool SaveReport(const Ui& ui, const ReportDialog& dialog, const std::string& path,
                const Lines& lines);

// The view and print menu. Returns Esc or the OtherKey. After a print, the menu says where the page
// went.
KeyCode ReviewReport(const Ui& ui, const std::string& path, const ReportReview& review = {});

// Waits for the printer, then prints the file and echoes it on a clear screen, and names the files
// that the job became. A missing file or Esc prints nothing (no files) and is no failure.
Result<PrintedFiles> PrintReportFile(std::string_view path, FormFeed feed = FormFeed::kYes);

}  // namespace vardune
