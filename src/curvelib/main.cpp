// SOLVIGAN turns a text file of suitability curves into the library that PELDOR reads. It neither
// reads nor removes the suite's hand-off file, so the next program finds the study again.
#include "curvelib/lib/curve_text.h"
#include "platform/disk/files.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/shell/launcher.h"
#include "toolkit/shell/shell.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/prompts.h"
#include "toolkit/ui/screen.h"

namespace vardune::curvelib {
namespace {

// SplitLines cuts the text at the breaks typed here, so they are the breaks on the screen: 14
// lines, printed from row 5 down. The limits in the text are typed out, not taken from the
// constants that DecodeCurveText checks, so a changed limit must be changed here too.
constexpr std::string_view kInstructions =
    R"(   SOLVIGAN makes a .QMP curve library for PELDOR from a .CSV text file, as a
spreadsheet saves it. Each line of the file is one of these:

     Title,Curves from the snorkel survey     (at most two)
     Units,US                                 (or Metric)
     Set,01010300,Brown trout,Adult,Summer    (ID, species, stage, conditions)
     Velocity,0.5,1                           (value, suitability)
     Depth,1.2,0.8
     Attribute,SUBSTRATE,4,0.3                (name, value, suitability)

   Points belong to the Set above them. Values must ascend, and suitabilities
lie between 0 and 1. A library has up to 50 sets; a set has up to 100 points
for velocity, for depth and for each of two attributes. Lines that begin with
# are remarks.)";

// Builds the whole screen anew, which lets Run call it again to wipe prompts and notices.
void ShowInstructions(Ui& ui) {
  ResetTextScreen(ui);
  ShowTitleLine(ui);
  PrintCentered("SOLVIGAN - Suitability Curve Library", 2, ui.Colors.FieldColor);
  MoveCursor(5, 1);
  ConsoleLines(SplitLines(kInstructions), ui.Colors.FieldColor);
  ClearStatusLines(ui);
}

void Tell(const Ui& ui, const std::string& text) { ShowNotice(ui, {text, 9, 64, {100, 2}}); }

// Tells whether the library was written.
bool ConvertFile(const Ui& ui, const std::string& path) {
  const Result<std::string> bytes = ReadFile(path);
  if (!bytes) {
    ShowLoadingError(ui, path);
    return false;
  }
  // The text is decoded in full before a target is named or opened, so an error in any line leaves
  // an existing library as it was.
  const auto library = DecodeCurveText(*bytes);
  if (!library) {
    Tell(ui, "   " + path + ", line" + NumberText(library.Error().LineNumber) + ":" + kLineBreak +
                 "   " + library.Error().Message + kLineBreak + "   Nothing was saved. Hit key...");
    return false;
  }
  // The library goes beside the text file, under the same base name.
  const std::string target = WithExtension(path, habitat::kCurveLibraryExtension);
  const Notice overwrite{"   " + target + " already exists, overwrite it, <Y>es or <N>o?", 9, 64};
  // The question is put only when the target exists. Any answer but Yes keeps the old file and
  // counts as not written.
  if (FileExists(target) && AskNotice(ui, overwrite) != Answer::kYes) return false;
  if (!habitat::WriteCurveLibrary(target, *library)) {
    Tell(ui, "   ERROR saving " + target + ". Curve library NOT saved. Hit key...");
    return false;
  }
  MessageBox("   " + target + " has been saved with" + NumberText(library->CurveSetCount()) +
                 " Curve Set(s). Load it from the File Menu of PELDOR. Hit key...",
             9, 64, InfoColors(ui));
  return true;
}

// False stands for a cancelled prompt as well as for a failed conversion; Run treats both alike.
bool ConvertChosenFile(const Ui& ui) {
  const auto directory = EditDataPath(ui, " Loading .CSV file of curve points: ");
  if (!directory) return false;
  const auto name = PickFile(ui, " Choose curve text file to CONVERT:", *directory, "*.CSV");
  // The two parts are joined as they are, so the directory must already end in its separator.
  return name && ConvertFile(ui, *directory + *name);
}

// The loop has no exit of its own: the program ends through LeaveSuite or from the launcher bar.
[[noreturn]] void Run(Ui& ui) {
  while (true) {
    ShowInstructions(ui);
    FastPrint("<C> Convert a .CSV file    <ESC> VARDUNE pathway    <Q> Quit to DOS", 24, 2,
              ui.Colors.StatusLineColor);
    HideCursor();
    const KeyCode choice = ReadKeyFromSet("CQ");
    if (choice == 'Q') LeaveSuite(ui);
    // After a failed or cancelled conversion the menu starts over. A successful one goes on to the
    // launcher bar, as does a key other than C and Q.
    if (choice == 'C' && !ConvertChosenFile(ui)) continue;
    ShowInstructions(ui);
    LauncherBar(ui);
  }
}

}  // namespace
}  // namespace vardune::curvelib

int main() {
  using namespace vardune;
  // Run holds this object by reference, so it has to live in main until the program ends.
  Ui ui;
  RunProgram(
      ui, {Program::kSolvigan, "SOLVIGAN.EXE"}, [](const SuiteConfig&) {},
      [&ui] { curvelib::Run(ui); });
}
