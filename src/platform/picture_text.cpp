/*
 * Remembers which pixels each drawn character left on the picture, so that it can later be told
 * whether the character is still there. NoteText reads the glyphs back from the display, blanks
 * older characters that the new text replaces, and appends the text to display.Texts, oldest
 * first. IsStillDrawn holds the kept bits against a picture. Glyphs has Height bytes for each
 * character, the leftmost pixel in the highest bit.
 */
#include "platform/picture_text.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace vardune {
namespace {

constexpr int kGlyphWidth = 8;

bool IsBlank(const PictureText& text, int index) {
  const auto rows = std::span(text.Glyphs).subspan(index * text.Height, text.Height);
  return std::ranges::all_of(rows, [](std::uint8_t row) { return row == 0; });
}

// Clears the characters of older texts whose glyphs stand where the new one's do, and drops texts
// that keep none.
void Overwrite(std::vector<PictureText>& texts, const PictureText& text) {
  for (PictureText& older : texts) {
    for (int index = 0; index < static_cast<int>(older.Characters.size()); ++index) {
      for (int new_index = 0; new_index < static_cast<int>(text.Characters.size()); ++new_index) {
        // Only an exact match of corners replaces a character; one that is a pixel off leaves the
        // older one alone. Blanks in the new text erase nothing.
        if (GlyphCorner(older, index) != GlyphCorner(text, new_index) || IsBlank(text, new_index)) {
          continue;
        }
        older.Characters[index] = ' ';
        std::fill_n(older.Glyphs.begin() + index * older.Height, older.Height, 0);
      }
    }
  }
  std::erase_if(texts, [](const PictureText& older) {
    for (int index = 0; index < static_cast<int>(older.Characters.size()); ++index) {
      if (!IsBlank(older, index)) return false;
    }
    return true;
  });
}

}  // namespace

// The text must be on the display already, since its pixels are read back here. With a step of 6
// across, columns 6 and 7 of a glyph belong to the next character and stay 0.
void NoteText(std::string_view characters, Pixel at, Pixel step, int height, int color) {
  Display& display = TheDisplay();
  const int rows = static_cast<int>(display.Pixels.size()) / kPictureWidth;
  PictureText text{std::string(characters), at.X, at.Y, step.X, step.Y, height,
                   StoredColor(color),      {}};
  // Glyphs set closer than their size overlap; each takes only its own part.
  const int width = step.Y == 0 ? std::min(kGlyphWidth, std::abs(step.X)) : kGlyphWidth;
  const int own_rows = step.X == 0 ? std::min(height, std::abs(step.Y)) : height;
  for (int index = 0; index < static_cast<int>(characters.size()); ++index) {
    const Pixel corner = GlyphCorner(text, index);
    for (int row = 0; row < height; ++row) {
      std::uint8_t bits = 0;
      for (int column = 0; column < kGlyphWidth; ++column) {
        const int x = corner.X + column;
        const int y = corner.Y + row;
        const bool inside = x >= 0 && x < kPictureWidth && y >= 0 && y < rows;
        const bool own = column < width && row < own_rows && characters[index] != ' ';
        const bool drawn = own && inside && display.Pixels[y * kPictureWidth + x] == text.Color;
        bits = static_cast<std::uint8_t>(bits << 1 | (drawn ? 1 : 0));
      }
      text.Glyphs.push_back(bits);
    }
    // The blank keeps its place, so that index still leads to the right corner and glyph bytes.
    if (IsBlank(text, index)) text.Characters[index] = ' ';
  }
  // Must come before the text joins the list, or it would match its own corners and erase itself.
  Overwrite(display.Texts, text);
  display.Texts.push_back(std::move(text));
  // Each call adds one text, so dropping one keeps the limit.
  if (display.Texts.size() > kMostPictureTexts) display.Texts.erase(display.Texts.begin());
}

Pixel GlyphCorner(const PictureText& text, int index) {
  return {text.Left + index * text.StepX, text.Top + index * text.StepY};
}

bool IsStillDrawn(const Image& picture, const PictureText& text, int index) {
  const Pixel corner = GlyphCorner(text, index);
  int drawn = 0;
  int kept = 0;
  for (int row = 0; row < text.Height; ++row) {
    const std::uint8_t bits = text.Glyphs[index * text.Height + row];
    drawn += std::popcount(bits);
    for (int column = 0; column < kGlyphWidth; ++column) {
      if ((bits & 0x80 >> column) == 0) continue;
      const int x = corner.X + column;
      const int y = corner.Y + row;
      const bool inside = x >= 0 && x < picture.Width && y >= 0 && y < picture.Height;
      if (inside && picture.Pixels[y * picture.Width + x] == text.Color) ++kept;
    }
  }
  // A curve or a grid line drawn over a letter later leaves it legible.
  return drawn > 0 && 4 * kept >= 3 * drawn;
}

}  // namespace vardune
