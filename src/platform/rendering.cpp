/*
 * Renders the display either as an image of palette indices or as lines of text. In text mode
 * RenderCell paints each cell from its character, attribute and cursor into an image sized
 * beforehand; in the other modes the display's pixels are copied. TextRows and ScreenText read the
 * same cells as characters.
 */
#include "platform/rendering.h"

#include "platform/code_page.h"

namespace vardune {
namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

// The first pixel row of a cell that the cursor covers.
int CursorTop(const Cursor& cursor, int row, int column) {
  // The cursor counts rows and columns from 1, the cells from 0.
  const bool here = cursor.Row == row + 1 && cursor.Column == column + 1;
  // No pixel row reaches kCellHeight, so this value means no cursor in the cell.
  if (!here || cursor.Shape == CursorShape::kHidden) return kCellHeight;
  return cursor.Shape == CursorShape::kBlock ? 0 : kCellHeight - 2;
}

void RenderCell(const Display& display, int row, int column, bool lit, Image& image) {
  const ScreenCell cell = display.Cells[row * kScreenColumns + column];
  // With blinking on, attribute 0x9E is colour 14 on 1, and while unlit 1 on 1, which hides the
  // character. With blinking off it is steadily 14 on 9.
  const int background = BackgroundOf(cell.Color, display.Blinking);
  const bool hidden = !lit && display.Blinking && cell.Color & kBlinkBit;
  const int foreground = hidden ? background : ForegroundOf(cell.Color);
  const int cursor_top = lit ? CursorTop(display.TextCursor, row, column) : kCellHeight;
  const std::span<const std::uint8_t> glyph = Glyph(cell.Character, kCellHeight);
  for (int y = 0; y < kCellHeight; ++y) {
    // Rows under the cursor are solid foreground, whatever the glyph has there.
    const int bits = y >= cursor_top ? 0xFF : glyph[y];
    std::uint8_t* pixels =
        &image.Pixels[(row * kCellHeight + y) * image.Width + column * kCellWidth];
    for (int x = 0; x < kCellWidth; ++x) pixels[x] = bits & 0x80 >> x ? foreground : background;
  }
}

}  // namespace

Image RenderDisplay(const Display& display, bool lit) {
  if (display.Mode != ScreenMode::kText) {
    Image image{kPictureWidth, PictureHeight(display.Mode), display.Pixels, display.Palette};
    // Keeps every index inside the palette of sixteen. The lit flag plays no part in this branch.
    for (std::uint8_t& pixel : image.Pixels) pixel &= 15;
    return image;
  }
  Image image{kScreenColumns * kCellWidth, kScreenRows * kCellHeight, {}, display.Palette};
  image.Pixels.resize(image.Width * image.Height);
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      RenderCell(display, row, column, lit, image);
    }
  }
  return image;
}

std::vector<std::string> TextRows(const Display& display) {
  std::vector<std::string> rows(kScreenRows);
  for (std::size_t index = 0; index < display.Cells.size(); ++index) {
    rows[index / kScreenColumns] += display.Cells[index].Character;
  }
  // Converted only once the row is complete, as one character may become several bytes.
  for (std::string& row : rows) row = ToUtf8(row);
  return rows;
}

std::string ScreenText(const Display& display) {
  std::string text;
  for (const std::string& row : TextRows(display)) text += row + "\n";
  return text;
}

}  // namespace vardune
