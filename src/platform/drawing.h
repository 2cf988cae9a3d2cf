// Drawing on the picture. x runs 0..639 from the left and y from the top. Any coordinates are
// safe: what falls outside `clip` or the picture is left out, and on the text screen all is.
// A monochrome mode draws every colour but 0 in its brightest shade.
#pragma once

#include <cstdint>

#include "platform/display.h"

namespace vardune {

struct Pixel {
  int X = 0;
  int Y = 0;

  bool operator==(const Pixel&) const = default;
};

// Corners included.
struct PixelBox {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  bool operator==(const PixelBox&) const = default;
};

constexpr PixelBox kWholePicture{0, 0, kPictureWidth - 1, PictureHeight(ScreenMode::kVgaColor) - 1};

// The box with these two opposite corners.
PixelBox BoxBetween(Pixel first, Pixel second);
bool Contains(PixelBox box, Pixel pixel);
bool Overlap(PixelBox first, PixelBox second);

// One bit a pixel, the highest first, over and over; a 0 bit leaves its pixel alone.
using LinePattern = std::uint16_t;
constexpr LinePattern kSolidLine = 0xFFFF;

struct Pen {
  int Color = 7;
  LinePattern Pattern = kSolidLine;
};

enum class RasterOp { kReplace = 0, kAnd = 1, kOr = 2, kXor = 3 };

// The palette index that drawing in `color` stores.
std::uint8_t StoredColor(int color);

// Returns the pattern as it goes on from `to`, so that dashes can run through a chain of lines.
LinePattern DrawLine(Pixel from, Pixel to, Pen pen, PixelBox clip = kWholePicture);
void DrawOutline(PixelBox box, Pen pen, PixelBox clip = kWholePicture);
void DrawCircle(Pixel center, int radius, int color, PixelBox clip = kWholePicture);

void FillBox(PixelBox box, int color, RasterOp operation = RasterOp::kReplace,
             PixelBox clip = kWholePicture);

// Diagonal lines eight pixels apart.
void HatchBox(PixelBox box, int color, PixelBox clip = kWholePicture);

}  // namespace vardune
