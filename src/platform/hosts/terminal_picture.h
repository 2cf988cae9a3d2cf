// The display within a terminal's means: few colours and coarse dots.
#pragma once

#include <vector>

#include "platform/image.h"

namespace vardune {

// The nearest colour number of a terminal with 256 colours, or else of the sixteen ANSI colours.
int TerminalColor(Rgb color, bool has_256_colors);

// A cell of the terminal that shows 2 x 4 dots of a picture as a braille character.
struct DotCell {
  char32_t Character = U' ';  // When no dot is set.
  int Color = 0;              // Of most of its lit pixels.
  int Background = 0;         // The commonest colour under it.
};

// The picture on columns x rows cells, row after row. A cell shows its commonest colour as its
// background, so that a plot area filled in another colour than the page stays a ground for its
// lines. Within a cell a pixel is lit unless it is of the background, or of another ground (the
// background of many cells) that covers a quarter of the cell; a dot is set when any pixel of its
// block is lit, so thin lines and small letters survive.
std::vector<DotCell> ToDots(const Image& image, int columns, int rows);

// A dot takes the commonest colour under it that is no ground (the commonest colour of many dots:
// the page, a plot area), and else its ground, so thin lines survive on every ground.
Image ShrinkImage(const Image& image, int width, int height);

}  // namespace vardune
