// The one model of what is shown. Drawing only changes the model; the host shows it when the
// program waits, and at most once a frame while it is busy.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vardune {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;
constexpr int kPictureWidth = 640;

// Foreground + 16 x background. Bit 7 blinks, or brightens the background when blinking is off.
using Attribute = std::uint8_t;

// The text colours that screens use on black, outside their colour roles.
constexpr Attribute kLightGray = 7;  // What the screen is cleared to.
constexpr Attribute kDarkGray = 8;
constexpr Attribute kWhite = 15;

struct ScreenCell {
  char Character = ' ';  // Code page 437.
  Attribute Color = kLightGray;

  bool operator==(const ScreenCell&) const = default;
};

enum class ScreenMode {
  kText = 0,
  kEgaColor = 9,   // 640 x 350, 16 colours
  kEgaMono = 10,   // 640 x 350, 4 shades
  kVgaMono = 11,   // 640 x 480, 2 colours
  kVgaColor = 12,  // 640 x 480, 16 colours
};

constexpr int PictureHeight(ScreenMode mode) {
  return mode == ScreenMode::kEgaColor || mode == ScreenMode::kEgaMono ? 350 : 480;
}

constexpr bool IsMonochrome(ScreenMode mode) {
  return mode == ScreenMode::kEgaMono || mode == ScreenMode::kVgaMono;
}

// Each component 0..63.
struct Rgb {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;

  bool operator==(const Rgb&) const = default;
};

// The colour of an EGA colour number 0..63.
Rgb EgaColor(int number);

enum class CursorShape { kHidden, kUnderline, kBlock };

struct Cursor {
  int Row = 1;     // 1..25
  int Column = 1;  // 1..80
  CursorShape Shape = CursorShape::kHidden;

  bool operator==(const Cursor&) const = default;
};

// A line of text that a font 8 pixels wide wrote on the picture. The pixels are what a window, a
// picture file and the printer show; where they are too fine for a host's cells (the terminal's
// preview), the host shows the characters instead, as long as their pixels are as the text left
// them (picture_text.h).
struct PictureText {
  std::string Characters;  // Code page 437, a glyph each.
  int Left = 0;            // Of the first glyph.
  int Top = 0;
  int StepX = 8;  // From one glyph to the next: to the right, or up or down a column.
  int StepY = 0;
  int Height = 8;
  std::uint8_t Color = 0;  // The palette index of its pixels.
  // For each character, its rows of 8 pixels, the leftmost in the highest bit: which of them the
  // text drew. None are set for a blank.
  std::vector<std::uint8_t> Glyphs;

  bool operator==(const PictureText&) const = default;
};

struct Display {
  ScreenMode Mode = ScreenMode::kText;
  std::array<ScreenCell, kScreenRows * kScreenColumns> Cells;  // Row after row.
  Cursor TextCursor;
  Attribute ConsoleColor = kLightGray;  // Of what the scrolling console writes next.
  bool Blinking = true;
  int BorderColor = 0;               // An EGA colour number.
  std::vector<std::uint8_t> Pixels;  // Row after row, palette indices; empty on the text screen.
  std::array<Rgb, 16> Palette;       // Live: a change recolours what is already drawn.
  std::vector<PictureText> Texts;    // In the order in which they were written.

  bool operator==(const Display&) const = default;
};

Display& TheDisplay();

// Clears the screen in the new mode, with that mode's own palette.
void SetScreenMode(ScreenMode mode);

// The display code 1..11 that VARDUNE_ADAPTER gives; 7, colour VGA, without it.
int DetectDisplay();

// The rows of a code page 437 glyph, top first, leftmost pixel in the highest bit.
// `height` is 8, 14 or 16.
std::span<const std::uint8_t> Glyph(char character, int height);

}  // namespace vardune
