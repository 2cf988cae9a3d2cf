/*
 * Builds the menu bar and ties its entries to the commands of the program. Most commands are
 * wrapped in a guard that either deals with an unsaved study first or checks that the needed files
 * are loaded, so the commands themselves are plain functions of the app. The wrapped actions hold
 * the app by reference and run when an entry is picked, which means the app must outlive the bar.
 * ResumePosition depends on the layout built here, as it names entries by their place.
 */
#include "habitat/menus.h"

#include <utility>

#include "habitat/attributes.h"
#include "habitat/curve_set_worksheet.h"
#include "habitat/file_menu.h"
#include "habitat/flows_worksheet.h"
#include "habitat/job_saving.h"
#include "habitat/methods_screen.h"
#include "habitat/reach_worksheet.h"
#include "habitat/reports.h"
#include "habitat/runs.h"
#include "habitat/side_programs.h"
#include "habitat/status_panel.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/viewer.h"

namespace vardune::habitat {
namespace {

using Command = std::function<void(HabitatApp&)>;

// A study whose save failed must not be dropped, left behind, or used for results.
MenuAction WithSavedStudy(HabitatApp& app, Command command) {
  return AfterSaving(app.Ui, app.Data, [&app, command = std::move(command)] { command(app); });
}

void NoJobMessage(const Ui& ui) {
  ShowNotice(ui, {"   You must open a Job File, or a VDK and QMP file first. Use LOAD from the "
                  "File Menu. ",
                  6, 60, Tone{100, 1}});
}

void NoCurveFileMessage(const Ui& ui) {
  ShowNotice(ui, {" You must open a QMP CURVE file first. Use LOAD from the File Menu. ", 14, 0,
                  Tone{100, 1}});
}

// The test sits inside the returned action, so it is made when the entry is picked. Testing while
// the menu is built would fix the answer at start-up, before the user had loaded anything.
MenuAction NeedsData(HabitatApp& app, Command command) {
  return [&app, command = std::move(command)] {
    app.Data.FileLoaded() ? command(app) : NoJobMessage(app.Ui);
  };
}

MenuAction NeedsCurves(HabitatApp& app, Command command) {
  return [&app, command = std::move(command)] {
    app.CurveLibraryLoaded() ? command(app) : NoCurveFileMessage(app.Ui);
  };
}

// One message covers both gaps, as it asks for a Job File or for both other files. It also appears
// when a study is loaded and just the curve library is missing.
MenuAction NeedsBoth(HabitatApp& app, Command command) {
  return [&app, command = std::move(command)] {
    app.Data.FileLoaded() && app.CurveLibraryLoaded() ? command(app) : NoJobMessage(app.Ui);
  };
}

Menu FileMenu(HabitatApp& app) {
  // Loading a job or a data file and clearing memory go through WithSavedStudy, because they
  // replace or drop the study. Picking a curve library does not, and is called directly.
  return {"File   ",
          {{"Load existing .XFN Job File", WithSavedStudy(app, PickJobFile), 19},
           kSeparator,
           {"Load .VDK Data file", WithSavedStudy(app, PickDataFile), 10},
           {"Load .QMP Curve library", [&] { PickCurveLibrary(app); }, 10},
           kSeparator,
           {"Save current setup to .XFN Job File", NeedsBoth(app, SaveJobAs)},
           kSeparator,
           {"Clear all data from Memory", WithSavedStudy(app, ConfirmClearAll), 20}}};
}

Menu SetupMenu(HabitatApp& app) {
  // One action shared by the three entries that are kept in the menu to tell users where the
  // function is now.
  const MenuAction in_morlex = [&] {
    ShowNotice(app.Ui, {"No longer implemented in PELDOR. Return to MORLEX for function.",
                        6,
                        0,
                        {},
                        NoticeStyle::kInfo});
  };
  return {"Setup  ",
          {{"Edit Job Notes", NeedsBoth(app, EditJobNotes)},
           {"XS/Distance/Weight", NeedsData(app, EditReachSetup)},
           {"Attributes", NeedsData(app, EditAttributes)},
           kSeparator,
           {"Simulation Flows", NeedsFile(app.Ui, app.Data, [&] { EditSimulationFlows(app); })},
           {"Curve Sets and variables", NeedsCurves(app, EditCurveSetsAndVariables)},
           // "Attributes" has the A.
           {"Assign Attributes", NeedsBoth(app, AssignAttributes), 4},
           {"Methods/parameters", NeedsBoth(app, EditWuaMethods)},
           kSeparator,
           {"WSL Method", in_morlex},
           {"Table of WSLs", in_morlex},
           {"Vel table", in_morlex}}};
}

Menu ProcessMenu(HabitatApp& app) {
  const auto graph = [&](HabitatTask task) {
    // The task is captured by value because it is a parameter of this lambda and is gone by the
    // time the entry is picked. The app is captured by reference, since it lives on.
    return AfterSaving(app.Ui, app.Data, [&app, task] { StartGraphProgram(app, task); });
  };
  // Adding, removing or moving an entry or separator here can shift the places that ResumePosition
  // holds as numbers.
  return {"Process",
          {SubMenu("Calculate WUA",
                   {{"Standard (summary only)", WithSavedStudy(app, RunWuaSummary)},
                    {"Standard and Cell Details", WithSavedStudy(app, RunWuaCellDetails), 13},
                    {"Standard and XS Summaries", WithSavedStudy(app, RunWuaXsSummaries), 13}}),
           kSeparator,
           SubMenu("Graph", {{"Flow vs. WUA graph", graph(HabitatTask::kFlowGraph)},
                             {"XSEC WUA graph", graph(HabitatTask::kCrossSectionGraph)},
                             {"Plan view WUA graph", graph(HabitatTask::kPlanViewGraph)}}),
           kSeparator,
           {"Compare WUA runs", WithSavedStudy(app, StartCompareProgram), 8}}};
}

Menu ReportsMenu(HabitatApp& app) {
  // The viewer reads a file of the user's choice and needs neither study nor library, so this
  // entry has no guard.
  const MenuAction view_any_file = [&] {
    ClearStatusLines(app.Ui);
    ViewTextFileDialog(app.Ui);
  };
  return {"Reports",
          {{"Job File Report", NeedsBoth(app, ReportJobFile)},
           kSeparator,
           {"Curve Set data", NeedsCurves(app, ReportCurveSets)},
           {"Curve File Summary", NeedsCurves(app, ReportCurveFileSummary), 11},
           kSeparator,
           {"View any ASCII text file", view_any_file}}};
}

Menu HelpMenu(const Ui& ui) {
  const auto topic = [&](const char* name) { return HelpTopic(ui, "PELDOR.HLP", name); };
  return {"Help   ",
          {{"General", topic("General")},
           {"File types", topic("FileTypes")},
           SubMenu("Menus", {{"File", topic("FileMenu")},
                             {"Setup", topic("SetupMenu")},
                             {"Process", topic("ProcessMenu")},
                             {"Reports", topic("ReportMenu")}})}};
}

// The usual entries, but a changed job is offered for saving first.
Menu ExitMenuWithJob(HabitatApp& app) {
  Menu menu = ExitMenu(app.Ui, app.Data);
  for (MenuEntry& entry : menu.Entries) {
    // The old action is copied into the new one before it is replaced; holding the entry by
    // reference instead would make the action call itself without end. When
    // OfferJobSaveBeforeClear returns false, the user stays in the program.
    entry.Action = [&app, leave = entry.Action] {
      if (OfferJobSaveBeforeClear(app)) leave();
    };
  }
  return menu;
}

}  // namespace

MenuBar BuildMenus(HabitatApp& app) {
  // The order of the menus matters to ResumePosition, which counts Process as menu 2, with File as
  // 0.
  MenuBar bar{.Title = "PELDOR - Weighted Usable Area Habitat Simulations",
              .Menus = {FileMenu(app), SetupMenu(app), ProcessMenu(app), ReportsMenu(app),
                        HelpMenu(app.Ui), ExitMenuWithJob(app)},
              .DrawPanel = [&] { DrawStatusPanel(app); }};
  bar.Keys.Hint.Text = " Hit <ESC> or <ALT-menuletter> to access Menu. Hit key... ";
  bar.Keys.Hint.Width = 48;
  return bar;
}

std::optional<MenuPosition> ResumePosition(HabitatTask task) {
  // The entry numbers count from one and include separators: in ProcessMenu, Calculate WUA is 1,
  // Graph is 3 and Compare WUA runs is 5.
  constexpr MenuPosition kGraph{2, 3};
  constexpr MenuPosition kCompare{2, 5};
  if (task == HabitatTask::kNone) return std::nullopt;
  // The three graph tasks share the Graph submenu as their place. A new task would also land there
  // unless it gets a case of its own.
  return task == HabitatTask::kComparison ? kCompare : kGraph;
}

}  // namespace vardune::habitat
