#include "toolkit/graph/section_drawing.h"

#include <cmath>

namespace vardune {
namespace {

// The station at which the bed between a wet and a dry point passes the level.
double WatersEdge(WorldPoint wet, WorldPoint dry, double level) {
  return wet.X + (dry.X - wet.X) * (level - wet.Y) / (dry.Y - wet.Y);
}

}  // namespace

Curve BedCurve(const CrossSectionRecord& section) {
  Curve bed;
  for (const PointRecord& point : section.Points) bed.push_back({point.Station, point.Elevation});
  return bed;
}

std::vector<Range> WetStretches(std::span<const WorldPoint> bed, double level) {
  std::vector<Range> stretches;
  bool in_water = false;
  for (std::size_t index = 0; index < bed.size(); ++index) {
    const WorldPoint point = bed[index];
    const bool wet = point.Y < level;
    if (wet && !in_water) {
      stretches.emplace_back();
      if (index > 0) stretches.back().Include(WatersEdge(point, bed[index - 1], level));
    }
    if (wet) stretches.back().Include(point.X);
    if (!wet && in_water) stretches.back().Include(WatersEdge(bed[index - 1], point, level));
    in_water = wet;
  }
  return stretches;
}

void PlotBed(const Plot& plot, std::span<const WorldPoint> bed, int point_color) {
  PlotCurve(plot, bed, {ink::kGray});
  PlotMarkers(plot, bed, point_color, Marker::kDot);
}

void PlotWaterLine(const Plot& plot, std::span<const WorldPoint> bed, double level, Pen pen) {
  std::vector<Range> stretches = WetStretches(bed, level);
  if (stretches.empty() && !bed.empty()) stretches.push_back({bed.front().X, bed.back().X});
  for (Range stretch : stretches) PlotLine(plot, {stretch.Low, level}, {stretch.High, level}, pen);
}

Curve WithoutStillWater(std::span<const WorldPoint> velocities) {
  Curve curve;
  for (WorldPoint point : velocities) {
    if (!curve.empty() && curve.back().Y == 0 && point.Y == 0) curve.push_back(kGap);
    curve.push_back(point);
  }
  return curve;
}

Axis SectionAxis(std::string title, Range data, std::string_view mask) {
  return EvenAxis(std::move(title), data, 40, 4, mask);
}

Range VelocityRange(Range velocities) {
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
