// A graph's texts in the terminal's preview: characters over the dots, so that titles, axis numbers
// and key lines read as text.
#pragma once

#include <span>
#include <vector>

#include "platform/image.h"

namespace vardune {

struct TextCell {
  int Column = 0;
  int Row = 0;
  char32_t Character = U' ';
  int Color = 0;  // A palette index.
};

// The characters of the picture's texts that are still drawn, and the blanks between them, on
// columns x rows cells over the picture. A text takes the row nearest its middle and a cell a
// character from the cell where it starts; texts written from one place stay in line, and one that
// would run past the last column moves left, then goes on in the row below, broken at the gap
// between two of its entries, so that none of its letters is lost. A text that would meet one above
// it goes lower, by at most three rows, and at the bottom the ones above it go higher, so that
// stacked lines keep their order; texts set on one row of pixels, as the numbers of an axis, move
// together and stay in line. Texts set apart on one row keep a blank cell between them, as the
// numbers of an axis, where the cells would otherwise join them; those set glyph after glyph stay
// joined. A text written up or down a column takes the column nearest it and reads from the top
// down, centred where it stands between the lines above and below it in that column; what does not
// fit there goes on, broken at a blank, in the next column towards the middle, so that no letter of
// it is lost. A line that would stand on or beside such a text moves away from the side of the
// picture to keep a blank between. A character wins over a blank, a later text over an earlier one.
std::vector<TextCell> PlaceTexts(const Image& picture, std::span<const PictureText> texts,
                                 int columns, int rows);

// The picture without the pixels of those characters, which take the commonest other colour under
// each glyph, so that they leave no dots beside the characters.
Image WithoutTexts(Image picture, std::span<const PictureText> texts);

}  // namespace vardune
