// The display's picture at the size of a window.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/image.h"

namespace vardune {

struct PixelArea {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// The largest area of shape 4:3 in the middle of a window.
PixelArea ScreenArea(int width, int height);

// A window's pixels as 0xRRGGBB. Only a pixel that straddles two of the image is blended, so
// strokes stay sharp and of even weight at any size.
std::vector<std::uint32_t> FillWindow(const Image& image, Rgb border, int width, int height);

}  // namespace vardune
