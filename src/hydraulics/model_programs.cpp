/*
 * Leaves this program for a model or plot program and picks the study up again on return. Each
 * Start function checks that the study has what the other program needs, then goes through
 * StartModelProgram, which saves the study and writes a handoff with the menu position. On the
 * next start, TakeOverStudy reads that handoff, reloads the study and its levels, and returns the
 * position to the menu loop. Because the study travels through disk, saving has to come before the
 * handoff.
 */
#include "hydraulics/model_programs.h"

#include <algorithm>

#include "hydraulics/editors/level_saving.h"
#include "hydraulics/lib/readiness.h"
#include "hydraulics/lib/wsl_file.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/shell/handoff.h"
#include "toolkit/shell/leaving.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/screen.h"

namespace vardune::hydraulics {
namespace {

// Where these programs stand in the menus.
constexpr int kWslMenu = 2;
constexpr int kPlotMenu = 4;
// Menus count from 0 and entries from 1, so {2, 1, 1} is the WSLs menu, its first entry, and the
// first line of that submenu. The numbers must follow BuildMenus and WslMenu.
constexpr MenuPosition kRegressionEntry{kWslMenu, 1, 1};
constexpr MenuPosition kConveyanceEntry{kWslMenu, 1, 2};
constexpr MenuPosition kBackwaterEntry{kWslMenu, 1, 3};

void StartModelProgram(Morlex& app, std::string_view executable, MenuPosition entry) {
  ClearStatusLines(app.Ui);
  // A failed save ends the attempt here, because the other program would work from the old file on
  // disk.
  if (!SaveIfChanged(app.Ui, app.Data)) return;
  // Three numbers are written even for an entry without a submenu; TakeOverStudy knows its own
  // handoff by that length.
  WriteHandoff(app.Ui, app.Data, {entry.Menu, entry.Item, entry.SubItem});
  if (FindProgram(app.Ui, executable, NotFoundNotice(executable, kStartFromDirectory))) {
    StartProgram(app.Ui, executable, StandByText(executable));
  }
}

// Gives one notice at most: the caller's when there are no flows, or that of RequireSections when
// there are flows but no cross-sections.
bool HasFlows(const Morlex& app, const Notice& otherwise) {
  if (app.Data.Study.Header.CalibrationFlowCount > 0) return RequireSections(app);
  ShowNotice(app.Ui, otherwise);
  return false;
}

// Missing flows or cross-sections stop the start outright, whereas the warnings that follow leave
// the choice to the user: any key but <ESC> goes on.
bool CheckBackwaterReadiness(const Morlex& app) {
  ClearScreen();
  ConsoleLine("Checking readiness for Step-Backwater Calibrations:", app.Ui.Colors.FieldColor);
  if (!HasFlows(app, {"   You have no Calibration Flows. You must set flows before calibrating the "
                      "Step-Backwater Model.",
                      6, 60})) {
    return false;
  }
  const std::string warnings = BackwaterWarnings(app.Data.Study);
  if (warnings.empty()) return true;
  const std::string text = warnings + kLineBreak +
                           "   Hit key to continue to Step-Backwater program or <ESC> to cancel...";
  return ShowNotice(app.Ui, {text, 6, 60}) != key::kEsc;
}

}  // namespace

void StartRegression(Morlex& app) {
  Study& study = app.Data.Study;
  // The recount can alter the section records. Marking the study as changed makes SaveIfChanged
  // write the new counts before the regression program reads the file.
  if (RecountCalibrationSets(study)) app.Data.ChangedFlag = true;
  // One cross-section with two sets is enough; the others may have fewer.
  if (std::ranges::any_of(study.Sections, [](const auto& each) { return each.CalSetCount > 1; })) {
    StartModelProgram(app, "VDKREG.EXE", kRegressionEntry);
    return;
  }
  ShowNotice(app.Ui, {"   There are NO cross-sections with 2 or more Calibration Stage/Discharge "
                      "pairs. Regression coefficients cannot be calculated.",
                      9, 60, Tone{100, 2}});
}

void StartConveyance(Morlex& app) {
  if (HasFlows(app, {"   You don't have any Calibration Flows to process WSLs and regression "
                     "coefficients. Use Edit Calibration Flows.",
                     6, 60})) {
    StartModelProgram(app, "VDKMSQ.EXE", kConveyanceEntry);
  }
}

void StartBackwater(Morlex& app) {
  if (CheckBackwaterReadiness(app)) StartModelProgram(app, "VDKWSP.EXE", kBackwaterEntry);
}

void StartPlot(Morlex& app, int plot_item) {
  if (HasFlows(app, {"Set Calibration Flows in Edit Menu first."})) {
    StartModelProgram(app, "VDKPLT.EXE", {kPlotMenu, plot_item});
  }
}

// Returning from the conveyance program, the handoff holds {2, 1, 2}: three numbers, the first not
// 0, so that entry is given back. A handoff that cannot be read counts as empty and gives no
// position. If the study itself cannot be taken over, the table is left as it was.
std::optional<MenuPosition> TakeOverStudy(Morlex& app) {
  // The menu opens again even when the study has gone, so the position is read apart from it.
  const SuiteHandoff handoff = LoadSuiteHandoff().ValueOr({});
  // A single number is TANBRIK's resume code.
  const bool returning = handoff.Position.size() == 3 && handoff.Position[0] != 0;
  if (ReadHandOff(app.Ui, app.Data, {{"Cannot find ", "  Hit key..."}})) {
    // Back from a model program, a level file that was not used has been told of here and there.
    app.Table =
        returning ? ReadWslFile(app.Data).Table : ReadWslFileAndTell(app.Ui, app.Data).Table;
  }
  if (!returning) return std::nullopt;
  return MenuPosition{handoff.Position[0], handoff.Position[1], handoff.Position[2]};
}

}  // namespace vardune::hydraulics
