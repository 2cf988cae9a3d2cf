// The wet part of a cross-section, and of one of its cells, at a water-surface level. Points run
// from bank to bank; results are in the study's units.
#pragma once

#include <span>

#include "toolkit/data/study.h"

namespace vardune::hydraulics {

// The water over the straight bed between two neighbouring points.
struct WetInterval {
  float Width = 0;
  float Area = 0;
  float Perimeter = 0;
};

WetInterval ComputeWetInterval(const PointRecord& left, const PointRecord& right, float wsl);

// The same water worked out in double precision from the depths below the level, so that it does
// not hang on how large the elevations are, and signed: where the stations run backwards the bank
// overhangs, and the water under the overhang is counted once, by taking this interval's width
// and area off the neighbours that cover the same stations. The perimeter is the wet bed's length.
struct SignedWetInterval {
  double Width = 0;
  double Area = 0;
  double Perimeter = 0;
};

SignedWetInterval ComputeSignedWetInterval(const PointRecord& left, const PointRecord& right,
                                           double wsl);

// The area and top width are those of the water bounded by the bed, an overhang taken off.
struct HydraulicGeometry {
  int WetCount = 0;  // points below the level; the last point is never counted
  float Area = 0;
  float TopWidth = 0;
  float WettedPerimeter = 0;
  float MeanDepth = 0;
  float HydraulicRadius = 0;
};

enum class RadiusKind {
  kAreaOverPerimeter,
  kConveyanceWeighted,  // (sum of a^(5/3) / p^(2/3) over the intervals / area) ^ 1.5
};

// A level at or below the bed gives all zeros. The level is taken in double precision, so that a
// search may go finer than a float can hold at the elevation of the survey.
HydraulicGeometry ComputeHydraulicGeometry(std::span<const PointRecord> points, double wsl,
                                           RadiusKind radius = RadiusKind::kAreaOverPerimeter);

// The plain mean of the velocities, one for each point, at the points below the level; 0 when dry.
float MeanWetVelocity(std::span<const PointRecord> points, std::span<const float> velocities,
                      float wsl);

// A cell reaches from its vertical half-way to the neighbours, or half-way to the water's edge.
struct CellGeometry {
  float Area = 0;
  float HydraulicRadius = 0;
};

// A neighbour no more than this above the level counts as lying at the water's edge.
constexpr float kEdgeTolerance = 1e-6f;

CellGeometry ComputeCellGeometry(std::span<const PointRecord> points, int point_index, float wsl,
                                 float left_edge_tolerance = kEdgeTolerance);

}  // namespace vardune::hydraulics
