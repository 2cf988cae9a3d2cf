// How a cursor and its window move over a grid. Nothing here draws or reads a key, so a screen that
// is no Worksheet can still move like one. Rows and columns are indices, from 0.
#pragma once

#include <functional>

#include "platform/keys.h"

namespace vardune {

struct Cell {
  int Row = 0;
  int Column = 0;

  bool operator==(const Cell&) const = default;
};

// The row above the first, in a grid whose headings can be edited.
constexpr int kHeadingRow = -1;

struct GridCursor : Cell {
  int Top = 0;       // The first row in the window.
  int Scrolled = 0;  // How many columns have gone out of the window to the left.
};

// PgUp and PgDn move window and cursor by Step rows and stop at the ends. That is all most sheets
// need: `{.Step = 18}`. The other members make a page near an end snap to that end.
struct Paging {
  int Step = 0;  // 0: one window.

  // PgUp with fewer than NearTop rows above the window puts the window at the top. A cursor in the
  // grid's first FirstRows rows then goes to the first; any other keeps its line on the screen.
  int NearTop = 0;
  int FirstRows = 0;

  // PgDn with at most NearEnd rows from the window's top to the end shows the last EndPageRows
  // rows. A cursor in the grid's last LastRows rows then goes as far down as it can; any other
  // keeps its line on the screen.
  int NearEnd = 0;
  int LastRows = 0;
  int EndPageRows = 0;  // 0: a full window.

  int EndKeyRows = 0;  // The rows in the window after End; 0: a full window.
};

// PgUp goes to the first row and PgDn to the last, however long the grid.
constexpr Paging kPageToEnds{.Step = 10000};

struct GridRules {
  int VisibleRows = 20;
  vardune::Paging Paging;
  int MaxRows = 0;  // While the grid has fewer, the cursor can stand on a spare row below the last.
  bool WrapsAtEnds = true;  // Right in the very last cell goes to its row's first; Left likewise.
  bool HomeTakesFirstColumn = false;
  bool EndTakesLastColumn = false;
  bool HeadingsEditable = false;  // Up and Left reach kHeadingRow.
};

struct GridShape {
  int Rows = 0;
  int Columns = 1;
  std::function<bool(Cell)> CanEnter = [](Cell) { return true; };  // The cursor passes the others.
};

// Acts on Up, Down, Left, Right, PgUp, PgDn, and Home and End with or without Ctrl; any other key
// moves nothing. Up and Down stay in their column; Left and Right go on into the next row.
void MoveGridCursor(GridCursor& cursor, KeyCode key, const GridShape& shape,
                    const GridRules& rules);

// Brings the cursor onto the nearest cell that can be entered (to the left if its row has one
// there) and scrolls the window's rows to it. False when the grid has no such cell.
bool SettleGridCursor(GridCursor& cursor, const GridShape& shape, const GridRules& rules);

}  // namespace vardune
