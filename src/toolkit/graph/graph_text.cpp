/*
 * Places and draws the text of a graph, from titles and labels to upright and turned lettering.
 * DrawText gets its left edge from TextBounds, so a caller can test a place with TextBounds and
 * TakePlace first and then draw in exactly that box. Colours pass through VisibleColor, and drawn
 * text is also reported to NoteText, except in fonts that are not 8 pixels wide.
 */
#include "toolkit/graph/graph_text.h"

#include <algorithm>
#include <cfloat>

#include "platform/picture_text.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/texts.h"

namespace vardune {

// Edges are inclusive: ten characters at pitch 8, centred on x 100, are 80 pixels wide and cover
// 60 to 139.
PixelBox TextBounds(std::string_view text, Pixel at, const TextStyle& style) {
  const int width = Count(text) * style.Pitch;
  int left = at.X;
  if (style.Align == Align::kCenter) left -= width / 2;
  if (style.Align == Align::kRight) left -= width;
  return {left, at.Y, left + width - 1, at.Y + GlyphHeight(style.Font) - 1};
}

int DrawText(std::string_view text, Pixel at, const TextStyle& style) {
  const int left = TextBounds(text, at, style).Left;
  Lettering lettering{style.Font, {style.Pitch, 0}, ink::kBlack};
  // The black copies, shifted by one pixel each way, must come before the coloured one, or they
  // would cover it.
  if (style.Outlined) {
    for (int dy : {-1, 0, 1}) {
      for (int dx : {-1, 0, 1}) PlanarText(text, {left + dx, at.Y + dy}, lettering);
    }
  }
  lettering.Color = VisibleColor(style.Color);
  const int end = PlanarText(text, {left, at.Y}, lettering).X;
  // Of an outlined text only the letters themselves; a wide font is left to the pixels.
  if (GlyphWidth(style.Font) == 8) {
    NoteText(text, {left, at.Y}, {style.Pitch, 0}, GlyphHeight(style.Font), lettering.Color);
  }
  return end;
}

void DrawStackedText(std::string_view text, Pixel at, int pitch, int color) {
  PlanarText(text, at, {font::kSmall, {0, pitch}, VisibleColor(color)});
  NoteText(text, at, {0, pitch}, GlyphHeight(font::kSmall), VisibleColor(color));
}

bool TakePlace(std::vector<PixelBox>& taken, PixelBox bounds, int gap) {
  if (std::ranges::any_of(taken, [bounds](PixelBox box) { return Overlap(box, bounds); }))
    return false;
  // Only the stored box is widened; the new one is tested as it is, so the gap between two
  // neighbours counts once.
  taken.push_back({bounds.Left - gap, bounds.Top - 1, bounds.Right + gap, bounds.Bottom + 1});
  return true;
}

void DrawTitle(std::string_view text, int y, TextStyle style) {
  constexpr int kClosestPitch = 7;
  // Cut to what fits at the closest pitch. On a picture 640 pixels wide that is 91 characters, for
  // which the division below gives pitch 7.
  const std::string title = TrimText(text).substr(0, kPictureWidth / kClosestPitch);
  // Also keeps the division below from a count of zero.
  if (title.empty()) return;
  style.Pitch = std::min(style.Pitch, kPictureWidth / Count(title));
  style.Align = Align::kCenter;
  DrawText(title, {kPictureWidth / 2, y}, style);
}

void DrawVectorText(std::string_view text, Pixel at, Pixel step, int color) {
  const Pixel first = at;
  for (char character : text) {
    int x = at.X;
    // Each row of the glyph becomes an upright line eight pixels high, its bits serving as the
    // line pattern. Successive rows go one pixel to the right, which turns the character on its
    // side.
    for (std::uint8_t row : Glyph(character, 8)) {
      DrawLine({x, at.Y + 7}, {x, at.Y}, VisiblePen({color, static_cast<LinePattern>(row << 7)}));
      ++x;
    }
    at = {at.X + step.X, at.Y - step.Y};
  }
  NoteText(text, first, {step.X, -step.Y}, 8, VisibleColor(color));
}

std::string GraphNumber(double value, std::string_view mask) {
  // A double beyond the range of float must be limited before the conversion: 1e300 becomes
  // FLT_MAX.
  const auto number = static_cast<float>(std::clamp<double>(value, -FLT_MAX, FLT_MAX));
  return ShortNumber(number, mask);
}

}  // namespace vardune
