/*
 * Keeps the one Display in a function-local static, replaces it whole on a mode change, and
 * derives palettes, the adapter code and glyph rows from small tables.
 */
#include "platform/display.h"

#include <cstdlib>

#include "platform/fonts/glyph_tables.h"

namespace vardune {
namespace {

std::array<Rgb, 16> PaletteOf(ScreenMode mode) {
  constexpr int kColors[] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  constexpr int kShades[] = {0, 7, 7, 63};
  std::array<Rgb, 16> palette;
  for (std::size_t index = 0; index < palette.size(); ++index) {
    int number = kColors[index];
    if (mode == ScreenMode::kEgaMono) number = kShades[index % std::size(kShades)];
    if (mode == ScreenMode::kVgaMono) number = index == 0 ? 0 : 63;
    // Colour 6, for example, is number 20, binary 010100: red 42 and green 21, a brown.
    palette[index] = EgaColor(number);
  }
  return palette;
}

}  // namespace

Rgb EgaColor(int number) {
  // The low three bits give two thirds of blue, green and red, the next three the last third.
  const auto component = [number](int bit) {
    return static_cast<std::uint8_t>(42 * (number >> bit & 1) + 21 * (number >> (bit + 3) & 1));
  };
  return {component(2), component(1), component(0)};
}

Display& TheDisplay() {
  static Display display{.Palette = PaletteOf(ScreenMode::kText)};
  return display;
}

void SetScreenMode(ScreenMode mode) {
  Display& display = TheDisplay();
  // Every field not given here returns to its default: blank cells, a hidden cursor, no texts and
  // no pixels. The pixels must therefore be sized afterwards.
  display = {.Mode = mode, .Palette = PaletteOf(mode)};
  if (mode != ScreenMode::kText) display.Pixels.resize(kPictureWidth * PictureHeight(mode));
}

int DetectDisplay() {
  constexpr int kColorVga = 7;
  constexpr int kLastCode = 11;
  const char* setting = std::getenv("VARDUNE_ADAPTER");
  const long code = setting == nullptr ? 0 : std::strtol(setting, nullptr, 10);
  // Text that is no number reads as 0 and so gives 7, as does 12.
  return code >= 1 && code <= kLastCode ? static_cast<int>(code) : kColorVga;
}

std::span<const std::uint8_t> Glyph(char character, int height) {
  // Where char is signed, codes from 128 up would otherwise index before the table.
  const auto index = static_cast<unsigned char>(character);
  if (height == 8) return kGlyphs8[index];
  if (height == 14) return kGlyphs14[index];
  return kGlyphs16[index];
}

}  // namespace vardune
