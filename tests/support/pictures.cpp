/*
 * Finds text in a screen picture by comparing pixels, whatever its colour or place. The glyphs of
 * the text become lists of lit and unlit offsets, which are then tried wherever the colour changes
 * from one pixel to the next.
 */
#include "support/pictures.h"

#include <algorithm>
#include <vector>

namespace vardune {
namespace {

struct Font {
  int Rows;
  int RowRepeat;
};

// Offsets into the picture from the top left corner of a text.
struct Stencil {
  std::vector<int> Lit;
  std::vector<int> Unlit;
  int Reach = 0;
};

Stencil StencilOf(std::string_view text, Font font, int pitch) {
  Stencil stencil;
  for (int index = 0; index < std::ssize(text); ++index) {
    for (int row = 0; row < font.Rows * font.RowRepeat; ++row) {
      const unsigned bits = Glyph(text[index], font.Rows)[row / font.RowRepeat];
      for (int column = 0; column < 7; ++column) {
        // The last value set is the bottom right pixel of the last letter, the largest offset of
        // all.
        stencil.Reach = row * kPictureWidth + index * pitch + column;
        (bits << column & 0x80 ? stencil.Lit : stencil.Unlit).push_back(stencil.Reach);
      }
    }
  }
  return stencil;
}

bool Matches(const Stencil& stencil, const std::uint8_t* corner) {
  const auto inked = [corner, ink = corner[stencil.Lit.front()]](int offset) {
    return corner[offset] == ink;
  };
  // A filled area would pass for any text, so nearly all other pixels must differ.
  int stray = std::ssize(stencil.Unlit) / 50;
  // With 200 unlit pixels, stray starts at 4: four may have the ink colour and the fifth ends the
  // match. Fewer than 50 allow none.
  return std::ranges::all_of(stencil.Lit, inked) &&
         std::ranges::all_of(stencil.Unlit, [&](int offset) { return !inked(offset) || stray--; });
}

}  // namespace

int PixelAt(Pixel pixel, const Display& display) {
  const int rows = static_cast<int>(display.Pixels.size()) / kPictureWidth;
  // A pixel outside the picture reads as 0, the same as one of colour 0.
  if (!Contains({0, 0, kPictureWidth - 1, rows - 1}, pixel)) return 0;
  return display.Pixels[pixel.Y * kPictureWidth + pixel.X];
}

int CountPixels(int color, PixelBox box, const Display& display) {
  int count = 0;
  int place = 0;
  for (int pixel : display.Pixels) {
    count += pixel == color && Contains(box, {place % kPictureWidth, place / kPictureWidth});
    ++place;
  }
  return count;
}

bool PictureHolds(std::string_view text, const Display& display) {
  // A text's first lit pixel differs from the one to its left, which few pixels do.
  const std::uint8_t* pixels = display.Pixels.data();
  const int size = static_cast<int>(display.Pixels.size());
  std::vector<int> edges;
  for (int place = 1; place < size; ++place) {
    if (pixels[place] != pixels[place - 1]) edges.push_back(place);
  }
  for (int pitch : {8, 7, 10, 9}) {
    for (Font font : {Font{8, 1}, Font{14, 1}, Font{8, 2}, Font{16, 1}}) {
      const Stencil stencil = StencilOf(text, font, pitch);
      // Blank text has no lit pixel to search by, and front() below needs one.
      if (stencil.Lit.empty()) return false;
      const int first = stencil.Lit.front();
      const int last = stencil.Lit.back();
      for (int edge : edges) {
        const int corner = edge - first;
        if (corner < 0 || corner + stencil.Reach >= size) continue;
        // Comparing the first and last lit pixels is cheap and rules out many edges before the
        // full match.
        if (pixels[edge] == pixels[corner + last] && Matches(stencil, pixels + corner)) return true;
      }
    }
  }
  return false;
}

}  // namespace vardune
