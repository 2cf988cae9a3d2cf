/*
 * Builds the menu bar and binds its entries to commands that work on one shared TimeSeries. On
 * wraps a command that needs only the TimeSeries; an entry that must pass more has a lambda of its
 * own. The ways out to another program or to DOS first go through SaveBeforeLeaving, and nothing
 * is started or left when it returns false. Because the callbacks hold the TimeSeries by
 * reference, it must outlive the menu bar.
 */
#include "flowseries/menus.h"

#include "flowseries/graph_commands.h"
#include "flowseries/lib/overlay_handoff.h"
#include "flowseries/options.h"
#include "flowseries/process_command.h"
#include "flowseries/setup_commands.h"
#include "flowseries/status_panel.h"
#include "flowseries/streamflow_commands.h"
#include "flowseries/streamflow_worksheet.h"
#include "flowseries/wua_commands.h"
#include "flowseries/wua_worksheet.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/shell/configuration.h"
#include "toolkit/shell/launcher.h"
#include "toolkit/shell/leaving.h"
#include "toolkit/text/run_time_error.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/viewer.h"

namespace vardune::flowseries {
namespace {

// The lambda holds `app` by reference and the command by copy. What the command returns, if
// anything, is dropped.
MenuAction On(TimeSeries& app, auto command) {
  return [&app, command] { command(app); };
}

void ViewAnyFile(TimeSeries& app) {
  ClearStatusLines(app.Ui);
  ViewTextFileDialog(app.Ui);
}

void StartOverlayProgram(TimeSeries& app) {
  const std::string executable = "DRELLO.EXE";
  const Notice missing = NotFoundNotice(executable, kStartFromDirectory);
  ClearStatusLines(app.Ui);
  // The program is looked for first: when it is not found, the || returns without running
  // SaveBeforeLeaving for a start that cannot happen.
  if (!FindProgram(app.Ui, executable, missing) || !SaveBeforeLeaving(app)) return;
  // Written only once SaveBeforeLeaving has agreed and just before the start, so that staying in
  // the menu puts no handoff on the disk. ResumeAfterOverlay reads it on the way back; without a
  // set-up name there is nothing to resume.
  if (!app.SetupFileName.empty())
    OrRaise(WriteOverlayHandoff({app.SetupFileName, app.Ui.DataPath}));
  StartProgram(app.Ui, executable, "Running " + executable);
}

void ChangeDataPath(TimeSeries& app) {
  // This must be a copy: a reference would follow the member through SetDataPath, the comparison
  // below would find no difference, and the new path would not reach the configuration.
  const std::string before = app.Ui.DataPath;
  SetDataPath(app.Ui, "Set DATA PATH:");
  if (app.Ui.DataPath != before) WriteConfig(app.Ui);
}

Menu FileMenu(TimeSeries& app) {
  // The [&] lambda for saving captures `app`, itself a reference, so it still reaches the
  // TimeSeries after FileMenu has returned.
  return {"File   ",
          {{"Load existing Time Series (.YLK) file", On(app, OpenSetupCommand)},
           {"Save current setup to .YLK file", [&] { SaveSetupFile(app); }},
           {"Clear (reset) current setup", On(app, NewSetupCommand)},
           kSeparator,
           {"View any ASCII text file", On(app, ViewAnyFile)}}};
}

Menu GageMenu(TimeSeries& app) {
  return {"Gage   ",
          {{"Streamflow Data worksheet", On(app, EditStreamflowWorksheet)},
           SubMenu("Import ASCII Flow Data file",
                   {{"USGS daily by month by year file", On(app, ImportUsgsFlows)},
                    {"Simple ASCII matrix table file", On(app, ImportAsciiMatrix)}}),
           {"Clear (reset) Streamflow Data", On(app, ClearStreamflowData)},
           {"Report Flow Data", On(app, ReportStreamflowData)},
           {"Graph Flow Data", On(app, GraphStreamflowData)}}};
}

Menu WuaMenu(TimeSeries& app) {
  return {"WUA    ",
          {SubMenu("Import WUA data", {{"PELDOR WUA (.ZEP) file", On(app, LoadZepDialog)},
                                       {"PHABSIM ZHAQF ASCII file", On(app, LoadZhaqfDialog)}}),
           {"Enter/Edit Flow/WUA data", On(app, EditFlowWuaTable)},
           {"Clear (reset) WUA data", On(app, EraseCurveSetData)},
           {"Report WUA data", On(app, ReportZepInfo)},
           {"Graph WUA vs. Flows", On(app, GraphDischargeVsWua)}}};
}

Menu OptionsMenu(TimeSeries& app) {
  return {"Options",
          {{"Choose species (curve sets)", On(app, ChooseSpecies)},
           {"Exceedence Percentiles (10%, 50%, 90%, etc.)", On(app, EditReportedPercentiles)},
           {"Interpolation/extrapolation options", On(app, ChooseInterpolation)},
           {"Operational options", On(app, EditOperationalOptions)}}};
}

Menu RunMenu(TimeSeries& app) {
  // The two time series graphs share one command and differ only in the SeriesKind, which On has
  // no way to pass.
  return {
      "Run    ",
      {{"Process Time Series results", On(app, ProcessDurations)},
       kSeparator,
       {"Flow Duration Graph", On(app, GraphFlowDuration)},
       {"Habitat Duration Graph", On(app, GraphHabitatDuration)},
       {"TotalWUA Histogram", On(app, GraphTotalWua)},
       {"Flow Time Series Graph", [&] { GraphFlowHabitatSeries(app, SeriesKind::kFlow); }},
       {"Habitat Time Series Graph", [&] { GraphFlowHabitatSeries(app, SeriesKind::kHabitat); }},
       kSeparator,
       {"Overlay files Graph (DRELLO.EXE)", On(app, StartOverlayProgram)}}};
}

// QUENTAL holds no study: while a set-up is loaded, the next program is told its data path alone.
void ShowLauncherBar(const TimeSeries& app) {
  std::optional<SuiteHandoff> handoff;
  // Without a set-up the optional stays empty, and LauncherBar is called with it all the same.
  if (!app.SetupFileName.empty()) handoff = {.DataPath = app.Ui.DataPath};
  LauncherBar(app.Ui, handoff);
}

// Takes the whole TimeSeries, though it needs only its Ui, to fit the `way_out` pointer in
// LeaveMenu; [[noreturn]] is no part of a function's type.
[[noreturn]] void QuitToDos(const TimeSeries& app) { LeaveSuite(app.Ui); }

Menu LeaveMenu(TimeSeries& app) {
  // Makes an entry's callback from a way out. `way_out` is held by copy, since the parameter is
  // gone by the time the entry is chosen. When SaveBeforeLeaving returns false, the callback just
  // ends and the way out is not taken.
  const auto leave = [&app](void (*way_out)(const TimeSeries&)) {
    return [&app, way_out] {
      if (SaveBeforeLeaving(app)) way_out(app);
    };
  };
  return {"eXit   ",
          {{"VARDUNE Pathway", leave(ShowLauncherBar)}, {"Quit to DOS", leave(QuitToDos)}}};
}

}  // namespace

// The panel is bound through On as well, so ShowSetupStatus gets the set-up as it is at each
// drawing, not as it was when the menus were built.
MenuBar BuildMenus(TimeSeries& app) {
  const std::string hint = " Hit <ESC> or <ALT-menuletter> to access Menu. ";
  return {
      .Title = "QUENTAL - Flow/Habitat Duration Analysis",
      .Menus =
          {FileMenu(app),
           GageMenu(app),
           WuaMenu(app),
           OptionsMenu(app),
           RunMenu(app),
           {"Setup  ",
            {{"Data file path", On(app, ChangeDataPath)}, kSeparator, ColorSchemeEntry(app.Ui)}},
           {"Help  ", {{"QUENTAL Help", HelpTopic(app.Ui, "QUENTAL.HLP", "General")}}},
           LeaveMenu(app)},
      .Keys = {.UpOpens = true, .Hint = {hint, 9, Count(hint) / 2, {100, 2}, NoticeStyle::kInfo}},
      .DrawPanel = On(app, ShowSetupStatus)};
}

}  // namespace vardune::flowseries
