/*
 * Runs the interactive stage-discharge graph. Restart fits the sections, forms the group that can
 * be shown and decides whether there is anything to draw; it runs before the graph opens and again
 * after a new choice of group, an edit or a look at the report. In between, OnKey changes the view
 * state and returns a reaction that tells the graph loop to redraw, ignore the key or leave. All
 * handlers share one GraphState, which refers to the caller's study and does not copy it, so fits
 * and edits land there directly.
 */
#include "models/vdkreg/regression_graph.h"

#include <algorithm>
#include <cctype>

#include "hydraulics/editors/stage_editor.h"
#include "hydraulics/lib/stage_discharge.h"
#include "models/vdkreg/help.h"
#include "models/vdkreg/mouse_editing.h"
#include "models/vdkreg/regression_drawing.h"
#include "models/vdkreg/regression_file.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/graph/graph_frame.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/choosers.h"
#include "toolkit/ui/screen.h"

namespace vardune::models::vdkreg {
namespace {

// Marked counts sections from 0 and View.Group from 1, so going from one to the other takes a step
// of one. Page is the page last drawn, kept for the mouse editor.
struct GraphState {
  ModelApp& App;
  vardune::Study& Study;
  std::vector<int> Marked{};  // section indices; none stands for all
  RegressionView View{};
  GraphPage Page{};
  bool FittingCut = false;  // by the last fitting
};

// False when the user gives up on the remaining cross-sections.
bool FitSection(const Ui& ui, int number, CrossSectionRecord& section, bool dual) {
  const hydraulics::RegressionOutcome outcome = hydraulics::RegressCrossSection(section, dual);
  // A section without a name goes by its number.
  const std::string given_name = TrimText(section.SectionName);
  const std::string name = given_name.empty() ? TrimLeft(NumberText(number)) : given_name;
  // True means go on with the next section; only Esc gives false.
  const auto tell = [&ui](const std::string& problem, int frequency) {
    return ShowNotice(ui, {problem + " Hit key to continue to next XS or <ESC> to abort...",
                           9,
                           60,
                           {frequency, 1}}) != key::kEsc;
  };
  using hydraulics::FlowSource;
  using hydraulics::RatingFate;
  // Pairs at or below the SZF do not count.
  if (outcome.Given.Fate != RatingFate::kFitted && outcome.Given.Fate != RatingFate::kFailed) {
    return tell("   Cannot calculate regression coefficients at Cross-section " + name +
                    ". Less than two Stage/Discharge pairs.",
                200);
  }
  if (outcome.Given.Fate == RatingFate::kFailed) {
    std::string reason = hydraulics::FitFailureReason(outcome.Given.Error, FlowSource::kGiven);
    reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    return tell("   REGRESSION ERROR at Cross-section " + name + ". " + reason, 200);
  }
  // Reached only when the given flows were fitted, so a section causes one notice at most. Unless
  // the dual fit failed, the first half is already true and nothing is shown.
  return outcome.Dual.Fate != RatingFate::kFailed ||
         tell("   Dual-SDR CalcFlow REGRESSION ERROR at Cross-section" + name +
                  ". You must have a Given Stage and a *CALCULATED* Flow.",
              300);
}

// The marked sections that have a fit. The single view stays with its section if it can.
void FormGroup(GraphState& graph) {
  RegressionView& view = graph.View;
  // The section number is saved before the group is cleared, because the index may mean another
  // section afterwards. If sections 1, 3 and 5 are shown with 3 at hand and 1 loses its fit, the
  // group becomes 3 and 5 and Current goes from 1 to 0. The 0 for an empty group matches no
  // section.
  const int shown = view.Group.empty() ? 0 : view.Group[view.Current];
  view.Group.clear();
  view.Current = 0;
  for (int number = 1; number <= graph.Study.CrossSectionCount(); ++number) {
    const bool marked = graph.Marked.empty() || std::ranges::count(graph.Marked, number - 1) > 0;
    // A zero coefficient means that there is no fit to draw.
    if (!marked || graph.Study.Section(number).LogLogFlowA == 0) continue;
    if (number == shown) view.Current = Count(view.Group);
    view.Group.push_back(number);
  }
}

// Fits anew, so that the stored fits always match what is on the screen.
Reaction Restart(GraphState& graph) {
  Ui& ui = graph.App.Ui;
  ResetTextScreen(ui);
  ResetSectionSlots(graph.Study);
  // Set at every restart, whether or not a fit came out different.
  graph.App.Data.ChangedFlag = true;
  graph.FittingCut = false;
  const int count = graph.Study.CrossSectionCount();
  for (int number = 1; number <= count; ++number) {
    // All sections are fitted, marked or not; the marks only decide what FormGroup shows.
    if (FitSection(ui, number, graph.Study.Section(number), graph.Study.Header.DualSdrMethod)) {
      continue;
    }
    // Esc at the last section skips nothing. Of 5 sections, Esc at the third leaves two untried
    // and sets the flag, while Esc at the fifth does not.
    graph.FittingCut = number != count;
    break;
  }
  FormGroup(graph);
  // When none of the marked sections can be drawn, the marks are dropped and the group is formed
  // again from all sections. The notice names only the first marked one.
  if (graph.View.Group.empty() && !graph.Marked.empty()) {
    ShowNotice(ui, {"XY data for Cross-Section # " + NumberText(graph.Marked.front() + 1) +
                        " has no dimensions!\xFEXmax = Xmin or Ymax = Ymin.\xFEHit any key...",
                    9, 60});
    graph.Marked.clear();
    FormGroup(graph);
  }
  if (!graph.View.Group.empty()) return Reaction::kRedraw;
  // After an Esc the cross-sections that it passed over were never tried.
  if (graph.FittingCut) return Reaction::kLeave;
  ShowNotice(
      ui,
      {" Errors at ALL cross-sections. Hit any key to exit graph routine.... ", 9, 0, {100, 2}});
  return Reaction::kLeave;
}

Reaction ChooseGroup(GraphState& graph) {
  Ui& ui = graph.App.Ui;
  ResetTextScreen(ui);
  ShowGraphHeading(ui, "Stage/Flow Regression and LOG-LOG Plot");
  SetConsoleColor(ui.Colors.FieldColor);
  ConsoleLine(" Mark the Cross-sections you wish to INCLUDE in the graph by hitting <ENTER>.");
  ConsoleLine(" (No marks = MARK ALL.)  Hit <ESC> when done...");
  // An empty list from the chooser fits the meaning of Marked, where no marks stand for all.
  graph.Marked = MultiSelectList(ui, SectionListItems(graph.Study), 7, 17, 2, 3);
  return Restart(graph);
}

// Both ways of changing the measurements erase the other models' results, which rested on them.
Reaction EditMeasurements(GraphState& graph, bool with_mouse) {
  ModelApp& app = graph.App;
  // A copy, not a reference, since the editors change app.Levels in place and the comparison below
  // needs the old values.
  const hydraulics::WslTable levels = app.Levels;
  if (with_mouse) {
    // Without a save nothing has changed, so the fits still hold and a redraw is enough.
    if (!EditWithMouse(app, graph.Page, graph.View)) return Reaction::kRedraw;
  } else {
    ResetTextScreen(app.Ui);
    EditStagesAndResetModels(app.Ui, app.Data, app.Levels);
  }
  if (app.Levels != levels) {
    ShowNotice(app.Ui, {" Channel Conveyance and Step-Backwater WSLs have been reset. ",
                        8,
                        0,
                        {},
                        NoticeStyle::kInfo});
  }
  return Restart(graph);
}

Reaction SwitchDualRating(GraphState& graph) {
  // The flag is switched before the fitting, which is handed nothing but the study. The dual
  // display goes off in either direction and has to be asked for again with Alt-D.
  Toggle(graph.Study.Header.DualSdrMethod);
  graph.View.Dual = false;
  const hydraulics::StudyRegression regression = hydraulics::RegressAllStageDischarge(graph.Study);
  // Failures are gathered into one message over the graph, unlike in Restart, which stops at each
  // section on the text screen.
  std::string errors;
  if (regression.Any(hydraulics::FlowSource::kGiven, hydraulics::RatingFate::kFailed)) {
    errors += "Regression error at one or more cross-sections. ";
  }
  if (regression.Any(hydraulics::FlowSource::kCalculated, hydraulics::RatingFate::kFailed)) {
    errors +=
        "DUAL-STAGE Regression error at one or more cross-sections (do you have both Given and "
        "Calc-flow?)";
  }
  if (!errors.empty()) GraphMessage(errors, {60, 76});
  return Reaction::kRedraw;
}

// The first step out of the view of all shows the section at hand.
Reaction StepSection(RegressionView& view, int step) {
  const int count = Count(view.Group);
  // Adding count keeps the remainder from going negative: with 4 sections, a step of -1 from index
  // 0 gives 3 % 4 = 3, the last one. The group is never empty here, as the graph does not open or
  // go on without one.
  if (view.Single) view.Current = (view.Current + step + count) % count;
  view.Single = true;
  return Reaction::kRedraw;
}

Reaction OnKey(GraphState& graph, KeyCode code) {
  RegressionView& view = graph.View;
  switch (code) {
    case key::kPgUp:
      return StepSection(view, 1);
    case key::kPgDn:
      return StepSection(view, -1);
    case 'A':
      return Toggle(view.Single);
    case 'L':
      return Cycle(view.Lines, LineType::kBoth);
    case 'N':
      return Cycle(view.Labels, SectionLabels::kNames);
    case 'S':
      return Toggle(view.WideScale);
    case 'D':
      return SwitchDualRating(graph);
    case key::Alt('D'):
      // The calculated relation can be shown only while the dual method is on.
      return graph.Study.Header.DualSdrMethod ? Toggle(view.Dual) : Reaction::kIgnore;
    case 'G':
      return ChooseGroup(graph);
    case 'C':
      return EditMeasurements(graph, false);
    case 'M':
      // Dragging finds and moves the given points only, so it is not offered while the calculated
      // ones are on show too.
      if (!graph.App.Ui.MousePresent || view.Dual) return Reaction::kIgnore;
      return EditMeasurements(graph, true);
    case 'R':
      ResetTextScreen(graph.App.Ui);
      WriteRegressionFile(graph.App);
      return Restart(graph);
    default:
      return Reaction::kIgnore;
  }
}

// The first string of a pair leaves gaps between its brackets and the second puts the key names
// into them, so a change of spacing in one must be made in the other. The lines depend on the dual
// method and the mouse.
std::vector<KeyLine> KeyLines(const GraphState& graph) {
  const bool dual = graph.Study.Header.DualSdrMethod;
  const bool mouse = graph.App.Ui.MousePresent;
  return {
      {"<    /    >next/prevXS   < >cale  < >ll/single  < >ineType  < >ames",
       " PgUp PgDn                S        A             L           N"},
      KeyLine{"< >ualSDR   ", " D"} + (dual ? KeyLine{"<     >Display Dual", " ALT-D"} : KeyLine{}),
      KeyLine{"< >roup  < >alibrate  < >egression  < >rint  < >elp  < >uit",
              " G        C            R             P        H       Q"} +
          (mouse ? KeyLine{"   < >ouse", "    M"} : KeyLine{})};
}

}  // namespace

GraphEnd RegressionGraph(ModelApp& app) {
  GraphState graph{app, app.Data.Study};
  // With nothing to draw, Shown keeps its default, by which main.cpp knows that there is no graph
  // to return to after a failed save.
  if (Restart(graph) == Reaction::kLeave) return {.FittingCut = graph.FittingCut};
  // The window is worked out at each draw, so it follows the group, the scale and the dual display
  // without any handler having to update it.
  RunGraph(app.Ui, {.Draw =
                        [&](const GraphPage& page) {
                          graph.Page = page;
                          DrawRegression(page, graph.Study, graph.View,
                                         RegressionWindow(graph.Study, graph.View));
                          return true;
                        },
                    .KeyLines = [&] { return KeyLines(graph); },
                    .OnKey = [&](KeyCode code) { return OnKey(graph, code); },
                    .HelpTopic = kRegressionGraphTopic});
  return {.Shown = true, .FittingCut = graph.FittingCut};
}

}  // namespace vardune::models::vdkreg
