/*
 * Works out water levels and wetted areas from the surveyed points, leaving the geometry of each
 * interval to the hydraulics library.
 */
#include "fielddata/lib/wetted_geometry.h"

#include "toolkit/text/texts.h"

namespace vardune::fielddata {
namespace {

float SignedArea(const PointRecord& left, const PointRecord& right, float stage) {
  return static_cast<float>(hydraulics::ComputeSignedWetInterval(left, right, stage).Area);
}

}  // namespace

float LevelOfSet(const CrossSectionRecord& section, int set_index) {
  const float level = section.SetWsl[set_index];
  return level != 0 ? level : section.CalStage[set_index];
}

hydraulics::HydraulicGeometry ComputeWettedGeometry(std::span<const PointRecord> points,
                                                    float stage) {
  return ComputeHydraulicGeometry(points, stage, hydraulics::RadiusKind::kConveyanceWeighted);
}

float CellArea(std::span<const PointRecord> points, int point_index, float stage) {
  const PointRecord& point = points[point_index];
  if (stage == 0 || point.Elevation >= stage) return 0;
  float area = 0;
  // The first and last points have a neighbour on one side only, so they get a single interval.
  if (point_index > 0) area += SignedArea(points[point_index - 1], point, stage);
  if (point_index + 1 < Count(points)) area += SignedArea(point, points[point_index + 1], stage);
  // Halved once for both sides: intervals of 6 and 4 give the point 5.
  return area / 2;
}

std::vector<SetValues> ComputeCellAreasBySet(const CrossSectionRecord& section) {
  std::vector<SetValues> areas(section.Points.size());
  for (int point = 0; point < section.PointCount(); ++point) {
    for (int set = 0; set < kSetCount; ++set) {
      // Uses the set's own water level without falling back on the calibration stage as LevelOfSet
      // does, so a set without a level has areas of 0.
      areas[point][set] = CellArea(section.Points, point, section.SetWsl[set]);
    }
  }
  return areas;
}

}  // namespace vardune::fielddata
