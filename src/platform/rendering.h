// The display as the user sees it: as pixels, or as lines of Unicode.
#pragma once

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/image.h"

namespace vardune {

// The bit of an attribute that blinks or brightens the background.
constexpr Attribute kBlinkBit = 0x80;

// Palette indices of a text cell.
constexpr int ForegroundOf(Attribute color) { return color & 15; }
constexpr int BackgroundOf(Attribute color, bool blinking) {
  return (blinking ? color & ~kBlinkBit : color) >> 4;
}

// The text screen is 640 x 400. While `lit` is false, the cursor and blinking text are hidden.
Image RenderDisplay(const Display& display, bool lit = true);

// The 25 rows of the text screen in UTF-8, each of 80 characters.
std::vector<std::string> TextRows(const Display& display);

// The same, each row with a line end.
std::string ScreenText(const Display& display);

}  // namespace vardune
