/*
 * Runs the cross-section graph: keys change a SectionView, and the next drawing is made from it.
 * PlotCrossSection opens the graph and lends RunGraph its callbacks, which share the view and the
 * last Plot drawn; that plot gives the zoom box and the warnings their place on the page. A change
 * of section has to go through GoTo, so that the velocity model, the zoom and the shown sets fit
 * the new section.
 */
#include "graphs/vdkplt/graph_help.h"
#include "graphs/vdkplt/plots.h"
#include "graphs/vdkplt/section_info.h"
#include "graphs/vdkplt/section_view.h"
#include "hydraulics/lib/readiness.h"
#include "toolkit/graph/graph_frame.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::graphs::vdkplt {
namespace {

// Only sets that the section has stay shown, and in Chosen mode its own always is.
Reaction SettleShownSets(SectionView& view) {
  for (const WslSet& set : kWslSets) {
    bool& shown = view.Shown[set.Index()];
    // The set that Chosen mode switches on here stays on when the mode is left, since its flag is
    // then already true.
    shown =
        IsPresent(view, set) && (shown || (view.Chosen && set.Method == view.Section().WslMethod));
  }
  return Reaction::kRedraw;
}

Reaction GoTo(SectionView& view, int section_number) {
  view.SectionNumber = section_number;
  // WaterSurfaces takes its velocities from this model, so it has to belong to the section just
  // set.
  view.Model = hydraulics::CalibrateCrossSection(view.Study.Header, view.Section());
  view.Zoom.reset();
  return SettleShownSets(view);
}

Reaction SwitchSet(SectionView& view, const WslSet& set) {
  if (!IsPresent(view, set)) return Reaction::kIgnore;
  // In Chosen mode a key can only switch a set on, not off.
  view.Shown[set.Index()] = view.Chosen || !view.Shown[set.Index()];
  return Reaction::kRedraw;
}

Reaction OnKey(const Ui& ui, SectionView& view, const Plot& plot, KeyCode code) {
  if (IsSetKey(code)) return SwitchSet(view, kWslSets[code - '1']);
  switch (code) {
    case 'C':
      view.Chosen = !view.Chosen;
      return SettleShownSets(view);
    case 'S':
      // DrawSection prefers a zoom box to both scales, so S would change nothing in the picture
      // while one is set.
      view.Zoom.reset();
      return Toggle(view.CommonScale);
    case 'W':
      return Toggle(view.WslsShown);
    case 'V':
      return Toggle(view.VelocitiesShown);
    case 'M':
      return view.VelocitiesShown ? Toggle(view.OffsetCells) : Reaction::kIgnore;
    case '+':
      return GoTo(view, NextNumber(view.SectionNumber, view.Study.CrossSectionCount()));
    case '-':
      return GoTo(view, PreviousNumber(view.SectionNumber, view.Study.CrossSectionCount()));
    case 'I':
      BrowseWaterSurfaces(ui, view);
      // The mode may have drawn its panel over the page, so the page is drawn afresh.
      return Reaction::kRedraw;
    case 'Z':
      // The box is dragged on the plot drawn last; without a mouse the zoom stays as it is.
      if (ui.MousePresent) view.Zoom = DragZoomBox(plot);
      return RedrawIf(ui.MousePresent);
    default:
      return Reaction::kIgnore;
  }
}

std::vector<KeyLine> KeyLines(const Ui& ui, const SectionView& view) {
  const KeyLine method = view.VelocitiesShown ? KeyLine{" Vel<M>ethod  ", "     M"} : KeyLine{};
  // The set keys are named only outside Chosen mode, where they switch sets both on and off.
  return {KeyLine{"< >hosen/All ", " C"} + (view.Chosen ? KeyLine{} : SetKeys()),
          KeyLine{"< >cale <W>SLs < >ELs ", " S       W      V"} + method +
              KeyLine{"<  >next/prev < >rint < >nfo < >elp", " +-            P       I      H"} +
              ZoomKey(ui)};
}

std::optional<GraphWarning> MethodWarning(const SectionView& view, const Plot& plot) {
  if (!view.LacksChosenMethod()) return std::nullopt;
  return GraphWarning{
      "   XS:" + NumberText(view.SectionNumber) + " (" + TrimText(view.Section().SectionName) +
          ") does not have a WSL Method set. Run \"Select WSL Methods\" under the WSL Menu. ",
      {62, 62, plot.Area.Top + 12}};
}

// The first level shown whose velocities overflow, which the plot cannot draw.
std::optional<GraphWarning> OverflowWarning(const SectionView& view, const Plot& plot) {
  if (!view.VelocitiesShown) return std::nullopt;
  // The list runs by flow in stored order, so the first text found belongs to the first such flow.
  // An empty text means that this surface has no overflow.
  for (const WaterSurface& surface : WaterSurfaces(view)) {
    std::string text = hydraulics::SectionOverflowText(view.Model, view.SectionNumber, surface.Flow,
                                                       surface.Level, "calibration flow");
    if (!text.empty()) return GraphWarning{std::move(text), {62, 62, plot.Area.Top + 12}};
  }
  return std::nullopt;
}

}  // namespace

void PlotCrossSection(const Ui& ui, const Study& study, const hydraulics::WslReading& wsls) {
  if (study.Header.CalibrationFlowCount == 0 || study.Sections.empty()) return;
  ShowGraphHeading(ui, "Cross-Section Plot");
  if (!RequireGraphics(ui, "", {})) return;
  SectionView view{study, wsls.Table};
  // Fills the model and settles the shown sets before the first drawing needs them.
  GoTo(view, 1);
  Plot plot;
  const auto draw = [&](const GraphPage& page) {
    const std::optional<SectionPlots> plots = DrawSection(page, view);
    // Kept only when the section could be drawn; otherwise the last good plot stays.
    if (plots) plot = plots->Elevations;
    return plots.has_value();
  };
  RunGraph(ui, {.Draw = draw,
                .KeyLines = [&] { return KeyLines(ui, view); },
                .OnKey = [&](KeyCode code) { return OnKey(ui, view, plot, code); },
                .HelpTopic = kCrossSectionHelp,
                .KeyColors = {.Keys = ink::kWhite},
                .Warning =
                    [&] {
                      std::optional<GraphWarning> warning = MethodWarning(view, plot);
                      return warning ? warning : OverflowWarning(view, plot);
                    }});
}

}  // namespace vardune::graphs::vdkplt
