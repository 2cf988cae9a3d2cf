// Drawing on the 80 x 25 text screen. Rows and columns count from 1; whatever falls outside the
// screen is clipped. Nothing here moves the cursor unless its name says so.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"

namespace vardune {

// As an attribute: write the characters only.
constexpr Attribute kKeepColor = 255;

// Corners included.
struct Rect {
  int Top = 1;
  int Left = 1;
  int Bottom = kScreenRows;
  int Right = kScreenColumns;
};

constexpr Rect FullRows(int top, int bottom) { return {top, 1, bottom, kScreenColumns}; }

// A text longer than its row runs on into the next.
void FastPrint(std::string_view text, int row, int column, Attribute color);
void PrintAtCursor(std::string_view text, Attribute color);

// One below the other, from `row` down.
void PrintRows(const std::vector<std::string>& texts, int row, int column, Attribute color);

// At column 40 - length / 2.
void PrintCentered(std::string_view text, int row, Attribute color);

void ClearRect(Rect area, Attribute color);
void ClearRow(int row, Attribute color);
void SetRectAttribute(Rect area, Attribute color);

// The frame only. Any other value of the style is the character to draw it with.
enum class BoxStyle { kSingle = 1, kDouble = 2, kDoubleAcross = 3, kDoubleUpright = 4 };
void DrawBox(Rect frame, BoxStyle style, Attribute color);

// The freed rows are blanked and keep their attributes.
void ScrollRectDown(Rect area, int lines);
void ScrollRectUp(Rect area, int lines);

struct SavedRect {
  Rect Area;
  std::vector<ScreenCell> Cells;
};

SavedRect SaveScreenRect(Rect area);
void RestoreScreenRect(const SavedRect& saved);

// Puts an area, by default the whole screen, back as it was when its scope ends.
class ScreenKeeper {
 public:
  explicit ScreenKeeper(Rect area = {}) : saved_(SaveScreenRect(area)) {}
  ScreenKeeper(const ScreenKeeper&) = delete;
  ScreenKeeper& operator=(const ScreenKeeper&) = delete;
  ~ScreenKeeper() { RestoreScreenRect(saved_); }

 private:
  SavedRect saved_;
};

void MoveCursor(int row, int column);
void ShowCursor(CursorShape shape = CursorShape::kUnderline);
void HideCursor();

void BlinkOn();
void BlinkOff();
void SetBorderColour(int ega_color);

}  // namespace vardune
