// What the plots of the field data have in common: the look and the figures of a measured set.
#pragma once

#include <string>

#include "hydraulics/lib/geometry.h"
#include "toolkit/graph/graph_frame.h"

namespace vardune::fielddata {

constexpr int kSzfColor = 6;

// A set's colour is its number.
Pen SetPen(int set_number);

// Labelled from edge to edge of a window widened by a fortieth, with a line across at each tick.
Axis GriddedAxis(std::string title, Range data, std::string_view mask);

// The set's water line with its label, if it has a level.
void PlotSetWsl(Plot& plot, const Curve& bed, const CrossSectionRecord& section, int set_number);

// The study's first title over "CROSS-SECTION " and `name`.
void DrawSectionTitles(const HeaderRecord& header, const std::string& name);
std::string NumberAndName(const CrossSectionRecord& section, int section_number);

struct SetFigures {
  hydraulics::HydraulicGeometry Geometry;
  float MaxDepth = 0;
  float MeanVelocity = 0;
};

SetFigures FiguresAt(const CrossSectionRecord& section, int set_number, float stage);

}  // namespace vardune::fielddata
