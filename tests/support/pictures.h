// Looking at what a graph has drawn.
#pragma once

#include <string_view>

#include "platform/drawing.h"

namespace vardune {

// 0 outside the picture.
int PixelAt(Pixel pixel, const Display& display = TheDisplay());
int CountPixels(int color, PixelBox box = kWholePicture, const Display& display = TheDisplay());

// Whether the text stands anywhere on the picture, whole and in one colour, in any of the fonts
// and pitches that graphs write across the screen. Lines may run through it.
bool PictureHolds(std::string_view text, const Display& display = TheDisplay());

}  // namespace vardune
