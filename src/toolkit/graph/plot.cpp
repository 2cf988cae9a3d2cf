/*
 * Turns data points into pixels and draws curves, markers, boxes and labels from them. ToPixel
 * maps through the plot's window without clipping; the drawing calls then get the plot's area as
 * their clip. Points that are not finite are sorted out before they reach ToPixel, in BoxOf,
 * PlotCurve, PlotMarker and LabelPoint, and the other plotting functions go through these. Labels
 * are the one part with memory: each one drawn adds its box to the plot's Labels, so the order in
 * which they are requested decides which of them find room.
 */
#include "toolkit/graph/plot.h"

#include <algorithm>
#include <optional>

#include "toolkit/text/numbers.h"

namespace vardune {
namespace {

constexpr int kLabelClearance = 2;

// Far beyond the picture, yet with room to add to.
int PixelOffset(double share, int length) {
  constexpr double kFarthest = 1e9;
  // A point far outside a narrow window can give a product too large for an int. Limited to 1e9,
  // it still leaves room for adding the edge of the area in 32 bits.
  return NearestInt(std::clamp(share * length, -kFarthest, kFarthest));
}

double ShareOf(Range window, double value) {
  // ValueAt opens the window in the same way, so that the two conversions stay each other's
  // inverse.
  window = Opened(window);
  return (value - window.Low) / window.Span();
}

double ValueAt(Range window, int offset, int length) {
  window = Opened(window);
  // An area one pixel wide or high has length 0; dividing by 1 instead keeps the result defined.
  return window.Low + window.Span() * offset / std::max(length, 1);
}

// Callers draw nothing when a corner is not finite, instead of stretching the box to some edge.
std::optional<PixelBox> BoxOf(const Plot& plot, WorldPoint corner, WorldPoint opposite) {
  if (!IsFinite(corner) || !IsFinite(opposite)) return std::nullopt;
  return BoxBetween(ToPixel(plot, corner), ToPixel(plot, opposite));
}

// How far the span low..high has to move to lie within first..last.
int ShiftInto(int low, int high, int first, int last) {
  // To lie within 62..597, the span 50..90 moves by 12 and 580..610 by -13. A span too long for
  // the room is lined up with `first` and runs over at the far end.
  return std::max(first - low, std::min(0, last - high));
}

}  // namespace

// Rows grow downward, so y is measured up from the bottom edge. With an area from 62 to 597 and a
// window of 0 to 100, x 20 lies 107 pixels in, at 169. A point outside the window gets a pixel
// outside the area.
Pixel ToPixel(const Plot& plot, WorldPoint point) {
  const PixelBox& area = plot.Area;
  return {area.Left + PixelOffset(ShareOf(plot.Window.X, point.X), area.Right - area.Left),
          area.Bottom - PixelOffset(ShareOf(plot.Window.Y, point.Y), area.Bottom - area.Top)};
}

WorldPoint ToWorld(const Plot& plot, Pixel pixel) {
  const PixelBox& area = plot.Area;
  return {ValueAt(plot.Window.X, pixel.X - area.Left, area.Right - area.Left),
          ValueAt(plot.Window.Y, area.Bottom - pixel.Y, area.Bottom - area.Top)};
}

Plot WithYWindow(Plot plot, Range window) {
  plot.Window.Y = window;
  return plot;
}

void PlotLine(const Plot& plot, WorldPoint from, WorldPoint to, Pen pen) {
  // Drawn as a curve of two points, so an end that is not finite leaves the line out.
  const WorldPoint ends[] = {from, to};
  PlotCurve(plot, ends, pen);
}

void PlotCurve(const Plot& plot, std::span<const WorldPoint> points, Pen pen) {
  pen = VisiblePen(pen);
  for (std::size_t index = 1; index < points.size(); ++index) {
    if (!IsFinite(points[index - 1]) || !IsFinite(points[index])) continue;
    // DrawLine returns the pattern to go on with. Keeping it lets dashes run on through short
    // segments instead of starting afresh at each point.
    pen.Pattern =
        DrawLine(ToPixel(plot, points[index - 1]), ToPixel(plot, points[index]), pen, plot.Area);
  }
}

void MarkLonePoints(const Plot& plot, std::span<const WorldPoint> points, int color) {
  // The bounds test lets the last point ask for a neighbour behind it.
  const auto drawn_at = [&](std::size_t index) {
    return index < points.size() && IsFinite(points[index]);
  };
  for (std::size_t index = 0; index < points.size(); ++index) {
    const bool joined = (index > 0 && drawn_at(index - 1)) || drawn_at(index + 1);
    // In the series point, gap, point, point only the first is ringed. The gap itself gets here
    // too, but PlotMarker drops it.
    if (!joined) PlotMarker(plot, points[index], color);
  }
}

void PlotHorizontal(const Plot& plot, double y, Pen pen) {
  // The same opened range that ToPixel uses, so the line reaches both edges of the area.
  const Range across = Opened(plot.Window.X);
  PlotLine(plot, {across.Low, y}, {across.High, y}, pen);
}

void PlotVertical(const Plot& plot, double x, Pen pen) {
  const Range upward = Opened(plot.Window.Y);
  PlotLine(plot, {x, upward.Low}, {x, upward.High}, pen);
}

void PlotMarker(const Plot& plot, WorldPoint point, int color, Marker marker) {
  if (!IsFinite(point)) return;
  const auto [x, y] = ToPixel(plot, point);
  // The platform's drawing calls take the colour as given, so it is made visible here once for all
  // markers.
  color = VisibleColor(color);
  switch (marker) {
    case Marker::kDot:
      return DrawCircle({x, y}, 1, color, plot.Area);
    case Marker::kRings:
      DrawCircle({x, y}, 1, color, plot.Area);
      return DrawCircle({x, y}, 3, color, plot.Area);
    case Marker::kSquare:
      return DrawOutline({x - 3, y - 3, x + 3, y + 3}, {color}, plot.Area);
    case Marker::kCross:
      DrawLine({x - 3, y - 3}, {x + 3, y + 3}, {color}, plot.Area);
      DrawLine({x - 3, y + 3}, {x + 3, y - 3}, {color}, plot.Area);
      return;
  }
}

void PlotMarkers(const Plot& plot, std::span<const WorldPoint> points, int color, Marker marker) {
  for (WorldPoint point : points) PlotMarker(plot, point, color, marker);
}

void PlotFilledBox(const Plot& plot, WorldPoint corner, WorldPoint opposite, int color) {
  if (const auto box = BoxOf(plot, corner, opposite)) {
    FillBox(*box, VisibleColor(color), RasterOp::kReplace, plot.Area);
  }
}

Fill FillOf(int index) {
  constexpr Fill kFills[] = {Fill::kSolid, Fill::kHatched, Fill::kOpen, Fill::kColumns,
                             Fill::kRows};
  // Index 5 is solid again and index 7 open, like 2. The index must not be negative.
  return kFills[index % std::size(kFills)];
}

void FillPixels(PixelBox box, int color, Fill fill, PixelBox clip) {
  constexpr int kLineSpacing = 3;
  color = VisibleColor(color);
  switch (fill) {
    case Fill::kSolid:
      // Returns without the outline that the other fills get at the end.
      return FillBox(box, color, RasterOp::kReplace, clip);
    case Fill::kHatched:
      HatchBox(box, color, clip);
      break;
    case Fill::kColumns:
      // The edge columns are left to the outline: a box from 10 to 20 gets lines at 11, 14 and 17.
      for (int x = box.Left + 1; x < box.Right; x += kLineSpacing) {
        FillBox({x, box.Top, x, box.Bottom}, color, RasterOp::kReplace, clip);
      }
      break;
    case Fill::kRows:
      for (int y = box.Top + 1; y < box.Bottom; y += kLineSpacing) {
        FillBox({box.Left, y, box.Right, y}, color, RasterOp::kReplace, clip);
      }
      break;
    case Fill::kOpen:
      break;
  }
  DrawOutline(box, {color}, clip);
}

void PlotBox(const Plot& plot, WorldPoint corner, WorldPoint opposite, int color, Fill fill) {
  if (const auto box = BoxOf(plot, corner, opposite)) FillPixels(*box, color, fill, plot.Area);
}

// Hatching alone, without the frame that PlotBox adds for Fill::kHatched.
void PlotHatchedBox(const Plot& plot, WorldPoint corner, WorldPoint opposite, int color) {
  if (const auto box = BoxOf(plot, corner, opposite)) {
    HatchBox(*box, VisibleColor(color), plot.Area);
  }
}

void PlotOutline(const Plot& plot, WorldPoint corner, WorldPoint opposite, Pen pen) {
  if (const auto box = BoxOf(plot, corner, opposite)) DrawOutline(*box, VisiblePen(pen), plot.Area);
}

// Tries the place asked for, then further rows if the place allows them. The plot is changed only
// on success, when TakePlace records the box.
bool LabelPoint(Plot& plot, std::string_view text, WorldPoint point, int color, LabelPlace place) {
  if (text.empty() || !IsFinite(point)) return false;
  const PixelBox& area = plot.Area;
  Pixel at = ToPixel(plot, point);
  // Tested before Rise is applied, so the point itself decides whether the label is wanted, not
  // where its text would start.
  if (!Contains(area, at)) return false;
  at.Y -= place.Rise;

  // Cut so that the shifts below can bring it inside: an area from 62 to 597 leaves 531 pixels, or
  // 75 characters.
  text = text.substr(0, std::max(0, area.Right - area.Left - 2 * kLabelClearance) / kLabelPitch);
  const TextStyle style{font::kSmall, color, kLabelPitch, place.Align, true};
  const PixelBox box = TextBounds(text, at, style);
  // Moved inside before any place is tested, so the box that is taken is the one the text will
  // cover.
  at.X += ShiftInto(box.Left, box.Right, area.Left + kLabelClearance, area.Right - kLabelClearance);
  at.Y += ShiftInto(box.Top, box.Bottom, area.Top + kLabelClearance, area.Bottom - kLabelClearance);
  // Labels in the upper half step down and those in the lower half step up, ten pixels a row, away
  // from the nearer edge.
  const int row_step = at.Y < (area.Top + area.Bottom) / 2 ? kLabelRowHeight : -kLabelRowHeight;
  for (int row = 0; row < place.Rows; ++row, at.Y += row_step) {
    const PixelBox bounds = TextBounds(text, at, style);
    if (!TakePlace(plot.Labels, bounds, kLabelPitch / 2)) continue;
    DrawText(text, at, style);
    return true;
  }
  return false;
}

bool LabelCurve(Plot& plot, std::string_view text, std::span<const WorldPoint> points, int color,
                LabelPlace place) {
  for (WorldPoint point : points) {
    if (LabelPoint(plot, text, point, color, place)) return true;
  }
  // Reached when no point had room or was in view; a segment may still cross the area between two
  // points outside it. The middles of all segments are tried first, then the quarters.
  for (double share : {0.5, 0.25, 0.75}) {
    for (std::size_t index = 1; index < points.size(); ++index) {
      const WorldPoint from = points[index - 1];
      const WorldPoint to = points[index];
      // Beside a gap this is not finite either, and LabelPoint refuses it, so no label lands where
      // no line is drawn.
      const WorldPoint between{from.X + share * (to.X - from.X), from.Y + share * (to.Y - from.Y)};
      if (LabelPoint(plot, text, between, color, place)) return true;
    }
  }
  return false;
}

}  // namespace vardune
