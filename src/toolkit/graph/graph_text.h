// Titles, labels and numbers on a graph.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/graph/palette.h"
#include "toolkit/lowlevel/planar_text.h"

namespace vardune {

namespace font {

constexpr GlyphVariant kSmall = GlyphVariant::k8;
constexpr GlyphVariant kMedium = GlyphVariant::k14;
constexpr GlyphVariant kLarge = GlyphVariant::kUserFont;  // 8 x 16
constexpr GlyphVariant kTall = GlyphVariant::k8Tall;      // The small font at double height.

}  // namespace font

// Which part of a text stands at the x given.
enum class Align { kLeft, kCenter, kRight };

struct TextStyle {
  GlyphVariant Font = font::kSmall;
  int Color = ink::kGray;
  int Pitch = 8;  // Pixels a character.
  vardune::Align Align = Align::kLeft;
  bool Outlined = false;  // With a black rim, to stand out on lines and bars.
};

// The pixels that DrawText would cover. `at.Y` is the top of the text.
PixelBox TextBounds(std::string_view text, Pixel at, const TextStyle& style);

// Returns the x behind the text.
int DrawText(std::string_view text, Pixel at, const TextStyle& style = {});

// Labels are set in the small font, this close.
constexpr int kLabelPitch = 7;
constexpr int kLabelRowHeight = 10;

// Unless `bounds` touches a place that is taken: takes it, with `gap` pixels to each side.
bool TakePlace(std::vector<PixelBox>& taken, PixelBox bounds, int gap);

// Trimmed and centred on the screen; set closer when it would not fit.
void DrawTitle(std::string_view text, int y, TextStyle style = {font::kMedium});

// Upright, one character under the other, each `pitch` pixels below the one before, in the small
// font. `at` is the top left of the first.
void DrawStackedText(std::string_view text, Pixel at, int pitch, int color);

// Turned to read upward. `at` is the top left of the first character; the next is `step.X` to the
// right and `step.Y` higher.
void DrawVectorText(std::string_view text, Pixel at, Pixel step, int color);

// In the mask, without blanks. A number too large for the mask is written plain.
std::string GraphNumber(double value, std::string_view mask);

}  // namespace vardune
