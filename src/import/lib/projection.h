// The oblique projection of a cross-section into the picture of a three-dimensional view:
//
//   x = station * width ratio * cos(rotation) - z * sin(rotation)
//   y = elevation + z * tan(pitch),   where z = position along the reach * distance ratio
//
// Elevations are never scaled, so a level stays level and a height keeps its size.
#pragma once

#include <optional>
#include <vector>

#include "import/lib/reach_layout.h"

namespace vardune::import {

struct Viewpoint {
  ViewKind Kind = ViewKind::kRotatable;
  int Rotation = 0;  // degrees, -90..90
  int Pitch = 30;    // degrees, 0..85
  float WidthRatio = 0.5F;
  float DistanceRatio = 1;
  int SetNumber = 1;  // Its stage is the water level.
};

struct ProjectedPoint {
  double X = 0;
  double BedY = 0;
  bool Wet = false;  // In the stepped view also a point above the stage that has a velocity.
  float Velocity = 0;
};

// The outermost two places at which the water line meets the bed or the end of the survey.
struct WaterEdges {
  double LeftX = 0;
  double RightX = 0;

  // Indices: the bed between these two points reaches from edge to edge.
  int FirstPoint = 0;
  int LastPoint = 0;
};

struct ProjectedSection {
  std::vector<ProjectedPoint> Points;
  double WaterY = 0;
  std::optional<WaterEdges> Edges;  // None when it is dry, or the set has no stage.
};

// A first point that lies under water is raised to the surface, which closes that side.
ProjectedSection ProjectSection(const CrossSectionRecord& section, double position,
                                const Viewpoint& view);

// It stands on the water line, as high as the velocity, and reaches half-way to the neighbouring
// points but not beyond the water's edges.
struct VelocityBar {
  double LeftX = 0;
  double RightX = 0;
  bool InWater = false;  // False for one that lies wholly outside the edges, and is not cut.
};

VelocityBar VelocityBarAt(const ProjectedSection& section, int point_index);

}  // namespace vardune::import
