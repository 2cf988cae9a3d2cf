/*
 * Draws lines, outlines, circles and boxes as palette indices straight into the pixels of
 * TheDisplay. The drawing functions first cut their clip down to the picture with OnPicture, and
 * then write through Stored, which relies on that. Colours pass through StoredColor, which depends
 * on the current mode, so the mode must be set before anything is drawn.
 */
#include "platform/drawing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace vardune {
namespace {

constexpr int kPatternBits = 16;
constexpr int kHatchSpacing = 8;

PixelBox Intersection(PixelBox first, PixelBox second) {
  return {std::max(first.Left, second.Left), std::max(first.Top, second.Top),
          std::min(first.Right, second.Right), std::min(first.Bottom, second.Bottom)};
}

// What there is of a box on the picture; Right < Left or Bottom < Top when nothing is.
PixelBox OnPicture(PixelBox box) {
  // The height comes from the pixels themselves. On the text screen there are none, so Bottom
  // becomes -1 and every box comes out empty.
  const int rows = static_cast<int>(TheDisplay().Pixels.size()) / kPictureWidth;
  return Intersection(box, {0, 0, kPictureWidth - 1, rows - 1});
}

// Checks no bounds: x and y must already lie within a box from OnPicture.
std::uint8_t& Stored(int x, int y) { return TheDisplay().Pixels[y * kPictureWidth + x]; }

// Takes reals so that a position far off the picture is judged before it becomes an int.
void SetNearestPixel(double x, double y, int color, PixelBox visible) {
  // Halves go up for negative values too, so -0.5 becomes 0 and rounding is the same everywhere on
  // the picture.
  x = std::floor(x + 0.5);
  y = std::floor(y + 0.5);
  if (x < visible.Left || x > visible.Right || y < visible.Top || y > visible.Bottom) return;
  Stored(static_cast<int>(x), static_cast<int>(y)) = StoredColor(color);
}

LinePattern Advanced(LinePattern pattern, std::int64_t pixels) {
  // The highest bit belongs to the next pixel. The pattern repeats after 16, so 20 pixels turn it
  // by 4.
  return std::rotl(pattern, static_cast<int>(pixels % kPatternBits));
}

std::uint8_t Combined(std::uint8_t old, std::uint8_t color, RasterOp operation) {
  switch (operation) {
    case RasterOp::kAnd:
      return old & color;
    case RasterOp::kOr:
      return old | color;
    case RasterOp::kXor:
      return old ^ color;
    case RasterOp::kReplace:
      break;
  }
  return color;
}

}  // namespace

std::uint8_t StoredColor(int color) {
  const ScreenMode mode = TheDisplay().Mode;
  // Any colour but 0 becomes the index that PaletteOf gives number 63: 1 here, 3 with the four
  // shades.
  if (color != 0 && mode == ScreenMode::kVgaMono) return 1;
  if (color != 0 && mode == ScreenMode::kEgaMono) return 3;
  return static_cast<std::uint8_t>(color & 15);
}

PixelBox BoxBetween(Pixel first, Pixel second) {
  return {std::min(first.X, second.X), std::min(first.Y, second.Y), std::max(first.X, second.X),
          std::max(first.Y, second.Y)};
}

bool Contains(PixelBox box, Pixel pixel) { return Overlap(box, BoxBetween(pixel, pixel)); }

bool Overlap(PixelBox first, PixelBox second) {
  const PixelBox common = Intersection(first, second);
  // Corners are included, so boxes that share a single pixel overlap. An inverted box overlaps
  // nothing.
  return common.Left <= common.Right && common.Top <= common.Bottom;
}

