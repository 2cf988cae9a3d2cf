/*
 * Draws one cross-section with up to three vertical scales over the same horizontal one:
 * suitability factors for the bars, elevations for the bed and water, and velocities for the
 * dashed curve. DrawSection rates the cells and leaves early if there is nothing to plot. It then
 * writes the titles, sets up the frame in factor units, draws the bars, and exchanges the vertical
 * window for each further scale. The elevation plot goes back to the caller, so that a zoom can be
 * read from it.
 */
#include "graphs/vdkhbg/section_picture.h"

#include <algorithm>

#include "hydraulics/lib/geometry.h"
#include "toolkit/graph/section_drawing.h"
#include "toolkit/text/numbers.h"

namespace vardune::graphs::vdkhbg {
namespace {

constexpr int kWaterColor = 3;
constexpr int kPointColor = 4;
constexpr int kBarColor = 10;
constexpr int kFactorColor = 12;
constexpr int kVelocityColor = 13;
constexpr Pen kVelocityPen{kVelocityColor, 0xCCCC};

void SetSectionPalette() {
  SetPaletteRgb(kPointColor, {63, 0, 0});
  SetPaletteRgb(kBarColor, {10, 20, 10});
  SetPaletteRgb(kVelocityColor, {40, 40, 63});
}

void DrawTitles(const Project& project, GraphViewPosition position, SuitabilityView shown,
                const RatedCells& rated) {
  const auto number = [](float value) { return GraphNumber(value, "#######.##"); };
  const TextStyle wide{font::kMedium, ink::kGray, 10};
  DrawTitle(project.Data.Study.Header.Title1, 0, {font::kTall});
  DrawTitle(ViewName(project, position.CurveSet, shown) + " SUITABILITY", 25, wide);
  // The position counts sections from 0 and the title from 1.
  DrawTitle("CROSS-SECTION #" + NumberText(position.Section + 1) + ": " +
                TrimText(rated.Section.SectionName),
            41, wide);
  DrawTitle(project.SetTitle(position.CurveSet).substr(0, kLongestSetTitle), 57,
            {font::kMedium, ink::kGray, 7});
  DrawTitle(FlowTitle(project, position.Flow), 73);
  DrawTitle("WSL = " + number(rated.State.Wsl) +
                "  CELL LEN = " + number(project.Job.Reaches[position.Section].ReachLength) +
                "  GROSS AREA = " + number(rated.Areas.Gross) +
                "  USABLE AREA = " + number(rated.Areas.Usable),
            90, {font::kSmall});
}

// Expects a section with water, which DrawSection has checked. The figures are worked out from the
// surveyed points and the water level, not from the rated cells, and so do not change with the
// suitability view.
void DrawHydraulicSummary(const RatedCells& rated) {
  const std::vector<PointRecord>& points = rated.Section.Points;
  // The greatest depth is the level less the thalweg: a level of 101.5 over a thalweg of 98 gives
  // 3.5.
  const float wsl = rated.State.Wsl;
  const auto geometry = hydraulics::ComputeHydraulicGeometry(points, wsl);
  const float velocity = hydraulics::MeanWetVelocity(points, rated.State.Velocities, wsl);
  DrawTitle("WET WIDTH: " + GraphNumber(geometry.TopWidth, "#####.##") +
                "  WET AREA: " + GraphNumber(geometry.Area, "######.##") +
                "  AVG DEPTH: " + GraphNumber(geometry.MeanDepth, "#####.##") +
                "  MAX DEPTH: " + GraphNumber(wsl - rated.Section.Thalweg, "#####.##"),
            397, {font::kSmall});
  DrawTitle("WET CELLS: " + IntToText(geometry.WetCount) +
                "  WET PERIM: " + GraphNumber(geometry.WettedPerimeter, "######.##") +
                "  AVG VEL: " + GraphNumber(velocity, "######.###"),
            407, {font::kSmall});
}

Axis Stacked(Axis axis, int color) {
  axis.Color = color;
  axis.StackedTitle = true;
  return axis;
}

Axis FactorAxis(const Project& project, const SectionView& view, SuitabilityView shown,
                const RatedCells& rated) {
  float largest = 0;
  for (const habitat::CellRecord& cell : rated.State.Cells) {
    if (cell.IsWet()) largest = std::max(largest, FactorOf(cell, shown));
  }
  // The top is 1 unless scaling is on. Then wet cells with factors 0.2 and 0.45 give a range of 0
  // to 0.45. If every wet factor is 0 it stays at 1, as a range from 0 to 0 would have no height.
  const Range factors{0, view.ScaleToLargestFactor && largest > 0 ? largest : 1};
  const std::string title = ViewName(project, view.Position.CurveSet, shown) +
                            (shown == SuitabilityView::kAttribute ? " SF" : " SUITABILITY");
  return Stacked(EvenAxis(title, factors, 40, 6, "###.###"), kFactorColor);
}

Axis VelocityAxis(std::span<const float> velocities) {
  // Starts from zero so that the zero line is always in the range: velocities 1.2 and 2.5 give 0
  // to 2.5, and a negative one lowers the bottom.
  Range range{0, 0};
  for (const float velocity : velocities) range.Include(velocity);
  return Stacked(SectionAxis("VELOCITY", VelocityRange(range), "######.##"), kVelocityColor);
}

void DrawBars(const GraphPage& page, const Plot& plot, const RatedCells& rated,
              SuitabilityView shown) {
  for (const habitat::CellRecord& cell : rated.State.Cells) {
    if (!cell.IsWet()) continue;
    // Heights are in factor units, so this needs the plot as the frame made it, before its
    // vertical window is exchanged.
    const WorldPoint foot{cell.LeftStation, 0};
    const WorldPoint top{cell.LeftStation + cell.Width, FactorOf(cell, shown)};
    // On paper the bars are outlines only, without a fill.
    if (!page.Printing) PlotFilledBox(plot, foot, top, kBarColor);
    PlotOutline(plot, foot, top, {kFactorColor});
  }
  // A zoom can cut through the bars.
  DrawOutline(plot.Area, {ink::kGray});
}

}  // namespace

std::optional<Plot> DrawSection(const GraphPage& page, const Project& project,
                                const SectionView& view) {
  SetSectionPalette();
  // Rated as combined whatever view is shown, so the areas in the title do not follow the V, D and
  // A keys. The bars do, as they take their factor by `shown`.
  const RatedCells rated = RateCells(project, view.Position, SuitabilityView::kCombined);
  if (!rated.State.HasWater()) {
    GraphMessage(NoLevelText(project, rated.Section, view.Position.Flow) +
                     "Cannot calculate or plot. Hit key... ",
                 {60, 80, 200});
    return std::nullopt;
  }
  const Curve bed = BedCurve(rated.Section);
  // Takes in the water level as well as the bed, so that the surface fits in the unzoomed picture
  // even above the highest point.
  const Extent whole = SectionExtent(bed, {&rated.State.Wsl, 1});
  // An extent without width or height gives no scale to plot by, so this has to stop before any
  // axis is made.
  if (!whole.HasArea()) {
    GraphMessage("   XY data for Cross-Section: " + TrimText(rated.Section.SectionName) +
                     " has no dimensions! (Xmax = Xmin or Ymax = Ymin)\xFE   Hit a key...",
                 {60, 10});
    return std::nullopt;
  }

  const SuitabilityView shown = ShownView(project, view.Position.CurveSet, view.Suitability);
  DrawTitles(project, view.Position, shown, rated);
  DrawHydraulicSummary(rated);
  // A zoom limits the stations and the elevations. The factor and velocity axes keep their own
  // vertical ranges.
  const Extent extent = view.Zoom.value_or(whole);
  const Axis elevations = Stacked(SectionAxis("ELEVATION", extent.Y, "######.#"), ink::kGray);
  // Without the velocities the right side repeats the elevations, whose window is needed below in
  // either case.
  const Axis right = view.Details.Velocity ? VelocityAxis(rated.State.Velocities) : elevations;
  const Plot factors = DrawPlotFrame(SectionArea(page), SectionAxis("", extent.X, "######.#"),
                                     FactorAxis(project, view, shown, rated), right);
  DrawBars(page, factors, rated, shown);

  // Same pixels and stations, but heights now count as elevations. The bars must be done by now,
  // and the bed and the water come after them so as to lie on top.
  const Plot plot = WithYWindow(factors, elevations.Window);
  if (view.Details.Bottom) PlotBed(plot, bed, kPointColor);
  if (view.Details.Water) PlotWaterLine(plot, bed, rated.State.Wsl, {kWaterColor});
  if (view.Details.Velocity) {
    PlotCurve(WithYWindow(plot, right.Window),
              WithoutStillWater(CellVelocityCurve(bed, rated.State.Velocities, false)),
              kVelocityPen);
  }
  return plot;
}

}  // namespace vardune::graphs::vdkhbg
