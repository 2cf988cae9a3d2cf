/*
 * Draws on the display's array of text cells, each a character with its colour. Rectangle work
 * goes through ForEachCell, which clips the area and visits it row after row; FastPrint does its
 * own bounds check because a text may run past the end of a row. Saving and restoring rely on that
 * same visiting order, and scrolling is built from a save, a clear and a restore at shifted rows.
 * All functions share the one display, so each call works on what the earlier ones left there.
 */
#include "toolkit/lowlevel/text_screen.h"

#include <algorithm>

#include "toolkit/text/texts.h"

namespace vardune {
namespace {

struct FrameCharacters {
  char Horizontal, Vertical, TopLeft, TopRight, BottomLeft, BottomRight;
};

FrameCharacters FrameOf(BoxStyle style) {
  switch (style) {
    case BoxStyle::kSingle:
      return {'\xC4', '\xB3', '\xDA', '\xBF', '\xC0', '\xD9'};
    case BoxStyle::kDouble:
      return {'\xCD', '\xBA', '\xC9', '\xBB', '\xC8', '\xBC'};
    case BoxStyle::kDoubleAcross:
      return {'\xCD', '\xB3', '\xD5', '\xB8', '\xD4', '\xBE'};
    case BoxStyle::kDoubleUpright:
      return {'\xC4', '\xBA', '\xD6', '\xB7', '\xD3', '\xBD'};
  }
  // Reached for a style outside the four above: BoxStyle{'*'} draws sides and corners with
  // asterisks.
  const char own = static_cast<char>(style);
  return {own, own, own, own, own, own};
}

// An area wholly off the screen comes out with its end before its start, such as rows 30 to 25,
// and loops over it do nothing.
Rect Clipped(Rect area) {
  return {std::max(area.Top, 1), std::max(area.Left, 1), std::min(area.Bottom, kScreenRows),
          std::min(area.Right, kScreenColumns)};
}

// Does no bounds check, so clip first. Row 2, column 5 is cell 84.
ScreenCell& CellAt(int row, int column) {
  return TheDisplay().Cells[(row - 1) * kScreenColumns + column - 1];
}

// Row after row, over the part of the area that is on the screen.
void ForEachCell(Rect area, auto visit) {
  area = Clipped(area);
  for (int row = area.Top; row <= area.Bottom; ++row) {
    for (int column = area.Left; column <= area.Right; ++column) visit(CellAt(row, column));
  }
}

void Put(ScreenCell& cell, char character, Attribute color) {
  cell.Character = character;
  if (color != kKeepColor) cell.Color = color;
}

void FillRect(Rect area, char character, Attribute color) {
  ForEachCell(area, [&](ScreenCell& cell) { Put(cell, character, color); });
}

// Moves the contents down by `shift` rows, or up when it is negative.
void ShiftRows(Rect area, int shift) {
  // Clipping comes before the shift is worked out, so the moved rows stay on the screen and the
  // restore drops none of them.
  area = Clipped(area);
  // Saves just the rows that remain inside. For rows 5 to 10, a shift of 2 saves 5 to 8 and puts
  // them back at 7 to 10; a shift of -2 saves 7 to 10 for 5 to 8. A shift of the full height or
  // more saves nothing, which leaves the area blank.
  SavedRect staying = SaveScreenRect(
      {area.Top - std::min(shift, 0), area.Left, area.Bottom - std::max(shift, 0), area.Right});
  ClearRect(area, kKeepColor);
  staying.Area.Top += shift;
  staying.Area.Bottom += shift;
  RestoreScreenRect(staying);
}

}  // namespace

void FastPrint(std::string_view text, int row, int column, Attribute color) {
  auto& cells = TheDisplay().Cells;
  int place = (row - 1) * kScreenColumns + column - 1;
  for (const char character : text) {
    // Without the column test, a text that starts left of the screen would show at the end of the
    // row above. At row 2, column -1, two characters are skipped and the third lands in column 1.
    if (column >= 1 && place >= 0 && place < Count(cells)) Put(cells[place], character, color);
    ++place;
    ++column;
  }
}

void PrintAtCursor(std::string_view text, Attribute color) {
  const Cursor& cursor = TheDisplay().TextCursor;
  FastPrint(text, cursor.Row, cursor.Column, color);
}

void PrintRows(const std::vector<std::string>& texts, int row, int column, Attribute color) {
  for (const std::string& text : texts) FastPrint(text, row++, column, color);
}

void PrintCentered(std::string_view text, int row, Attribute color) {
  // A text of 80 characters would start at column 0 and lose its first character without the lower
  // limit.
  FastPrint(text, row, std::max(1, kScreenColumns / 2 - Count(text) / 2), color);
}

void ClearRect(Rect area, Attribute color) { FillRect(area, ' ', color); }

void ClearRow(int row, Attribute color) { ClearRect(FullRows(row, row), color); }

void SetRectAttribute(Rect area, Attribute color) {
  ForEachCell(area, [&](ScreenCell& cell) { Put(cell, cell.Character, color); });
}

void DrawBox(Rect frame, BoxStyle style, Attribute color) {
  const FrameCharacters characters = FrameOf(style);
  const auto [top, left, bottom, right] = frame;
  FillRect({top, left, top, right}, characters.Horizontal, color);
  FillRect({bottom, left, bottom, right}, characters.Horizontal, color);
  FillRect({top, left, bottom, left}, characters.Vertical, color);
  FillRect({top, right, bottom, right}, characters.Vertical, color);
  // The corners come last because the sides were drawn over them.
  FillRect({top, left, top, left}, characters.TopLeft, color);
  FillRect({top, right, top, right}, characters.TopRight, color);
  FillRect({bottom, left, bottom, left}, characters.BottomLeft, color);
  FillRect({bottom, right, bottom, right}, characters.BottomRight, color);
}

void ScrollRectDown(Rect area, int lines) { ShiftRows(area, lines); }

void ScrollRectUp(Rect area, int lines) { ShiftRows(area, -lines); }

SavedRect SaveScreenRect(Rect area) {
  // The clipped area is stored, not the one asked for, so that Area and Cells agree in size.
  SavedRect saved{Clipped(area), {}};
  ForEachCell(saved.Area, [&](const ScreenCell& cell) { saved.Cells.push_back(cell); });
  return saved;
}

void RestoreScreenRect(const SavedRect& saved) {
  std::size_t next = 0;
  // Takes the cells in the order in which SaveScreenRect stored them. Cells must hold one for each
  // on-screen cell of Area.
  ForEachCell(saved.Area, [&](ScreenCell& cell) { cell = saved.Cells[next++]; });
}

void MoveCursor(int row, int column) {
  Cursor& cursor = TheDisplay().TextCursor;
  cursor.Row = std::clamp(row, 1, kScreenRows);
  cursor.Column = std::clamp(column, 1, kScreenColumns);
}

void ShowCursor(CursorShape shape) { TheDisplay().TextCursor.Shape = shape; }

void HideCursor() { ShowCursor(CursorShape::kHidden); }

void BlinkOn() { TheDisplay().Blinking = true; }

void BlinkOff() { TheDisplay().Blinking = false; }

void SetBorderColour(int ega_color) { TheDisplay().BorderColor = ega_color; }

}  // namespace vardune
