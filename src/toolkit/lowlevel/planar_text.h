// Text on the picture, at any pixel and with a free step between characters. Only the pixels of
// the glyphs change; what falls off the picture is clipped.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/drawing.h"

namespace vardune {

// Named for the font; "tall" draws each of its rows twice, "wide" each of its columns.
enum class GlyphVariant {
  k8,                 //  8 x 8
  k14,                //  8 x 14
  k14Tall,            //  8 x 28
  k8Tall,             //  8 x 16
  kFont24,            // 16 x 24
  k14Wide,            // 16 x 14
  k8WideTall,         // 16 x 16
  k14WideTall,        // 16 x 28
  k14WideTriple,      // 16 x 42
  kUserFont,          //  8 x 16
  kUserFontWide,      // 16 x 16
  kUserFontWideTall,  // 16 x 32
  kUserFontTall,      //  8 x 32
};

struct Lettering {
  GlyphVariant Variant = GlyphVariant::k8;
  Pixel Step{8, 0};  // From one character to the next.
  int Color = 7;
  bool Proportional = false;  // Takes the blank columns beside two neighbours off the step.

  // The user-font variants: 16 bytes a character; without it, the display's own 8 x 16 font.
  // kFont24: 24 little-endian words a character, then 256 words of margins.
  std::span<const std::uint8_t> Font;
};

// `at` is the top left corner of the first character. Returns the place of one more character.
Pixel PlanarText(std::string_view text, Pixel at, const Lettering& lettering);

int GlyphHeight(GlyphVariant variant);
int GlyphWidth(GlyphVariant variant);

// Each of the eight bits twice.
std::uint16_t DoubleBits(std::uint8_t bits);

}  // namespace vardune
