// The texts on the picture (Display::Texts): noted by whoever draws them, and found again by a host
// that shows the picture too coarsely for its letters.
#pragma once

#include <string_view>

#include "platform/drawing.h"
#include "platform/image.h"

namespace vardune {

// The most texts kept: past them the oldest go. A graph is drawn on a fresh page, which has none.
constexpr std::size_t kMostPictureTexts = 4096;

// After `characters` have been drawn in `color` with glyphs 8 pixels wide and `height` high, the
// first with its top left at `at` and each next one `step` further: notes them, with the pixels of
// that colour under each glyph. A character drawn where another one stood takes its place.
void NoteText(std::string_view characters, Pixel at, Pixel step, int height, int color);

// The pixels of character `index` of a text, 8 wide and Height high, from the top left one.
Pixel GlyphCorner(const PictureText& text, int index);

// Whether character `index` of a text is no blank and still on the picture: most of the pixels that
// it drew still have its colour.
bool IsStillDrawn(const Image& picture, const PictureText& text, int index);

}  // namespace vardune
