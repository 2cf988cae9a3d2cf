/*
 * Shows weighted usable area against flow for the curve sets that the job uses. ProvideTable makes
 * sure that the project holds a table, computing it if need be after checking units and asking
 * about missing levels. FlowWuaGraph then builds one plot description, adds a curve for each used
 * set and passes it on to be drawn. The table stays in the project, so opening the graph again
 * does not compute it anew.
 */
#include "flowseries/graphs/flow_wua_graph.h"
#include "graphs/vdkhbg/cell_view.h"
#include "graphs/vdkhbg/graph_help.h"
#include "graphs/vdkhbg/graphs.h"
#include "habitat/lib/missing_levels.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/notice.h"

namespace vardune::graphs::vdkhbg {
namespace {

// In characters; longer text is cut off.
constexpr int kLongestLabel = 30;
constexpr int kLongestTitle = 70;

// Needs at least one used curve set, which ProvideTable checks first, because the progress lines
// look at the first and last set.
Result<habitat::WuaRun> ComputeWuaTable(const Ui& ui, const Project& project) {
  MoveCursor(4, 1);
  ConsoleLine("Calculating WUA's.  Hit <ESC> to cancel...", ui.Colors.FieldColor);
  ConsoleLine();
  const std::vector<int> sets = project.UsedSets();
  const auto show_progress = [&](const habitat::RatedSection& step, auto) {
    // Expects the sets to vary fastest, then the flows, then the sections. The first set opens a
    // flow's line and the last one closes it. With sets {0, 2}, each flow shows 1 and 3, as
    // numbers on the screen count from 1.
    if (step.CurveSetIndex == sets.front()) {
      if (step.FlowIndex == 0) ConsoleLine("XS:" + SpacedNumber(step.SectionIndex + 1));
      ConsoleLine("Flow:" + SpacedNumber(project.Job.SimulationFlows[step.FlowIndex]));
    }
    ConsoleWrite(SpacedNumber(step.CurveSetIndex + 1));
    if (step.CurveSetIndex == sets.back()) ConsoleLine();
    // False asks the computation to stop.
    return !EscapePressed();
  };
  return habitat::ComputeWua(project.Inputs(), show_progress);
}

// A cross-section without a level at a flow would add no habitat there, as if it were dry; the
// user says whether the table may be worked out so.
bool AcceptsSectionsWithoutLevels(const Ui& ui, const Project& project) {
  constexpr int kWidth = 72;
  constexpr int kMostRows = 14;
  const habitat::RunInputs inputs = project.Inputs();
  const std::string question = habitat::WithoutLevelsQuestion(
      inputs.Job, habitat::FindSectionsWithoutLevels(inputs),
      "   The graph would count them as dry, showing no habitat there.", "", kWidth, kMostRows);
  // An empty question means that there is nothing to ask, and the run goes ahead. Any answer but
  // yes declines it.
  return question.empty() || AskNotice(ui, {question, 3, kWidth, Tone{200, 2}}) == Answer::kYes;
}

// False when the user cancelled, or has been told that there can be no table.
bool ProvideTable(const Ui& ui, Project& project) {
  if (project.HasSomethingToGraph()) {
    // A table at hand skips the questions below as well as the computation.
    if (project.FlowWuaTable) return true;
    if (!RequireMatchingUnits(ui, project)) return false;
    if (!AcceptsSectionsWithoutLevels(ui, project)) return false;
    if (const Result<habitat::WuaRun> run = ComputeWuaTable(ui, project)) {
      // A cancelled run is not stored, so the next call starts afresh instead of showing a partial
      // table. A failed run, like a project with nothing to graph, falls through to the notice at
      // the end.
      if (!run->Cancelled) project.FlowWuaTable = run->Table;
      return !run->Cancelled;
    }
  }
  ShowNotice(ui, {" There was an error calculating WUAs. Hit key... ", 8});
  return false;
}

// `set` is an index into the library, `place` one into the plot. With used sets {1, 4}, set 4
// becomes curve 1 but its areas still come from column 4 of the table.
void AddCurveSet(flowseries::FlowWuaPlot& plot, const Project& project, int set) {
  const habitat::CurveSetLabel& label = project.Library.CurveSets[set].Label;
  const int place = Count(plot.Curves);
  flowseries::WuaCurve curve{
      .CurveSet = place,
      .Pen = CyclePen(place),
      .SinglePen = CyclePen(place),
      .Labels = {TrimText(label.Species + " " + label.LifeStage).substr(0, kLongestLabel),
                 label.CurveSetId}};
  // One row for each flow, so the values line up with the simulation flows in the plot's table.
  for (const std::vector<float>& at_flow : project.FlowWuaTable->WuaTable) {
    curve.Wua.push_back(at_flow[set]);
  }
  plot.Curves.push_back(std::move(curve));
  // Added together with the curve, so that titles and curves share their indexes.
  plot.CurveSetTitles.push_back(project.SetTitle(set).substr(0, kLongestTitle));
}

}  // namespace

void FlowWuaGraph(const Ui& ui, Project& project) {
  ShowGraphHeading(ui, "Discharge vs. Weighted Usable Area Graph");
  if (!ProvideTable(ui, project)) return;
  const HeaderRecord& header = project.Data.Study.Header;
  // Flows and gross areas are common to all curve sets and go in once.
  flowseries::FlowWuaPlot plot{
      .Tables = {{project.Job.SimulationFlows, project.FlowWuaTable->GrossAreaTable}},
      .Title = header.Title1,
      .DistanceUnits = header.UnitsFlag == Units::kMetric ? "Meters of Stream" : "Feet of Stream",
      .Scales = {{.FitsSingle = true},
                 {.FromZero = true, .FitsSingle = true},
                 {.FromZero = true, .OnlySingle = true}},
      .Grid = kDottedGrid,
      .KeyLines = {{"< >abels   < >ype   < >rint   < >cale   < >ross area",
                    " L          T        P         S         G"},
                   {"< >ll/single CV    <    /    > next/prev single CV    < >elp   < >uit",
                    " A                  PgUp PgDn                          H        Q"}},
      .HelpTopic = kFlowWuaHelp,
      .PagesToGrossArea = true,
      .FirstPageKeyStays = true,
      .AllReturnsToFirst = true,
      .LabelsSingleSet = false,
      .GrossLowersMinimum = true};
  for (const int set : project.UsedSets()) AddCurveSet(plot, project, set);
  flowseries::GraphFlowVersusWua(ui, plot);
}

}  // namespace vardune::graphs::vdkhbg
