/*
 * Turns section records and calculated values into curves, ranges and labels, and draws the bed
 * and water levels from them. The water line and its label both rest on WetStretches, which walks
 * the bed point by point and cuts it at the level, so line and text share the same ends. When it
 * returns no stretch, both turn to DryMark instead. Nothing is kept between calls; the plot passed
 * in carries the window.
 */
#include "toolkit/graph/section_drawing.h"

#include <algorithm>
#include <cmath>

namespace vardune {
namespace {

// The station at which the bed between a wet and a dry point passes the level.
double WatersEdge(WorldPoint wet, WorldPoint dry, double level) {
  // Linear interpolation along the bed. One point must lie below the level and the other at or
  // above it, which keeps the divisor from being 0. Wet (10, 2), dry (20, 6) and level 3 give 10 +
  // 10 * 1 / 4 = 12.5.
  return wet.X + (dry.X - wet.X) * (level - wet.Y) / (dry.Y - wet.Y);
}

// Where a level that wets no channel is marked: at its own height over the lowest point of the bed.
WorldPoint DryMark(std::span<const WorldPoint> bed, double level) {
  // The minimum of an empty range is undefined, so callers check the bed first. Of several equally
  // low points the first is taken.
  return {std::ranges::min(bed, {}, &WorldPoint::Y).X, level};
}

}  // namespace

Curve BedCurve(const CrossSectionRecord& section) {
  Curve bed;
  for (const PointRecord& point : section.Points) bed.push_back({point.Station, point.Elevation});
  return bed;
}

Curve VelocityCurve(const CrossSectionRecord& section, int set_number) {
  Curve curve;
  for (const PointRecord& point : section.Points) {
    // Set numbers start at 1 and indices at 0, so set 1 reads element 0.
    curve.push_back({point.Station, point.Velocities.at(set_number - 1)});
  }
  return curve;
}

Curve CellVelocityCurve(std::span<const WorldPoint> bed, std::span<const float> velocities,
                        bool offset_cells) {
  Curve curve;
  // The shorter input sets the length, so neither span is read past its end.
  for (std::size_t index = 0; index < std::min(bed.size(), velocities.size()); ++index) {
    // The last point has no next one and is paired with itself, so it keeps its own station.
    // Offset cells at stations 0, 10 and 30 stand at 5, 20 and 30.
    const std::size_t next = offset_cells && index + 1 < bed.size() ? index + 1 : index;
    curve.push_back({(bed[index].X + bed[next].X) / 2, velocities[index]});
  }
  return curve;
}

std::string CellPlacementName(bool offset_cells) {
  return offset_cells ? "Cell offset (vels averaged to right)" : "Cells centered over verticals";
}

Extent SectionExtent(std::span<const WorldPoint> bed, std::span<const float> levels) {
  Extent extent;
  extent.Include(bed);
  for (float level : levels) {
    if (level > 0) extent.Y.Include(level);
  }
  return extent;
}

std::vector<Range> WetStretches(std::span<const WorldPoint> bed, double level) {
  std::vector<Range> stretches;
  bool in_water = false;
  for (std::size_t index = 0; index < bed.size(); ++index) {
    const WorldPoint point = bed[index];
    // A point exactly at the level counts as dry, so between two wet points it ends one stretch
    // and starts another. For the bed (0, 5), (10, 1), (20, 5) and level 3 the result is one
    // stretch from 5 to 15.
    const bool wet = point.Y < level;
    // The surface runs between the water's edges: a bed that runs back under an overhanging
    // bank does not carry it through the bank.
    if (wet && !in_water) {
      stretches.emplace_back();
      stretches.back().Include(index > 0 ? WatersEdge(point, bed[index - 1], level) : point.X);
    }
    if (!wet && in_water) stretches.back().Include(WatersEdge(bed[index - 1], point, level));
    in_water = wet;
  }
  if (in_water) stretches.back().Include(bed.back().X);
  return stretches;
}

void PlotBed(const Plot& plot, std::span<const WorldPoint> bed, int point_color) {
  PlotCurve(plot, bed, {ink::kGray});
  PlotMarkers(plot, bed, point_color, Marker::kDot);
}

void PlotWaterLine(const Plot& plot, std::span<const WorldPoint> bed, double level, Pen pen) {
  const std::vector<Range> lines = WetStretches(bed, level);
  for (Range line : lines) PlotLine(plot, {line.Low, level}, {line.High, level}, pen);
  if (lines.empty() && !bed.empty())
    PlotMarker(plot, DryMark(bed, level), pen.Color, Marker::kCross);
}

void LabelWaterLine(Plot& plot, std::string_view text, std::span<const WorldPoint> bed,
                    double level, int color) {
  const std::vector<Range> lines = WetStretches(bed, level);
  if (lines.empty() && !bed.empty()) {
    const WorldPoint mark = DryMark(bed, level);
    // At exactly the lowest point nothing is wet either, but the text then stays as it is.
    const bool below = level < std::ranges::min(bed, {}, &WorldPoint::Y).Y;
    LabelCurve(plot, std::string(text) + (below ? " BELOW BED" : ""), Curve{mark}, color,
               {Align::kLeft, 10});
    return;
  }
  for (Range line : lines) {
    // The stretch is cut to the window so that the label is placed over its visible part. A
    // stretch wholly outside comes out with its ends reversed and is skipped.
    const Curve in_view{{std::max(line.Low, plot.Window.X.Low), level},
                        {std::min(line.High, plot.Window.X.High), level}};
    if (in_view[0].X > in_view[1].X) continue;
    // The first stretch whose label is accepted ends the search, so one level is not labelled
    // twice.
    if (LabelCurve(plot, text, in_view, color, {Align::kLeft, 10})) return;
  }
}

Curve WithoutStillWater(std::span<const WorldPoint> velocities) {
  Curve curve;
  for (WorldPoint point : velocities) {
    // A point follows each gap at once, so the back of the curve is the previous velocity and not
    // the gap. Velocities 0, 0, 2 become 0, gap, 0, 2, which keeps the rise from 0 to 2.
    if (!curve.empty() && curve.back().Y == 0 && point.Y == 0) curve.push_back(kGap);
    curve.push_back(point);
  }
  return curve;
}

Axis SectionAxis(std::string title, Range data, std::string_view mask) {
  return EvenAxis(std::move(title), data, 40, 4, mask);
}

Range VelocityRange(Range velocities) {
  // A flat range has no height to scale by. A lone -2 becomes -2 to 3, and a lone 0 becomes 0 to
  // 1.
  if (velocities.HasValues() && !velocities.HasSpan()) {
    velocities.High = std::abs(velocities.Low) + 1;
  }
  return Opened(velocities);
}

std::string LengthUnitSuffix(Units units) {
  return units == Units::kMetric ? " (meters)" : " (feet)";
}

std::string VelocityUnitSuffix(Units units) {
  return units == Units::kMetric ? " (m/sec)" : " (ft/sec)";
}

}  // namespace vardune
