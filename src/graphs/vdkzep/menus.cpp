/*
 * Builds VDKZEP's menu tree and draws its status panel, all on one Comparison. The menu actions
 * keep a reference to it, so it has to outlive the returned MenuBar. Entries that need loaded
 * files are wrapped by NeedsList, which tests the list at the moment of choice. The three reports
 * share RunReport; a Report record supplies the texts and the function that writes the lines.
 */
#include "graphs/vdkzep/menus.h"

#include "flowseries/graphs/graph_parts.h"
#include "graphs/lib/zep_reports.h"
#include "graphs/vdkzep/comparison_graph.h"
#include "graphs/vdkzep/list_worksheet.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/shell/launcher.h"
#include "toolkit/shell/leaving.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/report_dialog.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/viewer.h"

namespace vardune::graphs::vdkzep {
namespace {

// The views point to string literals, which last as long as the program, so a record can be copied
// freely into a menu action.
struct Report {
  std::string_view Title;
  std::string_view DefaultName;
  std::string_view PathTitle;
  // A plain function pointer, so that the records can be constexpr.
  Lines (*Write)(const ZepList& list, const std::string& list_file_name);
  std::string_view SavingText = "Saving Report File: ";
};

constexpr Report kInfoReport{"ZEP Information Report", "!ZEP-RPT.TXT",
                             " SAVE ZEP Report file: ", ZepInfoReport};
constexpr Report kCurveSetReport{"Curve Set Information Report", "!CV-RPT.TXT",
                                 " SAVE CV List Report file: ", ZepCurveSetReport};
constexpr Report kWuaReport{"WUA Information and Statistics Report", "!WUA-RPT.TXT",
                            " SAVE WUA Report file: ", WuaComparisonReport,
                            "Saving WUA Report File: "};

void RunReport(const Comparison& app, const Report& report) {
  ShowReportTitle(app.Ui, report.Title, 78);
  const ReportDialog dialog{.Naming = {.DefaultName = std::string(report.DefaultName),
                                       .PathTitle = std::string(report.PathTitle)},
                            .SavingText = std::string(report.SavingText),
                            .FileError = {"Report file error!", 12, 0, Tone{300, 1}},
                            .Review = {.PrintError = {" Printing Error! ", 12, 0, Tone{100, 2}},
                                       .GoesOnAfterPrintError = true}};
  // The dialog's argument is ignored. The writer gets the name of the list file instead, which is
  // empty if the user started from an empty list and did not save the new one.
  RunReportDialog(app.Ui, dialog,
                  [&](const std::string&) { return report.Write(app.List, app.ZepListFileName); });
}

// The wrapper owns the action but only refers to the app. The test sits inside the returned
// function because the list can be filled or emptied long after the menus are built.
MenuAction NeedsList(const Comparison& app, MenuAction action) {
  return [&app, action = std::move(action)] {
    if (app.List.Files.empty()) {
      NoFileOpenMessage(app.Ui);
    } else {
      action();
    }
  };
}

void ReturnToPeldor(const Ui& ui) {
  const std::string peldor = "PELDOR.EXE";
  ClearStatusLines(ui);
  // The notice is for a program that is not found; in that case nothing is started and the user
  // stays in the menus.
  if (FindProgram(ui, peldor, NotFoundNotice(peldor, kAllFilesPresentHitKey))) {
    StartProgram(ui, peldor, "Loading " + peldor + "  Please stand by...");
  }
}

void ZepStatus(const Comparison& app) {
  const Ui& ui = app.Ui;
  ClearStatusLines(ui);
  PrintCentered(" - ZEP LIST FILE SUMMARY - ", 4, ui.Colors.AccentColor4);
  // The number before each value is the length of its label plus two: "ListFile name:" has 14
  // characters and gets 16. It has to change with the label.
  ShowPanelItem(ui, 5, 1, "ListFile name:", 16, app.ShownListFileName());
  ShowPanelItem(ui, 7, 1, "Number of loaded ZEP files:", 29, NumberText(Count(app.List.Files)));
  ShowPanelItem(ui, 9, 1, "Number of Curve-Sets:", 23, NumberText(Count(app.List.UniqueCurveSets)));
  ShowDataPathAndMemory(ui, 23);
}

// The parameter is itself a reference, so the actions reach the caller's object and remain valid
// after this function has returned.
Menu FileMenu(Comparison& app) {
  return {"File   ",
          {{"Build a list of .ZEP filenames", [&] { BuildZepList(app); }},
           {"Load an ASCII list of .ZEP filenames", [&] { LoadZepList(app); }},
           kSeparator,
           {"View any ASCII text file", [&] { ViewTextFileDialog(app.Ui); }, 9}}};
}

Menu DataMenu(Comparison& app) {
  const auto report = [&](const Report& chosen) {
    // The chosen record is copied into the action, because the parameter is gone by the time the
    // entry is used.
    return NeedsList(app, [&app, chosen] { RunReport(app, chosen); });
  };
  return {"Data   ",
          {{"info on ZEP files", report(kInfoReport), 8},
           {"info on Curve sets", report(kCurveSetReport), 8},
           kSeparator,
           {"WUA comparison table and statistics", report(kWuaReport)},
           {"Graph WUA comparisons", NeedsList(app, [&] {
              flowseries::RunTrappedGraph(app.Ui, [&] { GraphWuaComparison(app.Ui, app.List); });
            })}}};
}

}  // namespace

MenuBar BuildMenus(Comparison& app) {
  // The panel is drawn from the app's current state on each call, so it follows changes to the
  // list without the menus being built again.
  return {.Title = "VDKZEP - Compare Weighted Usable Areas",
          .Menus = {FileMenu(app),
                    DataMenu(app),
                    {"Help   ", {{"VDKZEP Help", HelpTopic(app.Ui, "VDKZEP.HLP", "General")}}},
                    {"eXit  ",
                     {{"Exit to PELDOR", [&] { ReturnToPeldor(app.Ui); }},
                      {"Quit to DOS", [&] { LeaveSuite(app.Ui); }}}}},
          .DrawPanel = [&] { ZepStatus(app); }};
}

}  // namespace vardune::graphs::vdkzep
