/*
 * Lets the user pick another main program from a bar, hands the loaded study over by way of a
 * file, and starts that program. LauncherBar draws the prompts, ChooseProgram runs the key loop
 * and DrawBar repaints after each key. Hand-off files carry the state between programs, so they
 * are removed or written before the start. LeaveSuite clears them all and ends the program.
 */
#include "toolkit/shell/launcher.h"

#include <algorithm>
#include <array>

#include "platform/process.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/shell/leaving.h"
#include "toolkit/shell/no_conversion.h"
#include "toolkit/text/run_time_error.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/screen.h"

namespace vardune {
namespace {

// The maintainers answer for a program of the suite that is missing.
constexpr std::string_view kMaintainers = "The maintainers, by way of the README of VARDUNE";

struct MainProgram {
  Program Which;
  std::string_view Name;
  std::string_view Description;
};

// The order here is the order on the bar. Six slots of 13 columns, from column 2 on, end at column
// 79, so a seventh would not fit.
constexpr std::array kMainPrograms = {
    MainProgram{Program::kTrambel, "TRAMBEL", kNoConversionInShort},
    MainProgram{Program::kTanbrik, "TANBRIK",
                "Field data (bottom profile X/Y/Vel/Attribute) entry"},
    MainProgram{Program::kMorlex, "MORLEX",
                "Hydraulic Model calibrations and calculation of WSLs and Vels"},
    MainProgram{Program::kSolvigan, "SOLVIGAN", "Criteria (suitability) curve data library"},
    MainProgram{Program::kPeldor, "PELDOR", "Weighted Usable Area Habitat simulations"},
    MainProgram{Program::kQuental, "QUENTAL", "Time Series evaluations"},
};

void DrawBar(const Ui& ui, int highlighted) {
  constexpr int kSlotWidth = 13;
  ClearRow(2, ui.Colors.LauncherBarColor);
  for (int index = 0; index < Count(kMainPrograms); ++index) {
    FastPrint(kMainPrograms[index].Name, 2, kSlotWidth * index + 5, ui.Colors.LauncherBarColor);
  }
  const int left = kSlotWidth * highlighted + 2;
  // Recolours the slot after the names are written, keeping its characters. Index 2 covers columns
  // 28 to 40, with the name starting at 31.
  SetRectAttribute({2, left, 2, left + kSlotWidth - 1}, ui.Colors.BoxTextColor);
  // The padding wipes out what is left of a longer description shown before.
  FastPrint(PadRight(" " + std::string(kMainPrograms[highlighted].Description), kScreenColumns), 3,
            1, ui.Colors.BoxFrameColor);
}

// Null after Esc.
const MainProgram* ChooseProgram(const Ui& ui) {
  constexpr int kCount = Count(kMainPrograms);
  const auto* running = std::ranges::find(kMainPrograms, ui.Owner, &MainProgram::Which);
  // A running program that is not in the list gives the end position, 6, which the remainder turns
  // into 0, the first entry.
  int index = static_cast<int>(running - kMainPrograms.begin()) % kCount;
  while (true) {
    DrawBar(ui, index);
    const KeyCode pressed = ReadKeyCode();
    if (pressed == key::kEsc) return nullptr;
    if (pressed == key::kEnter) return &kMainPrograms[index];
    if (pressed == key::kRight) index = (index + 1) % kCount;
    // Adding the count first keeps the index from going negative: from 0, (0 + 6 - 1) % 6 = 5, the
    // last entry.
    if (pressed == key::kLeft) index = (index + kCount - 1) % kCount;
  }
}

Notice MissingProgramNotice(const Ui& ui, const MainProgram& program) {
  const int width = ui.Owner == Program::kQuental ? 60 : 56;
  // This program gets a text of its own in place of the general advice on missing files.
  if (program.Which == Program::kTrambel) {
    return {
        .Text = NoConversionProgramText(), .Row = 8, .Width = width, .Style = NoticeStyle::kInfo};
  }
  return {.Text = std::string(program.Name) + ".EXE not found!" + kLineBreak +
                  "   You must start from your VARDUNE directory and all files must be present." +
                  kLineBreak + "   For more information on obtaining the program, contact:" +
                  kLineBreak + "   " + std::string(kMaintainers) + kLineBreak,
          .Row = 8,
          .Width = width,
          .Style = NoticeStyle::kInfo};
}

}  // namespace

void LauncherBar(const Ui& ui, const std::optional<SuiteHandoff>& handoff) {
  HideCursor();
  ClearStatusLines(ui);
  FastPrint("Use Left/Right arrows to highlight VARDUNE module to run, then hit <ENTER>", 24, 1,
            ui.Colors.StatusLineColor);
  FastPrint("Or hit <ESC> to cancel and return to current program.", 25, 1,
            ui.Colors.StatusLineColor);
  // Happens before the choice, so this file is gone even when the user cancels.
  RemoveHandoffs({kHabitatHandoff});

  const MainProgram* chosen = ChooseProgram(ui);
  // Choosing the running program counts as cancelling. The bar stays on the screen and the cursor
  // stays hidden, so redrawing is up to the caller.
  if (chosen == nullptr || chosen->Which == ui.Owner) return;
  // The criteria hand-off survives just on the way to SOLVIGAN.
  if (chosen->Which != Program::kSolvigan) RemoveHandoffs({kCriteriaHandoff});
  // Must be written before the start, because the next program looks for the file when it takes
  // over.
  if (handoff) OrRaise(SaveSuiteHandoff(*handoff));
  const std::string executable = std::string(chosen->Name) + ".EXE";
  if (FindProgram(ui, executable, MissingProgramNotice(ui, *chosen))) {
    StartProgram(ui, executable, "Loading " + executable);
  }
}

void LauncherBar(const Ui& ui, const CommonDataSet& data) {
  std::optional<SuiteHandoff> handoff;
  // Passes on the name of the data file, not the study in memory, so changes have to be saved
  // beforehand; ExitMenu does that with AfterSaving.
  if (data.FileLoaded()) handoff = {ui.DataPath, data.BaseName, data.DataFileName};
  LauncherBar(ui, handoff);
}

void LeaveSuite(const Ui& ui) {
  // A suite hand-off left behind would make ReadHandOff load this study at the next start.
  RemoveHandoffs({kHabitatHandoff, kSuiteHandoff, kCriteriaHandoff});
  ShowClosingBanner(ui, 26);
  ConsoleLine("   VARDUNE is made and kept up by its maintainers.", ui.Colors.FieldColor);
  ConsoleLine("   See the README for the guide and for how to report a fault.",
              ui.Colors.AccentColor1);
  ConsoleLine(Repeat(kRuleCharacter, kScreenColumns), ui.Colors.ShadowColor);
  EndProgram();
}

}  // namespace vardune
