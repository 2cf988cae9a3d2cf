/*
 * Writes running text one character at a time, using the cursor and colour held in TheDisplay().
 * ConsoleWrite advances the column and leaves the end of a row to StartNextRow.
 */
#include "toolkit/lowlevel/console.h"

#include "toolkit/lowlevel/text_screen.h"

namespace vardune {
namespace {

void StartNextRow() {
  const int row = TheDisplay().TextCursor.Row;
  if (row == kScreenRows) {
    ScrollRectUp({}, 1);
    ClearRow(kScreenRows, TheDisplay().ConsoleColor);
  }
  MoveCursor(row + 1, 1);
}

}  // namespace

void ClearScreen() {
  SetConsoleColor(kLightGray);
  ClearRect({}, kLightGray);
  MoveCursor(1, 1);
}

void SetConsoleColor(Attribute color) { TheDisplay().ConsoleColor = color; }

void ConsoleWrite(std::string_view text) {
  // A reference, so that the loop sees the column that StartNextRow sets.
  Cursor& cursor = TheDisplay().TextCursor;
  for (const char& character : text) {
    PrintAtCursor({&character, 1}, TheDisplay().ConsoleColor);
    if (cursor.Column < kScreenColumns) {
      ++cursor.Column;
    } else {
      StartNextRow();
    }
  }
}

void ConsoleLine(std::string_view text) {
  ConsoleWrite(text);
  // A text that exactly fills the row has already moved on, and a second move would leave a blank
  // row. An empty text still moves on.
  const bool just_wrapped = !text.empty() && TheDisplay().TextCursor.Column == 1;
  if (!just_wrapped) StartNextRow();
}

// The colour stays set for later writes that name none.
void ConsoleWrite(std::string_view text, Attribute color) {
  SetConsoleColor(color);
  ConsoleWrite(text);
}

void ConsoleLine(std::string_view text, Attribute color) {
  SetConsoleColor(color);
  ConsoleLine(text);
}

void ConsoleLines(const Lines& lines, Attribute color) {
  for (const std::string& line : lines) ConsoleLine(line, color);
}

}  // namespace vardune
