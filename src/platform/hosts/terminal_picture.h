// The display within a terminal's means: few colours and coarse dots.
#pragma once

#include "platform/image.h"

namespace vardune {

// The nearest colour number of a terminal with 256 colours, or else of the sixteen ANSI colours.
int TerminalColor(Rgb color, bool has_256_colors);

// A dot takes the commonest colour under it that is not the background, so thin lines survive.
Image ShrinkImage(const Image& image, int width, int height);

}  // namespace vardune
