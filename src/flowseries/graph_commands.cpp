/*
 * Prepares the duration graphs, the habitat histogram and the discharge graph from the set-up and
 * hands them to the code that draws them. The first three pass through ResultsAreWanted, which
 * checks for graphics and offers a processing run when the set-up has not been processed. The
 * discharge graph plots the WUA table itself, so it needs graphics but no run.
 */
#include "flowseries/graph_commands.h"

#include "flowseries/choice_lists.h"
#include "flowseries/dialog_parts.h"
#include "flowseries/field_help.h"
#include "flowseries/graphs/duration_graph.h"
#include "flowseries/graphs/flow_wua_graph.h"
#include "flowseries/graphs/wua_histogram.h"
#include "flowseries/process_command.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/screen.h"

namespace vardune::flowseries {
namespace {

// No shows the stored results as they are.
bool ResultsAreWanted(TimeSeries& app) {
  // Graphics are checked first, so that nobody waits for a run whose results can't be drawn.
  if (!RequireGraphics(app.Ui)) return false;
  if (app.Setup.ProcessedFlag) return true;
  // Without flows there is nothing to process.
  if (!app.Setup.StreamflowReadyFlag) {
    ShowNotice(app.Ui, {kNoStreamflow + kEnterStreamflow, 8, 60});
    return false;
  }
  const Answer answer = AskNotice(
      app.Ui, {"   You have changed data or haven't processed Flow/Habitat Duration "
               "Analysis.\xFE   Process Flow/Habitat Duration Analysis now, <Y>es or <N>o?",
               8, 60});
  // No goes on at once, Yes only if the run succeeds. An answer that is neither gives false and
  // ends the command.
  return answer == Answer::kNo || (answer == Answer::kYes && ProcessDurations(app));
}

void GraphDurationsOf(TimeSeries& app, SeriesKind kind) {
  if (!ResultsAreWanted(app)) return;
  const std::string& title = app.Setup.Streamflow.FlowDataTitle;
  // An untitled table is named by its set-up file.
  GraphDurations(app.Ui, app.Setup, kind, title.empty() ? app.SetupFileName : title);
}

// Titles and curves are added in step, so a curve's CurveSet index also finds its title.
void AddCurveSets(FlowWuaPlot& plot, const Ui& ui, const WuaDataBlock& table) {
  plot.Tables = {{table.Flows, table.GrossAreas}};
  for (int index = 0; index < Count(table.CurveSets); ++index) {
    const habitat::CurveSetResult& set = table.CurveSets[index];
    plot.CurveSetTitles.push_back(CurveSetDescription(set.Label, 60));
    // On a colour screen the pens tell the curves apart; otherwise all are white. SinglePen is the
    // same for every curve. The first label is built from species and life stage alone, which
    // leaves out whatever else the set's label holds.
    plot.Curves.push_back(
        {.CurveSet = index,
         .Wua = set.Wua,
         .Pen = ui.Scheme == ColorScheme::kColor ? CyclePen(index) : Pen{ink::kWhite},
         .SinglePen = CyclePen(0),
         .Labels = {CurveSetDescription(
                        {.Species = set.Label.Species, .LifeStage = set.Label.LifeStage}, 40),
                    table.Sources.JobNotes}});
  }
}

}  // namespace

void GraphFlowDuration(TimeSeries& app) {
  ShowCalculating(app.Ui, "GRAPH FLOW DURATION");
  GraphDurationsOf(app, SeriesKind::kFlow);
}

void GraphHabitatDuration(TimeSeries& app) {
  ShowGraphHeading(app.Ui, "GRAPH HABITAT DURATION");
  GraphDurationsOf(app, SeriesKind::kHabitat);
}

void GraphTotalWua(TimeSeries& app) {
  ShowGraphHeading(app.Ui, "WUA HABITAT HISTOGRAM");
  const SeriesSetup& setup = app.Setup;
  // The histogram sets the habitat of each release flow beside the natural one's.
  std::string missing;
  // The first lack found is the one reported: with neither WUAs nor release flows, the box speaks
  // of the WUAs. These checks stand before ResultsAreWanted, so that no run is offered while the
  // histogram still lacks its input.
  if (!setup.WuaReadyFlag) {
    missing = "   You don't have Habitat WUA data.\xFE   Load or enter it in the WUA Menu.";
  } else if (setup.ReleaseFlows.empty()) {
    missing =
        "   The histogram needs release flows, and none are set.\xFE"
        "   Set them in the Options Menu, Operational options.";
  } else if (setup.Percentiles.empty()) {
    missing =
        "   The histogram needs Exceedence Percentiles, and none are set.\xFE"
        "   Set them in the Options Menu.";
  }
  if (!missing.empty()) {
    ShowNotice(app.Ui, {missing, 8, 60});
    return;
  }
  if (!ResultsAreWanted(app)) return;
  GraphWuaHistogram(app.Ui, setup);
}

void GraphDischargeVsWua(TimeSeries& app) {
  Ui& ui = app.Ui;
  ShowCalculating(ui, "Discharge vs. Weighted Usable Area Graph");
  if (!RequireGraphics(ui)) return;
  // In each pair of strings the second holds the key letters for the blanks of the first, so "<
  // >abels" and " L" give "<L>abels". Moving a word in one means moving its letter in the other.
  FlowWuaPlot plot{
      .KeyLines = {{"< >abels    < >ype    < >rint    < >cale    < >ross area",
                    " L           T         P          S          G"},
                   {"< >ll/single CV    <    /    > next/prev single CV    < >elp   < >uit",
                    " A                  PgUp PgDn                          H        Q"}},
      .HelpTopic = topic::kDischargeGraph,
      .PagesToGrossArea = true,
      .DrawsHundredPercent = true};
  AddCurveSets(plot, ui, app.Setup.Wua);
  // The list is drawn in text mode, so the graphics screen has to be left first.
  plot.ChooseCurveSet = [&](int current) {
    ResetTextScreen(ui);
    return ChooseCurveSet(ui, app.Setup, current);
  };
  GraphFlowVersusWua(ui, plot);
}

}  // namespace vardune::flowseries
