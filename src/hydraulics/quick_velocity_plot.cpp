/*
 * Draws one calibrated cross-section with its bed, water levels, velocities and, on request, its
 * roughness, and redraws it as keys switch the layers. PlotQuickVelocities sets up a View and runs
 * the graph loop, in which Draw paints from the View and OnKey changes it. The plot made by the
 * last Draw is kept in the View, because the zoom box needs its scale. The calibration result is
 * only read; the cell placement is the one setting that is passed back to the caller.
 */
#include "hydraulics/quick_velocity_plot.h"

#include <cmath>

#include "toolkit/data/derived_values.h"
#include "toolkit/graph/graph_frame.h"
#include "toolkit/text/texts.h"

namespace vardune::hydraulics {
namespace {

constexpr int kHelpTopic = 1;
constexpr int kRoughnessColor = 11;
constexpr int kVelocityColor = 12;
// One bit in four is set, which gives widely spaced dots; the 0xAAAA of kChosenSetPen sets every
// other bit.
constexpr LinePattern kSparse = 0x8888;
constexpr Pen kCalculatedPen{13};
constexpr Pen kChosenSetPen{ink::kWhite, 0xAAAA};

struct View {
  const HeaderRecord& Header;
  const CalibratedSection& Result;
  // Refers to the caller's own flag, so a change made with M outlasts the plot. The other switches
  // start afresh with each View.
  bool& OffsetCells;
  Curve Bed;
  bool LevelsShown = true;
  bool VelocitiesShown = true;
  bool RoughnessShown = false;
  bool AllSetsShown = false;
  // Without a value, the whole section is shown.
  std::optional<Extent> Zoom;
  Plot Drawn;

