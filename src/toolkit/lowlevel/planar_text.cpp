/*
 * Draws each pixel row of a character as a 16-pixel line whose pattern is the glyph's bits.
 * PlanarText steps from character to character, DrawGlyph goes down the rows, and GlyphRow fetches
 * the bits from the display's font, an 8 x 16 user font or the 24-row font. The variant's entry in
 * kShapes steers the choice of font, the repeating of rows and the widening.
 */
#include "toolkit/lowlevel/planar_text.h"

#include <array>

namespace vardune {
namespace {

constexpr int kUserFontRows = 16;
constexpr int kFont24Rows = 24;
// The margins follow the bitmaps of 256 characters, each of 24 rows of two bytes.
constexpr std::size_t kFont24MarginsOffset = 256 * kFont24Rows * 2;

struct GlyphShape {
  int Rows;  // Of the font.
  int RowRepeat;
  bool Widened;
};

// In the order of GlyphVariant.
constexpr GlyphShape kShapes[] = {
    {8, 1, false}, {14, 1, false}, {14, 2, false}, {8, 2, false}, {24, 1, false},
    {14, 1, true}, {8, 2, true},   {14, 2, true},  {14, 3, true}, {16, 1, false},
    {16, 1, true}, {16, 2, true},  {16, 2, false},
};

// The characters with a margin of 1, 2, 3 and 4 blank columns on each side.
using MarginTable = std::array<std::string_view, 4>;
constexpr MarginTable kNarrowMargins = {"\"!#$%*-/23456789<=>BCEJKLP[]^abcdefghjknopqrstuvxyz",
                                        " '`()+.1:;Iil", ",", ""};
constexpr MarginTable kWideMargins = {"#$%-/23457?@ABCDEFGHJKLNOPQRSTUXYZ[\\]^bdmw",
                                      " \"!()*+689<=>acefghjknopqrstuvxyz", "'`.1;Iil", ",:"};

// The enumerator's value is the index, so a new variant needs its entry at the same place in
// kShapes.
const GlyphShape& ShapeOf(GlyphVariant variant) { return kShapes[static_cast<int>(variant)]; }

// A font that ends early is blank from there on.
std::uint8_t FontByte(const Lettering& lettering, std::size_t offset) {
  return offset < lettering.Font.size() ? lettering.Font[offset] : 0;
}

std::uint16_t FontWord(const Lettering& lettering, std::size_t offset) {
  return static_cast<std::uint16_t>(FontByte(lettering, offset) | FontByte(lettering, offset + 1)
                                                                      << 8);
}

// The leftmost pixel is the highest bit, as in a line pattern.
LinePattern GlyphRow(char character, int row, const Lettering& lettering) {
  const GlyphShape& shape = ShapeOf(lettering.Variant);
  // The cast keeps characters above 127 from giving negative offsets. Row 3 of 'A' (65) in a
  // 16-row font is 65 * 16 + 3 = 1043.
  const std::size_t place = static_cast<unsigned char>(character) * shape.Rows + row;
  // Rows of this font are words, so the byte offset is twice the row's place.
  if (shape.Rows == kFont24Rows) return FontWord(lettering, 2 * place);
  const bool own_font = shape.Rows == kUserFontRows && !lettering.Font.empty();
  const std::uint8_t bits =
      own_font ? FontByte(lettering, place) : Glyph(character, shape.Rows)[row];
  // A row of eight pixels goes into the high byte, at the left; the low byte stays 0 and the right
  // half of the line blank.
  return shape.Widened ? DoubleBits(bits) : static_cast<LinePattern>(bits << 8);
}

int Margin(char character, const Lettering& lettering) {
  const GlyphShape& shape = ShapeOf(lettering.Variant);
  if (shape.Rows == kFont24Rows) {
    const std::size_t offset = kFont24MarginsOffset + 2 * static_cast<unsigned char>(character);
    // Margins are signed here: a word of 0xFFFF is -1 and widens the step.
    return static_cast<std::int16_t>(FontWord(lettering, offset));
  }
  // The place in the table is the margin, counted from 1; a character in none of the strings has
  // 0.
  int margin = 1;
  for (std::string_view characters : shape.Widened ? kWideMargins : kNarrowMargins) {
    if (characters.find(character) != std::string_view::npos) return margin;
    ++margin;
  }
  return 0;
}

void DrawGlyph(char character, Pixel at, const Lettering& lettering) {
  const int repeat = ShapeOf(lettering.Variant).RowRepeat;
  for (int row = 0; row < GlyphHeight(lettering.Variant); ++row) {
    // With a repeat of 2, picture rows 0 and 1 both show font row 0.
    const LinePattern bits = GlyphRow(character, row / repeat, lettering);
    DrawLine({at.X, at.Y + row}, {at.X + 15, at.Y + row}, {lettering.Color, bits});
  }
}

}  // namespace

Pixel PlanarText(std::string_view text, Pixel at, const Lettering& lettering) {
  for (std::size_t index = 0; index < text.size(); ++index) {
    DrawGlyph(text[index], at, lettering);
    at = {at.X + lettering.Step.X, at.Y + lettering.Step.Y};
    if (!lettering.Proportional) continue;
    // Takes off the blanks at the right of this character, then those at the left of the next.
    // With a step of 8 in a narrow font, "in" advances by 8 - 2 - 1 = 5 after the 'i'.
    at.X -= Margin(text[index], lettering);
    if (index + 1 < text.size()) at.X -= Margin(text[index + 1], lettering);
  }
  return at;
}

int GlyphHeight(GlyphVariant variant) { return ShapeOf(variant).Rows * ShapeOf(variant).RowRepeat; }

int GlyphWidth(GlyphVariant variant) {
  return ShapeOf(variant).Widened || ShapeOf(variant).Rows == kFont24Rows ? 16 : 8;
}

std::uint16_t DoubleBits(std::uint8_t bits) {
  unsigned doubled = 0;
  for (int bit = 0; bit < 8; ++bit) {
    // Bit n fills bits 2n and 2n + 1, so 0xA0 becomes 0xCC00.
    if (bits >> bit & 1) doubled |= 3u << 2 * bit;
  }
  return static_cast<std::uint16_t>(doubled);
}

}  // namespace vardune
