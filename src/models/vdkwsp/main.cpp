// VDKWSP: step-backwater water-surface profiles.

#include "hydraulics/reach_sheet/reach_worksheet.h"
#include "models/common/model_app.h"
#include "models/lib/backwater.h"
#include "models/vdkwsp/calculate_wsls.h"
#include "models/vdkwsp/calibration_flows.h"
#include "models/vdkwsp/help.h"
#include "models/vdkwsp/manning_worksheet.h"
#include "models/vdkwsp/profile_plots.h"
#include "models/vdkwsp/report_files.h"
#include "models/vdkwsp/start_levels_worksheet.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/shell/menu_bar.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/viewer.h"

namespace vardune::models::vdkwsp {
namespace {

SideProgram Vdkwsp() {
  SideProgram program =
      ModelProgram(Program::kVdkwsp,
                   "   VDKWSP is the Step-backwater processing module of VARDUNE. You must start "
                   "it from the MORLEX program. Hit any key to return to DOS...",
                   "  Hit any key...");
  program.Texts.Name = "VDKWSP";
  program.BannerIndent = 25;
  program.GoesOnWithoutDataFile = true;
  return program;
}

// The Ui gets its study and help callbacks before anything is loaded, so they are in place for
// whatever the loading shows. The header is looked at last, because the values tested below come
// from the loaded study.
void StartUp(ModelApp& app, const SideProgram& program) {
  // The Ui keeps the address of app.Data, so the app must stay where it is while the program runs;
  // Run holds it as a local for that whole time.
  app.Ui.LoadedStudy = &app.Data;
  app.Ui.ShowFieldHelp = [&ui = app.Ui](int topic) { return ShowFieldHelp(ui, topic); };
  app.Ui.ShowGraphHelp = ShowGraphHelp;
  LoadHandedOverStudy(app.Ui, app.Data, program);
  LoadLevels(app, program);
  Study& study = app.Data.Study;
  // Zero means that no method was set. Only then is the default put in, so a method stored with
  // the study is kept.
  if (study.Header.FrictionLossMethod == 0) {
    study.Header.FrictionLossMethod = static_cast<int>(FrictionAverage::kHarmonicOrArithmetic);
  }
  // The Manning worksheet uses StartXs - 1 as an index, so a StartXs left at 0 would read ahead of
  // the first level.
  if (!HasBackwaterRange(study)) UseWholeReach(study);
}

std::vector<Menu> BuildMenus(ModelApp& app, const SideProgram& program) {
  // The action keeps its own copy of the screen function but only a reference to the app, since it
  // is called long after BuildMenus has returned.
  const auto run = [&app](auto screen) { return [&app, screen] { screen(app); }; };
  const auto leave = [&app, &program](void (*way)(const Ui&, const SideProgram&)) {
    return AfterSaving(app.Ui, app.Data, [&app, &program, way] { way(app.Ui, program); });
  };
  return {
      {"Calibrate",
       {{"Edit Calibration Flows", run(EditCalibrationFlows)},
        {"Dist/Weight/Slope", [&app] { hydraulics::EditReachInformation(app.Ui, app.Data); }},
        {"Manning/WSL worksheet", run(EditManningWorksheet)},
        {"Start Levels/Roughness Modifiers", run(EditStartLevelsWorksheet)}}},
      {"Simulate ",
       {{"Calculate WSLs", run(CalculateBackwaterWsls)},
        {"Table of WSLs", run(WriteWslTable)},
        {"Graph (long profile) WSLs", run(PlotLongProfile)}}},
      {"Help     ", {{"Step-Backwater Help", [&app] { ShowHelpFile(app.Ui, "VDKWSP.HLP"); }}}},
      {"Misc     ", {{"View any ASCII text file", [&app] { ViewTextFileDialog(app.Ui); }}}},
      {"eXit",
       {{"Return to MORLEX", leave(ReturnToParent), 8},
        kSeparator,
        {"Quit to DOS", leave(QuitToDos)}}},
  };
}

// RunProgram has to end the process itself: returning from a function marked noreturn is undefined
// behaviour.
[[noreturn]] void Run() {
  ModelApp app;
  const SideProgram program = Vdkwsp();
  // The menus are built before a study is loaded. That works because the entries hold references
  // to app and program, declared above so as to outlive the bar, and read them only when chosen.
  const MenuBar bar{
      .Title = "VDKWSP - Step-Backwater Calibration Module",
      .Menus = BuildMenus(app, program),
      .Keys = {.AltPIsHelp = true, .ArrowsWrap = true},
      .DrawPanel = [&] { DrawStudyPanel(app.Ui, app.Data, {.Rule = false, .PathColumn = 2}); },
      .AfterAction = [&] { SaveIfChanged(app.Ui, app.Data); }};
  RunProgram(
      app.Ui, program.Texts, [&](const SuiteConfig&) { StartUp(app, program); },
      [&] { MenuLoop(app.Ui, bar); });
}

}  // namespace
}  // namespace vardune::models::vdkwsp

int main() { vardune::models::vdkwsp::Run(); }