  const CrossSectionRecord& Section() const { return Result.Model.Section; }
  // A section can name a velocity set and still use another method; the set then does not count as
  // the one calibrated to.
  bool IsCalibratedTo(int set) const {
    return set == Section().VelSet && Section().VelocityMethod == VelocityMethod::kOneVelocity;
  }
};

struct Series {
  Curve Points;
  vardune::Pen Pen;
};

// The measured ones first, so that the calculated one lies on top.
std::vector<Series> VelocitySeries(const View& view) {
  std::vector<Series> series;
  for (int set = 1; set <= kSetCount; ++set) {
    const bool chosen = view.IsCalibratedTo(set);
    // The set calibrated to is drawn even when the others are hidden, but a set without measured
    // velocities is skipped in any case.
    if (!HasVelocitySet(view.Section(), set) || !(chosen || view.AllSetsShown)) continue;
    series.push_back({VelocityCurve(view.Section(), set),
                      chosen ? kChosenSetPen : Pen{kVelocityColor, kSparse}});
  }
  // A copy, because AverageToRight changes the values in place and the calibrated cells must stay
  // as they are for the next redraw.
  std::vector<float> velocities = view.Result.Cells.Velocities;
  if (view.OffsetCells) AverageToRight(velocities);
  series.push_back({CellVelocityCurve(view.Bed, velocities, view.OffsetCells), kCalculatedPen});
  return series;
}

// The range covers the very series that will be drawn, so switching on the other sets or changing
// the cell placement can change this scale.
Axis VelocityAxis(const View& view, const std::vector<Series>& series) {
  Extent extent;
  for (const Series& each : series) extent.Include(each.Points);
  Axis axis = EvenAxis("VELOCITY" + VelocityUnitSuffix(view.Header.UnitsFlag),
                       VelocityRange(extent.Y), 50, 4, "#######.##");
  axis.Color = kVelocityColor;
  return axis;
}

// Takes the series by value because it overwrites points. The axis was made from the untouched
// ones.
void DrawVelocities(const View& view, const Plot& plot, std::vector<Series> series) {
  DrawTitle("Velocity Cell Method: " + CellPlacementName(view.OffsetCells), plot.Area.Top - 12, {});
  bool any_negative = false;
  for (auto& [points, pen] : series) {
    for (WorldPoint& point : points) {
      // The sign is tested before the point may be replaced, so that whatever Y kGap holds is not
      // taken for a negative velocity.
      any_negative |= point.Y < 0;
      // A velocity of exactly 0 breaks the curve at that point.
      if (point.Y == 0) point = kGap;
    }
    PlotCurve(plot, points, pen);
  }
  if (any_negative) PlotHorizontal(plot, 0, {kVelocityColor});
}

// On a scale of its own, and shaded so lightly that the bed and the velocities still show.
void DrawRoughness(const GraphPage& page, const View& view) {
  // Borrows the stations of the bed and replaces each elevation with a roughness, so there must be
  // at least one cell for each bed point.
  Curve profile = view.Bed;
  Range range;
  for (int i = 0; i < Count(profile); ++i) {
    profile[i].Y = view.Result.Model.Cells[i].CellRoughness;
    range.Include(profile[i].Y);
  }
  // The 0.01 on either side keeps the window from collapsing when the roughness is the same
  // throughout: 0.035 everywhere still gives 0.025 to 0.045 before padding.
  const Plot plot = WithYWindow(view.Drawn, Padded({range.Low - 0.01, range.High + 0.01}, 50));
  const auto drop_line = [&](WorldPoint top, LinePattern pattern) {
    PlotLine(plot, top, {top.X, plot.Window.Y.Low}, {kRoughnessColor, pattern});
  };
  // Shades every fourth pixel column, and on screen only. The height is interpolated between bed
  // points: with 0.03 at station 10 and 0.05 at 20, station 12 gets 0.034.
  for (int x = plot.Area.Left; x <= plot.Area.Right && !page.Printing; x += 4) {
    const double station = ToWorld(plot, {x, 0}).X;
    for (int i = 0; i + 1 < Count(profile); ++i) {
      const WorldPoint left = profile[i], right = profile[i + 1];
      // The right end is excluded, so two points at the same station never pass this test and the
      // division below cannot meet a width of zero.
      if (station < left.X || station >= right.X) continue;
      drop_line({station, std::lerp(left.Y, right.Y, (station - left.X) / (right.X - left.X))},
                kSparse);
    }
  }
  for (const WorldPoint point : profile) drop_line(point, kSolidLine);
  PlotCurve(plot, WithoutStillWater(profile), {kRoughnessColor});
}

void DrawLevels(const View& view) {
  const CrossSectionRecord& section = view.Section();
  if (view.Result.Wsl > 0) PlotWaterLine(view.Drawn, view.Bed, view.Result.Wsl, kCalculatedPen);
  for (const int set : CalibrationSetNumbers(section)) {
    // The level of the section's own velocity set is shown even if the section is not calibrated
    // to it; it then gets the gray pen instead of the white one.
    if (set != section.VelSet && !view.AllSetsShown) continue;
    PlotWaterLine(view.Drawn, view.Bed, section.CalStage[set - 1],
                  view.IsCalibratedTo(set) ? kChosenSetPen : Pen{ink::kGray, kSparse});
  }
}

bool Draw(const GraphPage& page, View& view) {
  const CrossSectionRecord& section = view.Section();
  std::vector<float> stages;
  // Takes the stages of hidden sets too, so that the elevation scale stays put when C shows or
  // hides them. Sets count from 1 and the array from 0.
  for (const int set : CalibrationSetNumbers(section)) stages.push_back(section.CalStage[set - 1]);
  const Extent whole = SectionExtent(view.Bed, stages);
  if (!whole.HasArea()) {
    GraphMessage("   XY data for Cross-Section: " + TrimText(section.SectionName) +
                     " has no dimensions (Xmax = Xmin or Ymax = Ymin).",
                 {60, 72}, {100, 2});
    return false;
  }
  // The area test above looks at the whole section, not at the zoomed part.
  const Extent shown = view.Zoom.value_or(whole);
  const std::vector<Series> series = VelocitySeries(view);
  const Axis right = view.VelocitiesShown ? VelocityAxis(view, series) : Axis{};
  const std::string unit = LengthUnitSuffix(view.Header.UnitsFlag);
  DrawTitle(view.Header.Title1, 1, {font::kTall});
  DrawTitle("CROSS-SECTION " + TrimText(section.SectionName), 20, {font::kMedium, ink::kGray, 10});
  // Must be set before the layers below, which scale themselves by it. They are painted from back
  // to front: ground and roughness first, then bed, levels and velocities.
  view.Drawn =
      DrawPlotFrame(SectionArea(page), SectionAxis("DISTANCE" + unit, shown.X, "########.#"),
                    SectionAxis("ELEVATION" + unit, shown.Y, "#######.#"), right);

  for (const WorldPoint point : view.Bed) {
    PlotLine(view.Drawn, point, {point.X, view.Drawn.Window.Y.Low}, {ink::kDark});
  }
  if (view.RoughnessShown) DrawRoughness(page, view);
  PlotBed(view.Drawn, view.Bed);
  if (view.LevelsShown) DrawLevels(view);
  if (view.VelocitiesShown) DrawVelocities(view, WithYWindow(view.Drawn, right.Window), series);
  return true;
}

Reaction OnKey(const Ui& ui, View& view, KeyCode code) {
  switch (code) {
    case 'W':
      return Toggle(view.LevelsShown);
    case 'V':
      return Toggle(view.VelocitiesShown);
    case 'M':
      return Toggle(view.OffsetCells);
    case 'N':
      return Toggle(view.RoughnessShown);
    case 'C':
      return Toggle(view.AllSetsShown);
    case 'Z':
      // Uses the plot of the last Draw to turn the dragged box into stations and elevations.
      // Without a mouse, Z changes nothing.
      if (ui.MousePresent) view.Zoom = DragZoomBox(view.Drawn);
      return RedrawIf(ui.MousePresent);
    default:
      return Reaction::kIgnore;
  }
}

}  // namespace

void PlotQuickVelocities(const Ui& ui, const HeaderRecord& header, const CalibratedSection& result,
                         bool& offset_cells) {
  ShowGraphHeading(ui, "Quick Vel Plot");
  if (!RequireGraphics(ui, " Hit key...")) return;
  // Holds references to the arguments, which is sound only because the graph loop ends before this
  // function returns.
  View view{header, result, offset_cells, BedCurve(result.Model.Section)};
  // The second string supplies the letters for the blanks between the brackets of the first, so
  // both must keep their columns: M stands at 19, counted from 0, in the gap of "Vel< >ethod".
  const KeyLine keys{"<W>SL  < >ELs  Vel< >ethod  Man< >  < >als  < >rint  < >elp",
                     " W      V          M            N    C       P        H"};
  RunGraph(ui, {.Draw = [&](const GraphPage& page) { return Draw(page, view); },
                .KeyLines = [&] { return std::vector{keys + ZoomKey(ui)}; },
                .OnKey = [&](KeyCode code) { return OnKey(ui, view, code); },
                .HelpTopic = kHelpTopic});
}

}  // namespace vardune::hydraulics
