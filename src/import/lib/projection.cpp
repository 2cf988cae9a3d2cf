/*
 * Projects a surveyed cross-section into picture coordinates and finds where the water line meets
 * its bed. Points are turned, shifted and raised according to the viewpoint, while wetness is
 * judged from the unprojected elevations. The edges found this way later limit the velocity bars,
 * so a section must be projected before its bars are asked for.
 */
#include "import/lib/projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "toolkit/text/texts.h"

namespace vardune::import {
namespace {

// A point no more than this above the stage counts as lying at the water line.
constexpr float kSurveyTolerance = 0.01F;
// Used for the left edge and the wet marks in views that are not stepped.
constexpr float kFineTolerance = 0.001F;

double Radians(int degrees) { return degrees * std::numbers::pi / 180; }

// Of each point below the stage; negative above it.
std::vector<float> DepthsAt(const CrossSectionRecord& section, float stage) {
  std::vector<float> depths;
  for (const PointRecord& point : section.Points) depths.push_back(stage - point.Elevation);
  return depths;
}

// Where the bed from a wet point to its dry neighbour rises through the water line. The projection
// is linear, so this can be found in the picture.
double Crossing(const std::vector<ProjectedPoint>& points, const std::vector<float>& depths,
                int wet, int dry) {
  // Without a dry neighbour, or with the point itself at or above the water line, the edge stays
  // on the point.
  if (dry < 0 || dry >= Count(points) || depths[wet] <= 0) return points[wet].X;
  // Depths of 2 and -1 give a share of 2/3, so between X 10 and 16 the edge falls at 14. FindEdges
  // passes only neighbours above the stage, which keeps the divisor positive.
  const double share = depths[wet] / (double{depths[wet]} - depths[dry]);
  return std::lerp(points[wet].X, points[dry].X, share);
}

std::optional<WaterEdges> FindEdges(const std::vector<ProjectedPoint>& points,
                                    const std::vector<float>& depths, ViewKind kind,
                                    float left_tolerance) {
  const int count = Count(points);
  int first = 0;
  while (first < count && depths[first] < -left_tolerance) ++first;
  if (first == count) return std::nullopt;
  // Needs no lower bound: the point at first already satisfies this tolerance, as left_tolerance
  // is never the larger one, so the search stops there at the latest.
  int last = count - 1;
  while (depths[last] < -kSurveyTolerance) --last;

  // In the rotatable view a last point less than 0.01 deep is itself the edge; the line is not
  // carried on towards its neighbour.
  const bool ends_on_point = kind == ViewKind::kRotatable && depths[last] < kSurveyTolerance;
  return WaterEdges{
      .LeftX = Crossing(points, depths, first, first - 1),
      .RightX = ends_on_point ? points[last].X : Crossing(points, depths, last, last + 1),
      .FirstPoint = depths[first] > 0 ? std::max(first - 1, 0) : first,
      .LastPoint = std::min(last + 1, count - 1)};
}

}  // namespace

ProjectedSection ProjectSection(const CrossSectionRecord& section, double position,
                                const Viewpoint& view) {
  // With z at 100 and a rotation of 30 degrees, stations are scaled by about 0.87 times WidthRatio
  // and X drops by 50. A pitch of 45 degrees lifts bed and water alike by 100.
  const double z = position * view.DistanceRatio;
  const double across = view.WidthRatio * std::cos(Radians(view.Rotation));
  const double shift = -z * std::sin(Radians(view.Rotation));
  const double rise = z * std::tan(Radians(view.Pitch));
  // Sets are counted from 1, so SetNumber must be at least 1.
  const float stage = section.CalStage[view.SetNumber - 1];

  ProjectedSection projected{.WaterY = stage + rise};
  std::vector<ProjectedPoint>& points = projected.Points;
  for (const PointRecord& point : section.Points) {
    points.push_back({.X = point.Station * across + shift,
                      .BedY = point.Elevation + rise,
                      .Velocity = point.Velocities[view.SetNumber - 1]});
  }
  // A stage of 0 is taken as none: the points are returned without wet marks or edges.
  if (stage == 0 || points.empty()) return projected;

  const bool stepped = view.Kind == ViewKind::kStepped;
  const float tolerance = stepped ? kSurveyTolerance : kFineTolerance;
  const std::vector<float> depths = DepthsAt(section, stage);
  for (int index = 0; index < Count(points); ++index) {
    points[index].Wet = depths[index] >= -tolerance || (stepped && points[index].Velocity > 0);
  }
  // Lifts only the drawn bed of the first point to the water line. The edges are unaffected, since
  // they come from the depths taken before.
  points.front().BedY = std::max(points.front().BedY, projected.WaterY);
  projected.Edges = FindEdges(points, depths, view.Kind, tolerance);
  return projected;
}

// A bar reaches half way to each neighbour: with points at X 0, 10 and 30, the middle one spans 5
// to 20. An end point is its own missing neighbour, so its bar stops at the point. The flag is
// false without edges or wholly outside them; otherwise the bar is cut to the water.
VelocityBar VelocityBarAt(const ProjectedSection& section, int point_index) {
  const std::vector<ProjectedPoint>& points = section.Points;
  const auto half_way_to = [&](int neighbour) {
    return std::midpoint(points[point_index].X,
                         points[std::clamp(neighbour, 0, Count(points) - 1)].X);
  };
  // Stations may count down from bank to bank.
  const auto [left, right] =
      std::minmax({half_way_to(point_index - 1), half_way_to(point_index + 1)});
  if (!section.Edges) return {left, right, false};
  const auto [left_edge, right_edge] = std::minmax(section.Edges->LeftX, section.Edges->RightX);
  if (right < left_edge || left > right_edge) return {left, right, false};
  return {std::max(left, left_edge), std::min(right, right_edge), true};
}

}  // namespace vardune::import
