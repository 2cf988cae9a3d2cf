/*
 * Builds DRELLO's menu bar and draws its status panel from the overlay. The entries hold the Ui
 * and the overlay by reference, so both must outlive the bar, and an entry sees the overlay as it
 * is when it is chosen. Entries that work on loaded files are wrapped in NeedsList, which shows a
 * notice while there are none. The reports share one dialogue, and the graphs run after a check
 * for graphics.
 */
#include "graphs/drello/menus.h"

#include "flowseries/graphs/duration_graph.h"
#include "flowseries/graphs/graph_parts.h"
#include "flowseries/graphs/wua_histogram.h"
#include "flowseries/percentiles/percentile_editor.h"
#include "graphs/drello/list_dialog.h"
#include "graphs/lib/overlay_reports.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/shell/leaving.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/paths.h"
#include "toolkit/ui/report_dialog.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/viewer.h"

namespace vardune::graphs::drello {
namespace {

using flowseries::SeriesKind;

// DrawFileStatus writes on four rows, from `row` to `row` + 3.
constexpr int kRowsOfAFile = 4;

void DrawFileStatus(const Ui& ui, int row, const std::string& path,
                    const flowseries::SeriesSetup& setup) {
  const Attribute text = ui.Colors.FieldColor;
  FastPrint("Time Series filename:", row, 1, kWhite);
  FastPrint(FileNameOf(path), row, 23, ui.Colors.AccentColor4);
  ShowPanelItem(ui, row + 1, 3, "Curve Set:", 14, ActiveCurveSetText(setup, 66));
  FastPrint("Diversion Minimum: " + TrimLeft(FlowField(setup.DiversionMin)), row + 2, 3, text);
  FastPrint("Diversion Maximum: " + TrimLeft(FlowField(setup.DiversionMax)), row + 2, 38, text);
  FastPrint("Number of Release Flows:" + NumberText(Count(setup.ReleaseFlows)), row + 3, 3, text);
  // An empty list has no front or back. The two are the minimum and maximum as long as the flows
  // stand in ascending order.
  if (setup.ReleaseFlows.empty()) return;
  FastPrint("MINIMUM:" + FlowField(setup.ReleaseFlows.front()), row + 3, 38, text);
  FastPrint("MAXIMUM:" + FlowField(setup.ReleaseFlows.back()), row + 3, 58, text);
}

void OverlayStatus(const Ui& ui, const Overlay& overlay) {
  // A full list leaves no room for blank rows between the files.
  const int step = Count(overlay.Paths) < kMaxOverlayFiles ? kRowsOfAFile + 1 : kRowsOfAFile;
  for (int file = 0; file < Count(overlay.Paths); ++file) {
    // Paths and Studies share their index, which AddToOverlay keeps by adding to both.
    DrawFileStatus(ui, 4 + file * step, overlay.Paths[file], overlay.Data.Studies[file].Setup);
  }
  ClearRect(FullRows(24, 25), ui.Colors.StatusLineColor);
  ShowDataPathAndMemory(ui, 24);
}

// The check runs when the entry is chosen and not when the menu is built, since the overlay can be
// filled or emptied in between. The action is moved into the closure, which then owns it.
MenuAction NeedsList(const Ui& ui, const Overlay& overlay, MenuAction action) {
  return [&ui, &overlay, action = std::move(action)] {
    if (overlay.Paths.empty()) {
      ShowNotice(ui, {" You must make list of files to load first. "});
    } else {
      action();
    }
  };
}

void RunReport(const Ui& ui, std::string_view title, std::string default_name, const Lines& lines) {
  ShowReportTitle(ui, title, 78, '-');
  const ReportDialog dialog{
      .Naming = {.DefaultName = std::move(default_name),
                 .PathTitle = " SAVE Streamflow data report file: "},
      .SavingText = "Saving Report File: ",
      .FileError = {"Report file error!", 12, 0, Tone{300, 1}},
      .Review = {.PrintError = {" PRINTING ERROR. Hit key... ", 6, 0, Tone{100, 2}},
                 .GoesOnAfterPrintError = true}};
  // The lines are complete before the dialogue starts; the callback hands them over and ignores
  // its argument.
  RunReportDialog(ui, dialog, [&](const std::string&) { return lines; });
}

Menu ReportMenu(const Ui& ui, const Overlay& overlay) {
  // The entries are run after this function has returned. Capturing by reference works because
  // `ui` and `overlay` are themselves references to the caller's objects; a local variable
  // captured this way would be gone by then.
  const auto files = [&] {
    RunReport(ui, "Time Series Files Information Report", "FILE-RPT.TXT",
              OverlayFilesReport(overlay));
  };
  const auto summary = [&] {
    RunReport(ui, "Summary Statistics Report", "TS-SUMRY.TXT", OverlaySummaryReport(overlay));
  };
  return {"Report ",
          {{"Report Data", NeedsList(ui, overlay, files), 7},
           {"Report Summary statistics", NeedsList(ui, overlay, summary), 7}}};
}

Menu GraphMenu(Ui& ui, const Overlay& overlay) {
  constexpr std::string_view kHitKey = " Hit any key...";
  const auto durations = [&](const char* name, SeriesKind kind) {
    // `name` and `kind` are copied because they no longer exist when the entry is chosen; `ui` and
    // `overlay` must stay references to show the present state.
    return NeedsList(ui, overlay, [=, &ui, &overlay] {
      flowseries::ShowCalculating(ui, name);
      // The graph is not started unless this check succeeds, so it has to come before
      // RunTrappedGraph.
      if (!RequireGraphics(ui, kHitKey)) return;
      flowseries::RunTrappedGraph(ui, [&] { GraphDurationOverlay(ui, overlay.Data, kind); });
    });
  };
  // Takes the drawing function as an argument, so that both histogram entries go through the same
  // steps.
  const auto histogram = [&](const char* name, auto graph) {
    return NeedsList(ui, overlay, [=, &ui, &overlay] {
      ShowGraphHeading(ui, name);
      if (RequireGraphics(ui, kHitKey)) {
        flowseries::RunTrappedGraph(ui, [&] { graph(ui, overlay.Data); });
      }
    });
  };
  return {"Graph  ",
          {{"Flow Duration overlay", durations("GRAPH FLOW DURATION", SeriesKind::kFlow)},
           {"Habitat Duration overlay", durations("GRAPH HABITAT DURATION", SeriesKind::kHabitat)},
           {"All Flows Histogram",
            histogram("WUA HABITAT HISTOGRAM", flowseries::GraphAllFlowsHistogram)},
           {"Single Flow Histogram",
            histogram("Single Flow HISTOGRAM", flowseries::GraphSingleFlowHistogram)}}};
}

// The hand-off file that QUENTAL left stays for it to find.
void ReturnToQuental(const Ui& ui) {
  const std::string quental = "QUENTAL.EXE";
  ClearStatusLines(ui);
  // The program is started only if it is found; the notice is handed over for the other case.
  if (FindProgram(ui, quental, NotFoundNotice(quental, kStartFromDirectory))) {
    StartProgram(ui, quental, "Running " + quental);
  }
}

}  // namespace

MenuBar BuildMenus(Ui& ui, Overlay& overlay) {
  // Changes the percentiles that the whole overlay shares, not those in the single set-ups.
  // Loading a new list replaces them with the ones of its first file.
  const auto edit_percentiles = [&] { flowseries::EditPercentiles(ui, overlay.Data.Percentiles); };
  // Quitting passes both hand-off files to QuitToDos, whereas the way back to QUENTAL names
  // neither.
  const auto quit = [&] { QuitToDos(ui, 26, {kSuiteHandoff, kOverlayHandoff}); };
  MenuBar bar{.Title = "TIME SERIES - Graph Overlay Flow/Habitat Duration",
              .Keys = {.UpOpens = true},
              .DrawPanel = [&] { OverlayStatus(ui, overlay); }};
  bar.Menus = {
      {"Files  ",
       {{"Make list of Time Series (.YLK) files to graph", [&] { EditOverlayList(ui, overlay); }},
        kSeparator,
        {"View any ASCII text file", [&] { ViewTextFileDialog(ui); }}}},
      {"Options",
       {{"Exceedence Percentiles (10%, 50%, 90%, etc.)",
         NeedsList(ui, overlay, edit_percentiles)}}},
      ReportMenu(ui, overlay),
      GraphMenu(ui, overlay),
      {"Setup  ",
       {{"Data file path", [&] { SetDataPath(ui, ""); }}, kSeparator, ColorSchemeEntry(ui)}},
      {"Help  ", {{"Time Series overlay help", HelpTopic(ui, "DRELLO.HLP", "General")}}},
      {"eXit   ", {{"Exit back to QUENTAL", [&] { ReturnToQuental(ui); }}, {"Quit to DOS", quit}}}};
  return bar;
}

}  // namespace vardune::graphs::drello
