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
  const float wet_share = high - wsl > edge_tolerance ? (wsl - low) / (high - low) : 1;
  const float width = std::abs(neighbour.Station - vertical.Station) * wet_share / 2;
  const float depth = std::max(0.0f, wsl - vertical.Elevation);
  const float half_way_depth = std::max(0.0f, wsl - (low + high) / 2);
  return {width, (depth + half_way_depth) * width / 2, Slant(width, half_way_depth - depth)};
}

}  // namespace

WetInterval ComputeWetInterval(const PointRecord& left, const PointRecord& right, float wsl) {
  const auto [low, high] = std::minmax(left.Elevation, right.Elevation);
  if (low >= wsl) return {};
  const float span = std::abs(right.Station - left.Station);
  if (high < wsl) {
    const float mean_depth = ((wsl - low) + (wsl - high)) / 2;
    return {span, mean_depth * span, Slant(span, high - low)};
  }
  const float depth = wsl - low;
  const float width = depth * span / (high - low);
  return {width, depth / 2 * width, Slant(width, depth)};
}

HydraulicGeometry ComputeHydraulicGeometry(std::span<const PointRecord> points, float wsl,
                                           RadiusKind radius) {
  const bool weighted = radius == RadiusKind::kConveyanceWeighted;
  HydraulicGeometry wet;
  float conveyance = 0;
  for (int i = 0; i + 1 < Count(points); ++i) {
    if (points[i].Elevation < wsl) ++wet.WetCount;
    const WetInterval interval = ComputeWetInterval(points[i], points[i + 1], wsl);
    wet.TopWidth += interval.Width;
    wet.Area += interval.Area;
    wet.WettedPerimeter += interval.Perimeter;
    if (weighted && interval.Area != 0 && interval.Perimeter != 0) {
      conveyance += std::pow(interval.Area, 5.0f / 3) / std::pow(interval.Perimeter, 2.0f / 3);
    }
  }
  if (wet.TopWidth != 0) wet.MeanDepth = wet.Area / wet.TopWidth;
  if (wet.WettedPerimeter != 0) wet.HydraulicRadius = wet.Area / wet.WettedPerimeter;
  if (weighted && wet.Area != 0) wet.HydraulicRadius = std::pow(conveyance / wet.Area, 1.5f);
  return wet;
}

float MeanWetVelocity(std::span<const PointRecord> points, std::span<const float> velocities,
                      float wsl) {
  double sum = 0;
  int count = 0;
  for (std::size_t index = 0; index < points.size(); ++index) {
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
  if (point_index > 0) left = HalfCell(vertical, points[point_index - 1], wsl, left_edge_tolerance);
  if (point_index + 1 < Count(points)) {
    right = HalfCell(vertical, points[point_index + 1], wsl, kEdgeTolerance);
  }
  const float area = left.Area + right.Area;
  const float perimeter = left.Perimeter + right.Perimeter;
  return {area, perimeter != 0 ? area / perimeter : 0};
}

}  // namespace vardune::hydraulics
