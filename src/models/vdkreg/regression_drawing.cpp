/*
 * Draws rating curves on log-log axes, where each power law becomes a straight line. A section's
 * calibration sets are turned into log points, sorted by flow and drawn with markers, and its
 * stored fit is drawn as a line across the window. The window is worked out apart from the
 * drawing, so that a caller can keep it fixed while the points move. The study is a parameter too,
 * which lets the mouse editor draw its own edited copy.
 */
#include "models/vdkreg/regression_drawing.h"

#include <algorithm>
#include <cmath>

#include "hydraulics/lib/stage_discharge.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/graph/axes.h"
#include "toolkit/graph/section_drawing.h"
#include "toolkit/text/numbers.h"

namespace vardune::models::vdkreg {
namespace {

using hydraulics::FlowSource;

// In the view of all sections a section's lines share one ink, so the pattern is what tells a
// fitted line from a line through calculated flows.
constexpr LinePattern kRegressionPattern = 0xF0F0;
constexpr LinePattern kCalculatedPattern = 0xCCCC;
constexpr int kGivenColor = 1;
constexpr int kCalculatedColor = 3;

// The relations of a section that are on show.
std::vector<FlowSource> SourcesOf(const CrossSectionRecord& section, const RegressionView& view) {
  // A zero coefficient marks a section without a dual fit. It then shows its given relation alone,
  // and RegressionLine is not asked for the logarithm of zero.
  if (view.Dual && section.DualLogLogFlowA != 0)
    return {FlowSource::kGiven, FlowSource::kCalculated};
  return {FlowSource::kGiven};
}

WorldPoint PointOf(const CrossSectionRecord& section, FlowSource source, int set) {
  // Set numbers start at 1 and the arrays at 0. A flow of 100 at stage 12 with an SZF of 10 gives
  // the point (2, 0.301), the logarithms of 100 and 2.
  return LogPoint({FlowsOf(section, source)[set - 1], section.CalStage[set - 1] - section.Szf});
}

// In order of flow.
Curve PointsOf(const CrossSectionRecord& section, FlowSource source) {
  Curve points;
  for (const int set : CalibrationSetNumbers(section)) {
    // A zero or negative flow, or a stage at or below the SZF, has no finite logarithm. Such a set
    // is left out here, before it can upset the sort or the extent.
    if (const WorldPoint point = PointOf(section, source, set); IsFinite(point)) {
      points.push_back(point);
    }
  }
  std::ranges::sort(points, {}, &WorldPoint::X);
  return points;
}

// A power law is a straight line here.
Curve RegressionLine(const CrossSectionRecord& section, FlowSource source, Range flows) {
  // The law is depth = A * flow^B, so log depth = log10(A) + B * x and two end points suffice.
  // With A = 0.5 and B = 0.4, x = 1 (a flow of 10) gives -0.301 + 0.4 = 0.099, a depth of about
  // 1.26. The range passed in is already in logarithms.
  const hydraulics::PowerLaw law = StoredRating(section, source).Stage;
  const auto at = [&](double x) { return WorldPoint{x, std::log10(law.A) + law.B * x}; };
  return {at(flows.Low), at(flows.High)};
}

void DrawSection(const Plot& plot, const CrossSectionRecord& section, const RegressionView& view,
                 int color) {
  for (const FlowSource source : SourcesOf(section, view)) {
    const bool given = source == FlowSource::kGiven;
    // Only the single view can spare a second colour, since in the view of all the colour
    // identifies the section.
    const int ink = given || !view.Single ? color : kCalculatedColor;
    const Curve points = PointsOf(section, source);
    if (view.Lines == LineType::kData || view.Lines == LineType::kBoth) {
      PlotCurve(plot, points, {ink, given ? kSolidLine : kCalculatedPattern});
    }
    if (view.Lines == LineType::kRegression || view.Lines == LineType::kBoth) {
      PlotCurve(plot, RegressionLine(section, source, plot.Window.X), {ink, kRegressionPattern});
    }
    // Markers are drawn for every line type, so with kNone the points still show.
    PlotMarkers(plot, points, ink, given ? Marker::kRings : Marker::kCross);
  }
}

// Exponents stand raised behind their base.
void DrawRelations(const hydraulics::RatingFit& fit, int left, int color) {
  // Each DrawText returns where its text ended, and the exponent is set from there, 2 pixels on
  // and 5 higher. The second relation is the first solved for stage.
  const TextStyle style{font::kSmall, color, 7};
  const auto number = [](float value) { return GraphNumber(value, "#####.####"); };
  int x = DrawText(" FLOW = " + number(fit.Flow.A) + " * (Stage-SZF)", {left, 27}, style);
  DrawText(number(fit.Flow.B), {x + 2, 22}, style);
  x = DrawText("STAGE = " + number(fit.Stage.A) + " * Flow", {left, 46}, style);
  x = DrawText(number(fit.Stage.B), {x + 2, 41}, style);
  DrawText(" + SZF", {x, 46}, style);
}

void DrawTitles(const Study& study, const RegressionView& view) {
  if (!view.Single) {
    DrawTitle(study.Header.Title1, 2, {font::kTall});
    DrawTitle(study.Header.Title2, 22);
    return;
  }
  const int number = view.Group[view.Current];
  const CrossSectionRecord& section = study.Section(number);
  DrawTitle("CROSS-SECTION" + SpacedNumber(number) + " " + section.SectionName, 2, {font::kTall});
  for (const FlowSource source : SourcesOf(section, view)) {
    const bool given = source == FlowSource::kGiven;
    DrawRelations(StoredRating(section, source), given ? 52 : 335,
                  given ? kGivenColor : kCalculatedColor);
  }
}

void DrawDualLegend(const RegressionView& view, int y) {
  const LegendEntry legend[] = {
      {"GIVEN", {view.Single ? kGivenColor : ink::kGray}},
      {"CALCULATED", {view.Single ? kCalculatedColor : ink::kGray, kCalculatedPattern}},
      {"Dual SDR Method (IOC8=2)", {ink::kGray}, true, Sample::kNone}};
  DrawLegend(legend, y);
}

}  // namespace

WorldPoint SetPoint(const CrossSectionRecord& section, int set_number) {
  return PointOf(section, FlowSource::kGiven, set_number);
}

// Takes two passes, because the height of a fitted line depends on the flow range, which is known
// only once all points are in.
Extent RegressionWindow(const Study& study, const RegressionView& view) {
  const auto for_each_relation = [&](auto visit) {
    for (const int number : view.Displayed()) {
      const CrossSectionRecord& section = study.Section(number);
      for (const FlowSource source : SourcesOf(section, view)) visit(section, source);
    }
  };
  Extent extent;
  for_each_relation(
      [&](const auto& section, auto source) { extent.Include(PointsOf(section, source)); });
  // Adding a logarithm multiplies the flow. Flows of 10 to 1000 widen to 4 to 2500 on the wide
  // scale and to 9.9 to 1010 otherwise, so even a single flow gets a range with some width.
  const Range flows{extent.X.Low + std::log10(view.WideScale ? 0.4 : 0.99),
                    extent.X.High + std::log10(view.WideScale ? 2.5 : 1.01)};
  for_each_relation([&](const auto& section, auto source) {
    extent.Include(RegressionLine(section, source, flows));
  });
  return {Padded(extent.X, 30), Padded(extent.Y, 15)};
}

Plot DrawRegression(const GraphPage& page, const Study& study, const RegressionView& view,
                    const Extent& window) {
  const Units units = study.Header.UnitsFlag;
  const std::string flow_title = std::string(view.Dual ? "GIVEN DISCHARGE" : "DISCHARGE") +
                                 (units == Units::kUs ? " (cfs)" : " (cms)");
  DrawTitles(study, view);
  Plot plot = DrawPlotFrame(ProfileArea(page),
                            {flow_title, window.X, LogTicks(window.X, "#######"), kDottedGrid},
                            {"Stage-SZF" + LengthUnitSuffix(units), window.Y,
                             LogTicks(window.Y, "####.##"), kDottedGrid});
  // The colour follows the section number and not its place in the group, so a section keeps it
  // when the group changes.
  const auto color_of = [&](int number) {
    return view.Single ? kGivenColor : CyclePen(number - 1).Color;
  };
  for (const int number : view.Displayed()) {
    DrawSection(plot, study.Section(number), view, color_of(number));
  }
  // The single view needs no labels, as its title names the section.
  if (!view.Single) {
    for (const int number : view.Group) {
      LabelCurve(plot, SectionLabel(study, number, view.Labels),
                 PointsOf(study.Section(number), FlowSource::kGiven), color_of(number),
                 {Align::kLeft, 13});
    }
  }
  // The mouse editor writes its readout at this same height, and OnKey refuses the mouse while the
  // dual relation is shown.
  if (view.Dual) DrawDualLegend(view, plot.Area.Bottom + 36);
  return plot;
}

}  // namespace vardune::models::vdkreg
