/*
 * Measures the water in a cross-section by adding up the intervals between neighbouring points.
 * ComputeSignedWetInterval does the work for one interval in double precision;
 * ComputeHydraulicGeometry sums its signed results, while ComputeWetInterval hands them out as
 * plain sizes. Cells are measured apart from this, as two halves from HalfCell, one on either side
 * of the vertical.
 */
#include "hydraulics/lib/geometry.h"

#include <algorithm>
#include <cmath>

#include "toolkit/text/texts.h"

namespace vardune::hydraulics {
namespace {

float Slant(float width, float rise) { return std::sqrt(width * width + rise * rise); }

WetInterval HalfCell(const PointRecord& vertical, const PointRecord& neighbour, float wsl,
                     float edge_tolerance) {
  const auto [low, high] = std::minmax(vertical.Elevation, neighbour.Elevation);
  if (low > wsl) return {};
  // A bed that is flat at the level takes the share of 1, which keeps 0 / 0 out of the division.
  const float wet_share = high - wsl > edge_tolerance ? (wsl - low) / (high - low) : 1;
  const float width = std::abs(neighbour.Station - vertical.Station) * wet_share / 2;
  const float depth = std::max(0.0f, wsl - vertical.Elevation);
  const float half_way_depth = std::max(0.0f, wsl - (low + high) / 2);
  // For a vertical 3 deep and a neighbour 2 deep, 4 apart, the half cell is 2 wide and 2.5 deep at
  // its far side: its area is (3 + 2.5) * 2 / 2 = 5.5.
  return {width, (depth + half_way_depth) * width / 2, Slant(width, half_way_depth - depth)};
}

}  // namespace

SignedWetInterval ComputeSignedWetInterval(const PointRecord& left, const PointRecord& right,
                                           double wsl) {
  const double low_depth = wsl - std::min(left.Elevation, right.Elevation);
  const double high_depth = wsl - std::max(left.Elevation, right.Elevation);
  if (low_depth <= 0) return {};
  const double span = static_cast<double>(right.Station) - left.Station;
  const double rise = low_depth - high_depth;
  if (high_depth > 0) {
    return {span, (low_depth + high_depth) / 2 * span, std::sqrt(span * span + rise * rise)};
  }
  // One end is dry or just at the level, so the water is a triangle. Depths of 2 and -2 over a
  // span of 10 give a width of 2 * 10 / 4 = 5 and an area of 5. The rise is at least low_depth, so
  // it is not 0 here.
  const double width = low_depth * span / rise;
  return {width, low_depth / 2 * width, std::sqrt(width * width + low_depth * low_depth)};
}

WetInterval ComputeWetInterval(const PointRecord& left, const PointRecord& right, float wsl) {
  const SignedWetInterval wet = ComputeSignedWetInterval(left, right, wsl);
  // The sign is lost here. A caller that must not count an overhang has to compare the stations
  // itself, as FlowByRoughness does.
  return {static_cast<float>(std::abs(wet.Width)), static_cast<float>(std::abs(wet.Area)),
          static_cast<float>(wet.Perimeter)};
}

HydraulicGeometry ComputeHydraulicGeometry(std::span<const PointRecord> points, double wsl,
                                           RadiusKind radius) {
  const bool weighted = radius == RadiusKind::kConveyanceWeighted;
  HydraulicGeometry wet;
  double area = 0;
  double top_width = 0;
  double perimeter = 0;
  double conveyance = 0;
  for (int i = 0; i + 1 < Count(points); ++i) {
    if (points[i].Elevation < wsl) ++wet.WetCount;
    const SignedWetInterval interval = ComputeSignedWetInterval(points[i], points[i + 1], wsl);
    top_width += interval.Width;
    area += interval.Area;
    perimeter += interval.Perimeter;
    if (weighted && interval.Area != 0 && interval.Perimeter != 0) {
      // The power is taken of the size and the sign put back, since a negative area to a
      // fractional power is not a number.
      conveyance += std::copysign(std::pow(std::abs(interval.Area), 5.0 / 3), interval.Area) /
                    std::pow(interval.Perimeter, 2.0 / 3);
    }
  }
  wet.Area = static_cast<float>(area);
  wet.TopWidth = static_cast<float>(top_width);
  wet.WettedPerimeter = static_cast<float>(perimeter);
  if (wet.TopWidth != 0) wet.MeanDepth = wet.Area / wet.TopWidth;
  if (wet.WettedPerimeter != 0) wet.HydraulicRadius = wet.Area / wet.WettedPerimeter;
  if (weighted && area != 0) {
    // With a single interval this comes down to area / perimeter again.
    wet.HydraulicRadius = static_cast<float>(std::pow(conveyance / area, 1.5));
  }
  return wet;
}

float MeanWetVelocity(std::span<const PointRecord> points, std::span<const float> velocities,
                      float wsl) {
  double sum = 0;
  int count = 0;
  for (std::size_t index = 0; index < points.size(); ++index) {
    // A point exactly at the level counts as dry.
    if (points[index].Elevation >= wsl) continue;
    sum += velocities[index];
    ++count;
  }
  return count == 0 ? 0 : static_cast<float>(sum / count);
}

CellGeometry ComputeCellGeometry(std::span<const PointRecord> points, int point_index, float wsl,
                                 float left_edge_tolerance) {
  const PointRecord& vertical = points[point_index];
  WetInterval left, right;
  // The first and last points have a neighbour on one side only, so their other half stays 0.
  if (point_index > 0) left = HalfCell(vertical, points[point_index - 1], wsl, left_edge_tolerance);
  if (point_index + 1 < Count(points)) {
    right = HalfCell(vertical, points[point_index + 1], wsl, kEdgeTolerance);
  }
  const float area = left.Area + right.Area;
  const float perimeter = left.Perimeter + right.Perimeter;
  return {area, perimeter != 0 ? area / perimeter : 0};
}

}  // namespace vardune::hydraulics
