/*
 * Works out where a cursor and its window go for a key, without knowing what the grid holds.
 * MoveGridCursor lets a helper step or page, or jumps itself, and then runs SettleGridCursor
 * whatever the key was. A move may therefore leave the row outside the grid, the cursor on a cell
 * that cannot be entered, or the window away from the cursor; SettleGridCursor corrects these.
 * ReachableRows sets the limits for the rows, and CanEnter decides about single cells.
 */
#include "toolkit/ui/grid_cursor.h"

#include <algorithm>
#include <optional>

namespace vardune {
namespace {

// The rows on which the cursor may stand.
struct RowRange {
  int First = 0;
  int Last = 0;

  bool Holds(int row) const { return row >= First && row <= Last; }
};

// With 5 rows and a MaxRows of 10, Last is 5, the spare row; with a MaxRows of 5 it is 4. An empty
// grid without a spare row gives -1.
RowRange ReachableRows(const GridShape& shape, const GridRules& rules) {
  return {rules.HeadingsEditable ? kHeadingRow : 0,
          shape.Rows < rules.MaxRows ? shape.Rows : shape.Rows - 1};
}

// The first column that can be entered, from `from` on in `direction` (1 or -1).
std::optional<int> FindColumn(const GridShape& shape, Cell from, int direction) {
  for (; from.Column >= 0 && from.Column < shape.Columns; from.Column += direction) {
    if (shape.CanEnter(from)) return from.Column;
  }
  return std::nullopt;
}

void StepRow(Cell& cursor, int direction, const GridShape& shape, RowRange rows) {
  for (int row = cursor.Row + direction; rows.Holds(row); row += direction) {
    if (shape.CanEnter({row, cursor.Column})) {
      cursor.Row = row;
      return;
    }
  }
}

void StepColumn(Cell& cursor, int direction, const GridShape& shape, const GridRules& rules) {
  const RowRange rows = ReachableRows(shape, rules);
  const int row_start = direction > 0 ? 0 : shape.Columns - 1;
  // Tries the rest of the row, then the following rows from their near end. A start outside the
  // columns finds nothing and so leads on to the next row.
  for (Cell from{cursor.Row, cursor.Column + direction}; rows.Holds(from.Row);
       from = {from.Row + direction, row_start}) {
    if (const auto column = FindColumn(shape, from, direction)) {
      cursor = {from.Row, *column};
      return;
    }
  }
  // Reached only when no further cell in this direction can be entered; the wrap stays in the
  // cursor's own row.
  if (rules.WrapsAtEnds && rows.Holds(cursor.Row)) {
    cursor.Column = FindColumn(shape, {cursor.Row, row_start}, direction).value_or(cursor.Column);
  }
}

int OrWindow(int rows, const GridRules& rules) { return rows > 0 ? rows : rules.VisibleRows; }

int TopShowingLast(int rows, const GridShape& shape, const GridRules& rules) {
  return std::max(0, shape.Rows - OrWindow(rows, rules));
}

void PageUp(GridCursor& cursor, const GridRules& rules) {
  const Paging& paging = rules.Paging;
  if (cursor.Top < paging.NearTop) {
    cursor.Row = cursor.Row < paging.FirstRows ? 0 : cursor.Row - cursor.Top;
    cursor.Top = 0;
    return;
  }
  const int step = OrWindow(paging.Step, rules);
  cursor.Row = std::max(0, cursor.Row - step);
  cursor.Top = std::max(0, cursor.Top - step);
}

void PageDown(GridCursor& cursor, const GridShape& shape, const GridRules& rules) {
  const Paging& paging = rules.Paging;
  const int end_top = TopShowingLast(paging.EndPageRows, shape, rules);
  if (shape.Rows - cursor.Top <= paging.NearEnd) {
    const bool near_last = cursor.Row >= shape.Rows - paging.LastRows;
    // With 50 rows, EndPageRows 15, Top 32 and Row 36, end_top is 35, and a cursor that is not
    // near the last row goes to row 39.
    cursor.Row = near_last ? ReachableRows(shape, rules).Last : end_top + cursor.Row - cursor.Top;
    cursor.Top = end_top;
    return;
  }
  const int step = OrWindow(paging.Step, rules);
  cursor.Row = std::max(0, std::min(cursor.Row + step, shape.Rows - 1));
  // Without snapping, 50 rows in a window of 20 with a Step of 18 give the tops 0, 18 and 30.
  cursor.Top = paging.NearEnd > 0 ? cursor.Top + step : std::min(cursor.Top + step, end_top);
}

std::optional<Cell> NearestEnterable(Cell from, const GridShape& shape, RowRange rows) {
  for (int distance = 0; distance <= rows.Last - rows.First; ++distance) {
    // At equal distance the row below comes before the row above: from row 4 the order is 4, 5, 3,
    // 6, 2.
    for (const int row : {from.Row + distance, from.Row - distance}) {
      if (!rows.Holds(row)) continue;
      for (const int direction : {-1, 1}) {
        if (const auto column = FindColumn(shape, {row, from.Column}, direction)) {
          return Cell{row, *column};
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace

void MoveGridCursor(GridCursor& cursor, KeyCode key, const GridShape& shape,
                    const GridRules& rules) {
  switch (key) {
    case key::kUp:
    case key::kDown:
      StepRow(cursor, key == key::kDown ? 1 : -1, shape, ReachableRows(shape, rules));
      break;
    case key::kLeft:
    case key::kRight:
      StepColumn(cursor, key == key::kRight ? 1 : -1, shape, rules);
      break;
    case key::kPgUp:
      PageUp(cursor, rules);
      break;
    case key::kPgDn:
      PageDown(cursor, shape, rules);
      break;
    case key::kHome:
    case key::kCtrlHome:
      cursor.Row = cursor.Top = 0;
      if (rules.HomeTakesFirstColumn) cursor.Column = cursor.Scrolled = 0;
      break;
    case key::kEnd:
    case key::kCtrlEnd:
      cursor.Row = std::max(0, shape.Rows - 1);
      cursor.Top = TopShowingLast(rules.Paging.EndKeyRows, shape, rules);
      if (rules.EndTakesLastColumn) cursor.Column = shape.Columns - 1;
      break;
    default:
      break;
  }
  SettleGridCursor(cursor, shape, rules);
}

bool SettleGridCursor(GridCursor& cursor, const GridShape& shape, const GridRules& rules) {
  const RowRange rows = ReachableRows(shape, rules);
  // std::clamp needs a low bound that is not above the high one, so a grid without rows or columns
  // is dealt with first.
  if (rows.Last < 0 || shape.Columns < 1) {
    cursor = {};
    return false;
  }
  cursor.Row = std::clamp(cursor.Row, rows.First, rows.Last);
  cursor.Column = std::clamp(cursor.Column, 0, shape.Columns - 1);
  const std::optional<Cell> nearest = NearestEnterable(cursor, shape, rows);
  // Assigns only the Cell part, so that Top and Scrolled survive.
  if (nearest) static_cast<Cell&>(cursor) = *nearest;
  // Shifts the window no further than the cursor's row requires: with 20 visible rows, Row 25 and
  // Top 3 give Top 6. On the heading row, -1, Top becomes 0.
  cursor.Top = std::max({0, std::min(cursor.Top, cursor.Row), cursor.Row - rules.VisibleRows + 1});
  return nearest.has_value();
}

}  // namespace vardune
