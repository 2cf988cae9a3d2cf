/*
 * Runs the cross-section plot, in which the user steps through sections, flows and curve sets,
 * changes the details shown and zooms with the mouse. A Browser lives for the whole visit and is
 * shared by the drawing and the key handling. Keys change its view and ask for a redraw, and each
 * drawing stores the new plot, which the next zoom needs. Each drawing also updates the project's
 * position, from which a later graph can start.
 */
#include "graphs/vdkhbg/graph_help.h"
#include "graphs/vdkhbg/graphs.h"
#include "graphs/vdkhbg/section_picture.h"
#include "toolkit/graph/stepping.h"
#include "toolkit/lowlevel/console.h"

namespace vardune::graphs::vdkhbg {
namespace {

// The L key goes round these.
constexpr SectionDetails kDetailSteps[] = {
    {true, true, false}, {true, true, true}, {false, false, false}, {true, false, false}};

// The function keys. False for any other.
bool Move(const Project& project, GraphViewPosition& position, KeyCode code) {
  switch (code) {
    case key::F(1):
    case key::F(2):
      // Steps among the active sections only, so inactive ones are passed over. The position still
      // holds the index into the study's sections.
      position.Section =
          StepAmong(project.ActiveSections(), position.Section, code == key::F(2) ? 1 : -1);
      return true;
    case key::F(3):
      position.Section = project.ActiveSections().front();
      return true;
    case key::F(4):
      position.Section = project.ActiveSections().back();
      return true;
    case key::F(7):
      position.Flow = 0;
      return true;
    case key::F(8):
      position.Flow = project.Job.SimulationFlowCount() - 1;
      return true;
    case key::F(11):
      position.CurveSet = project.UsedSets().front();
      return true;
    case key::F(12):
      position.CurveSet = project.UsedSets().back();
      return true;
    default:
      return StepFlowOrSet(project, position, code);
  }
}

// F1 to F8 change the bed or the water, to which a zoom belongs. Their codes fall from F1 on.
bool EndsZoom(KeyCode code) { return code <= key::F(1) && code >= key::F(8); }

struct Browser {
  SectionView View;
  // Zooming turns the box on the screen into stations and elevations by this plot, so it must
  // belong to the picture that is showing.
  vardune::Plot Plot;  // As last drawn.
  int NextDetailStep = 0;
};

Reaction OnKey(const Ui& ui, const Project& project, Browser& browser, KeyCode code) {
  SectionView& view = browser.View;
  switch (code) {
    case 'L':
      view.Details = kDetailSteps[browser.NextDetailStep];
      // Wraps round to the first step after the last one.
      browser.NextDetailStep = (browser.NextDetailStep + 1) % Count(kDetailSteps);
      return Reaction::kRedraw;
    case 'S':
      return Toggle(view.ScaleToLargestFactor);
    case 'Z':
      // The box replaces any earlier zoom. Without a mouse the key does nothing, not even a
      // redraw.
      if (ui.MousePresent) view.Zoom = DragZoomBox(browser.Plot);
      return RedrawIf(ui.MousePresent);
    default:
      // Done before the move, as the old box would be wrong for another bed or water level. The
      // curve set keys F9 to F12 leave both as they are and keep the zoom.
      if (EndsZoom(code)) view.Zoom.reset();
      return RedrawIf(Move(project, view.Position, code) ||
                      ChooseView(project, view.Position.CurveSet, view.Suitability, code));
  }
}

std::vector<KeyLine> KeyLines(const Ui& ui) {
  return {
      {"<  /  > prev/next XS    <  /  > prev/next Flow    <  /   > prev/next CurveSet",
       " F1 F2                   F5 F6                     F9 F10"},
      {"<  /  > first/last XS   <  /  > first/last Flow   <   /   > first/last CurveSet",
       " F3 F4                   F7 F8                     F11 F12"},
      {"< >elSF   < >epthSF   < >ttribSF   < >ombined   Cycle Detai< >s",
       " V         D           A            C                       L"},
      KeyLine{"< >cale   < >rint    < >elp    <   >Quit ", " S         P          H         ESC"} +
          ZoomKey(ui)};
}

}  // namespace

void CrossSectionWuaPlot(const Ui& ui, Project& project) {
  ClearScreen();
  ConsoleLine("Cross-Section WUA Plot:", ui.Colors.FieldColor);
  // The start position and the moves need active sections, used curve sets and flows, so the
  // checks come before the browser is set up.
  if (!RequireColorVga(ui) || !RequireSomethingToGraph(ui, project)) return;
  Browser browser{.View = {StartPosition(project)}};
  const auto draw = [&](const GraphPage& page) {
    const std::optional<Plot> plot = DrawSection(page, project, browser.View);
    // A drawing that fails leaves the last good plot in place.
    if (plot) browser.Plot = *plot;
    // The next visit must not open at a place that cannot be drawn.
    project.Position = plot ? browser.View.Position : GraphViewPosition{};
    return plot.has_value();
  };
  RunGraph(ui, {.Draw = draw,
                .KeyLines = [&] { return KeyLines(ui); },
                .OnKey = [&](KeyCode code) { return OnKey(ui, project, browser, code); },
                .HelpTopic = kCrossSectionHelp,
                .HelpKeys = {'H'},
                .LeaveKeys = {key::kEsc}});
}

}  // namespace vardune::graphs::vdkhbg
