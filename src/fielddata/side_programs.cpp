/*
 * Saves the study and passes control to another program, with a resume code in the handoff. Each
 * starter goes through its checks in order, and a step that fails or is declined returns to the
 * caller with the program still running. Once HandOver is reached there is no way back: it writes
 * the handoff and starts the executable without returning.
 */
#include "fielddata/side_programs.h"

#include "toolkit/data/derived_values.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/shell/leaving.h"
#include "toolkit/shell/no_conversion.h"
#include "toolkit/text/texts.h"
#include "toolkit/text/wrap.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/screen.h"

namespace vardune::fielddata {
namespace {

// Shown line by line without wrapping, so each string has to fit the screen width. The empty ones
// make the blank lines, the last of them parting this text from the paragraph that follows it.
constexpr std::string_view kOrderWarning[] = {
    "   This routine re-arranges, deletes or copies whole cross-sections of your",
    "data file. A cross-section that you copy goes into a buffer, from which you",
    "can insert it somewhere else.",
    "",
    "   Its changes *cannot* be undone.",
    "",
    "   The raw data in the .KWZ file and the imported deck data in the .KLT file",
    "move with their cross-sections, so the routine may need a large amount of disk",
    "space. DO NOT use it with data files located on a floppy disk!",
    "",
    "   It is *highly recommended* that you first make backup copies of your data",
    "files. For example, if your filename is RIVER1, the DOS command",
    "COPY RIVER1.* A: copies all of its files to the floppy disk in drive A:.",
    "",
};

bool FindSideProgram(const Ui& ui, std::string_view executable) {
  Notice missing = NotFoundNotice(executable,
                                  "   You must start from your VARDUNE directory and all VARDUNE "
                                  "files must be present. ");
  // Takes the beep out of the standard notice, leaving its text as built above.
  missing.Beep = {};
  return FindProgram(ui, executable, missing);
}

bool ConfirmOrderEditor(const Ui& ui) {
  const std::string rule = Repeat(kRuleCharacter, kScreenColumns);
  ClearScreen();
  ConsoleLine("INSERT/DELETE/COPY Cross-sections:", ui.Colors.AccentColor1);
  ConsoleLine(rule, ui.Colors.ShadowColor);
  for (const std::string_view line : kOrderWarning) ConsoleLine(line, ui.Colors.FieldColor);
  // Unlike the warning above, this text is wrapped here, so its length may change freely.
  ConsoleLines(WrapText("   " + std::string(kNoConversion), 79, 3), ui.Colors.FieldColor);
  ConsoleLine("", ui.Colors.FieldColor);
  ConsoleLine(rule, ui.Colors.ShadowColor);
  ConsoleWrite("Proceed to Insert/Delete/Copy Cross-section routine, <Y>es or <N>o? ",
               ui.Colors.AccentColor3);
  // Only a clear yes goes on; every other answer counts as a refusal.
  return GetYesNoKey() == Answer::kYes;
}

// The handoff must be written first, since nothing after StartProgram runs. The attribute holds
// only as long as StartProgram does not return.
[[noreturn]] void HandOver(const FieldData& app, std::string_view executable, ResumeCode code) {
  WriteHandoff(app.Ui, app.Data, {static_cast<int>(code)});
  StartProgram(app.Ui, executable, StandByText(executable));
}

}  // namespace

void StartCrossSectionHelper(FieldData& app) {
  constexpr std::string_view kExecutable = "VDKFXS.EXE";
  ClearStatusLines(app.Ui);
  // The order matters: each step is tried only if the one before succeeded. The save comes first,
  // so changes are already on disk even when the user then declines.
  if (SaveIfChanged(app.Ui, app.Data) && FindSideProgram(app.Ui, kExecutable) &&
      ConfirmOrderEditor(app.Ui)) {
    HandOver(app, kExecutable, ResumeCode::kSectionOrder);
  }
}

void Start3dViewer(FieldData& app, ResumeCode view) {
  constexpr std::string_view kExecutable = "VDK3D.EXE";
  ClearStatusLines(app.Ui);
  // Checked before the study is touched, so a missing program leaves the stages and the flag as
  // they were.
  if (!FindSideProgram(app.Ui, kExecutable)) return;
  // Goes on through all sections after a change is found, since the call itself does the syncing.
  // The save has to follow, or the viewer would be started without these changes on disk.
  for (CrossSectionRecord& section : app.Data.Study.Sections) {
    if (SyncWslAndStages(section)) app.Data.ChangedFlag = true;
  }
  if (SaveIfChanged(app.Ui, app.Data)) HandOver(app, kExecutable, view);
}

}  // namespace vardune::fielddata