LinePattern DrawLine(Pixel from, Pixel to, Pen pen, PixelBox clip) {
  const PixelBox visible = OnPicture(clip);
  // In 64 bits, since the difference of two distant ints can overflow an int.
  const std::int64_t dx = std::int64_t{to.X} - from.X;
  const std::int64_t dy = std::int64_t{to.Y} - from.Y;
  // Stepping along the longer direction gives each step its own column or row, which leaves no
  // gaps.
  const bool flat = std::abs(dx) >= std::abs(dy);
  const std::int64_t steps = std::abs(flat ? dx : dy);

  // Only the steps that are in view along the longer direction are taken.
  const std::int64_t start = flat ? from.X : from.Y;
  const std::int64_t low = flat ? visible.Left : visible.Top;
  const std::int64_t high = flat ? visible.Right : visible.Bottom;
  const bool forward = (flat ? dx : dy) >= 0;
  // Steps count from `from`, whichever way the line runs. From x = -100 to 700 over the full
  // width, 100 to 739 of the 800 steps are taken.
  const std::int64_t first = std::max<std::int64_t>(0, forward ? low - start : start - high);
  const std::int64_t last = std::min(steps, forward ? high - start : start - low);
  for (std::int64_t step = first; step <= last; ++step) {
    // A highest bit of 0 is a gap. The pattern is turned by the step and not by the pixels drawn,
    // so clipping does not shift the dashes.
    if (std::countl_one(Advanced(pen.Pattern, step)) == 0) continue;
    // A line whose ends coincide has no steps; it draws its one pixel without dividing by zero.
    const double share = steps == 0 ? 0 : static_cast<double>(step) / static_cast<double>(steps);
    SetNearestPixel(from.X + share * static_cast<double>(dx),
                    from.Y + share * static_cast<double>(dy), pen.Color, visible);
  }
  // Turned by the steps, one fewer than the pixels, because the next line of a chain draws `to`
  // again as its first pixel.
  return Advanced(pen.Pattern, steps);
}

// Each side starts the pattern afresh from its left or top end, so dashes on opposite sides match.
void DrawOutline(PixelBox box, Pen pen, PixelBox clip) {
  DrawLine({box.Left, box.Top}, {box.Right, box.Top}, pen, clip);
  DrawLine({box.Left, box.Bottom}, {box.Right, box.Bottom}, pen, clip);
  DrawLine({box.Left, box.Top}, {box.Left, box.Bottom}, pen, clip);
  DrawLine({box.Right, box.Top}, {box.Right, box.Bottom}, pen, clip);
}

void DrawCircle(Pixel center, int radius, int color, PixelBox clip) {
  const PixelBox visible = OnPicture(clip);
  const auto half_chord = [radius](double offset) {
    // The offset must not exceed the radius, or the root is of a negative number; both loops check
    // this first. Radius 5 at offset 3 gives 4.
    return std::sqrt(static_cast<double>(radius) * radius - offset * offset);
  };
  // Column by column and row by row, so that neither the flat nor the steep arcs have gaps.
  for (int x = visible.Left; x <= visible.Right; ++x) {
    const double offset = static_cast<double>(x) - center.X;
    if (std::abs(offset) > radius) continue;
    SetNearestPixel(x, center.Y - half_chord(offset), color, visible);
    SetNearestPixel(x, center.Y + half_chord(offset), color, visible);
  }
  for (int y = visible.Top; y <= visible.Bottom; ++y) {
    const double offset = static_cast<double>(y) - center.Y;
    if (std::abs(offset) > radius) continue;
    SetNearestPixel(center.X - half_chord(offset), y, color, visible);
    SetNearestPixel(center.X + half_chord(offset), y, color, visible);
  }
}

void FillBox(PixelBox box, int color, RasterOp operation, PixelBox clip) {
  const PixelBox visible = OnPicture(Intersection(box, clip));
  // Without this, a box with no columns in view would make a span that ends before it starts. One
  // with no rows just skips the loop.
  if (visible.Right < visible.Left) return;
  const std::uint8_t index = StoredColor(color);
  for (int y = visible.Top; y <= visible.Bottom; ++y) {
    for (std::uint8_t& pixel : std::span(&Stored(visible.Left, y), &Stored(visible.Right, y) + 1)) {
      pixel = Combined(pixel, index, operation);
    }
  }
}

void HatchBox(PixelBox box, int color, PixelBox clip) {
  const PixelBox visible = OnPicture(Intersection(box, clip));
  for (int y = visible.Top; y <= visible.Bottom; ++y) {
    for (int x = visible.Left; x <= visible.Right; ++x) {
      // Counted from the corner of the picture and not of the box, so the hatching of adjoining
      // boxes lines up. The first diagonal runs from (7, 0) down to (0, 7).
      if ((x + y) % kHatchSpacing == kHatchSpacing - 1) Stored(x, y) = StoredColor(color);
    }
  }
}

}  // namespace vardune
