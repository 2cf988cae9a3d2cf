// Drawing in the units of the data, y upward. Everything is clipped to the plot's area, and points
// that are not finite are left out.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "toolkit/graph/extent.h"
#include "toolkit/graph/graph_text.h"

namespace vardune {

// Usually made by DrawPlotFrame; Plot{area, window} is one without a frame.
struct Plot {
  PixelBox Area;
  Extent Window;                 // The data at the edges of the area.
  std::vector<PixelBox> Labels;  // Places taken; add a box to keep labels off it.
};

Pixel ToPixel(const Plot& plot, WorldPoint point);
WorldPoint ToWorld(const Plot& plot, Pixel pixel);

// The same area and x scale, for series that belong to the right-hand axis.
Plot WithYWindow(Plot plot, Range window);

void PlotLine(const Plot& plot, WorldPoint from, WorldPoint to, Pen pen);

// Joins the points in order; kGap breaks the line.
void PlotCurve(const Plot& plot, std::span<const WorldPoint> points, Pen pen);

// The line of a curve joins neighbours only: this rings each point that has none, as the only
// point of a single flow or one between gaps, which would not be seen.
void MarkLonePoints(const Plot& plot, std::span<const WorldPoint> points, int color);

// Right across the plot.
void PlotHorizontal(const Plot& plot, double y, Pen pen);
void PlotVertical(const Plot& plot, double x, Pen pen);

enum class Marker { kDot, kRings, kSquare, kCross };
void PlotMarker(const Plot& plot, WorldPoint point, int color, Marker marker = Marker::kRings);
void PlotMarkers(const Plot& plot, std::span<const WorldPoint> points, int color,
                 Marker marker = Marker::kRings);

// Bars and cells, by two opposite corners.
void PlotFilledBox(const Plot& plot, WorldPoint corner, WorldPoint opposite, int color);

// Where all colours look alike, boxes side by side are told apart by how they are filled.
enum class Fill { kSolid, kHatched, kColumns, kRows, kOpen };

// A different one for each of five neighbours, then round again.
Fill FillOf(int index);

// All but kSolid are framed in the colour.
void FillPixels(PixelBox box, int color, Fill fill, PixelBox clip = kWholePicture);
void PlotBox(const Plot& plot, WorldPoint corner, WorldPoint opposite, int color, Fill fill);
void PlotHatchedBox(const Plot& plot, WorldPoint corner, WorldPoint opposite, int color);
void PlotOutline(const Plot& plot, WorldPoint corner, WorldPoint opposite, Pen pen);

// Labels are small and outlined. They are moved in to stay inside the area, and never cover one
// another: each of these returns false, and draws nothing, when it finds no free place.

struct LabelPlace {
  vardune::Align Align = Align::kCenter;
  int Rise = 3;  // Pixels from the point up to the top of the label; 3 centres it on the point.
  int Rows = 1;  // More offer a colliding label further rows, towards the middle of the plot.
};

// Left out as well when the point is not in view.
bool LabelPoint(Plot& plot, std::string_view text, WorldPoint point, int color,
                LabelPlace place = {});

// At the first point of the curve that has room, else at a place between two of its points.
bool LabelCurve(Plot& plot, std::string_view text, std::span<const WorldPoint> points, int color,
                LabelPlace place = {Align::kLeft});

}  // namespace vardune
