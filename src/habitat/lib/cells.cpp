#include "habitat/lib/cells.h"

#include <algorithm>
#include <cmath>

#include "hydraulics/lib/cell_velocities.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

// An offset cell with one dry vertical needs more water than this over the other one.
constexpr float kLeastBankDepth = 0.01f;

struct BedPoint {
  float X = 0;
  float Y = 0;
};

BedPoint BedAt(const PointRecord& point) { return {point.Station, point.Elevation}; }

// The bed at a station on the straight line through two points.
BedPoint BedBetween(BedPoint first, BedPoint second, float station) {
  return {station, InterpolateLinear(first.Y, first.X, second.Y, second.X, station)};
}

float WaterlineStation(BedPoint first, BedPoint second, float wsl) {
  return InterpolateLinear(first.X, first.Y, second.X, second.Y, wsl);
}

// The wet part of the stretch between a vertical and one boundary of its cell.
struct HalfCell {
  float LeftStation = 0;
  float Width = 0;
  float Area = 0;
};

// `side` is -1 for the left half and +1 for the right one. Where the bank overhangs, the stations
// run backwards and a submerged half has a negative width, so that no water is counted twice.
HalfCell WetHalf(BedPoint vertical, BedPoint neighbour, float side, float wsl) {
  const BedPoint boundary = BedBetween(vertical, neighbour, (vertical.X + neighbour.X) / 2);
  const float depth = wsl - vertical.Y;
  const float boundary_depth = wsl - boundary.Y;
  const float left_end = side < 0 ? boundary.X : vertical.X;
  if (depth < 0 && boundary_depth < 0) return {.LeftStation = left_end};
  if (depth >= 0 && boundary_depth >= 0) {
    const float width = side * (boundary.X - vertical.X);
    return {left_end, width, (depth + boundary_depth) * std::abs(width) * 0.5f};
  }
  const BedPoint edge = BedBetween(boundary, vertical, WaterlineStation(boundary, vertical, wsl));
  const BedPoint wet_end = depth >= 0 ? vertical : boundary;
  const float width = std::abs(edge.X - wet_end.X);
  return {std::min(edge.X, wet_end.X), width, ((wsl - wet_end.Y) + (wsl - edge.Y)) * width * 0.5f};
}

CellRecord CenteredCell(std::span<const PointRecord> points, int index, float wsl) {
  const BedPoint vertical = BedAt(points[index]);
  const HalfCell left = WetHalf(vertical, BedAt(points[std::max(index - 1, 0)]), -1, wsl);
  const HalfCell right =
      WetHalf(vertical, BedAt(points[std::min(index + 1, Count(points) - 1)]), +1, wsl);
  CellRecord cell;
  cell.LeftStation = left.Width == 0 && right.Width > 0 ? right.LeftStation : left.LeftStation;
  cell.Width = left.Width + right.Width;
  if (cell.Width > 0) cell.Depth = (left.Area + right.Area) / cell.Width;
  return cell;
}

CellRecord OffsetCell(BedPoint left, BedPoint right, float wsl) {
  const float left_depth = wsl - left.Y;
  const float right_depth = wsl - right.Y;
  if (left_depth > 0 && right_depth > 0) {
    return {left.X, right.X - left.X, (left_depth + right_depth) / 2};
  }
  const float edge = WaterlineStation(left, right, wsl);
  if (left_depth > kLeastBankDepth) return {left.X, edge - left.X, left_depth / 2};
  if (right_depth > kLeastBankDepth) return {edge, right.X - edge, right_depth / 2};
  return {.LeftStation = left.X};
}

}  // namespace

std::vector<CellRecord> BuildCells(std::span<const PointRecord> points,
                                   std::span<const float> velocities, float wsl,
                                   CellPositionMethod position) {
  std::vector<float> cell_velocities(velocities.begin(), velocities.end());
  if (position == CellPositionMethod::kOffset) hydraulics::AverageToRight(cell_velocities);

  std::vector<CellRecord> cells(points.size());
  for (int index = 0; index < Count(points); ++index) {
    CellRecord& cell = cells[index];
    if (position == CellPositionMethod::kCentered) {
      cell = CenteredCell(points, index, wsl);
    } else if (index + 1 < Count(points)) {
      cell = OffsetCell(BedAt(points[index]), BedAt(points[index + 1]), wsl);
    } else {
      cell.LeftStation = points[index].Station;
    }
    cell.Velocity = cell_velocities[index];
  }
  return cells;
}

}  // namespace vardune::habitat
