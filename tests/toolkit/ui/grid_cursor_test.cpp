/*
 * Checks where a key takes the cursor of a grid, from plain cell moves to paging. A grid is
 * described by its row and column counts and, where needed, a test for which cells can be entered;
 * separate rules set wrapping, spare row, headings and paging. No screen or keyboard is involved:
 * each case sets a cursor, makes one move and compares the result.
 */
#include "toolkit/ui/grid_cursor.h"

#include <gtest/gtest.h>

namespace vardune {
namespace {

// Five rows to a cross-section; column 0 is a label, and column 3 exists once per cross-section.
const GridShape kStages{10, 5, [](Cell cell) {
                          return cell.Column == 1 || cell.Column == 2 ||
                                 (cell.Column == 3 && cell.Row % 5 == 0);
                        }};

// Returns the cell alone; a change of the top row is lost here, so the paging test calls the move
// itself.
Cell After(Cell from, KeyCode key, const GridShape& shape, const GridRules& rules = {}) {
  GridCursor cursor{from};
  MoveGridCursor(cursor, key, shape, rules);
  return cursor;
}

TEST(GridCursor, PassesOverCellsThatCannotBeEntered) {
  // Right from {1, 2} finds nothing to enter in the rest of row 1 and goes on to {2, 1}. From {9,
  // 2} no row follows, so it wraps to {9, 1} within the same row.
  const struct {
    Cell From;
    KeyCode Key;
    Cell To;
  } moves[] = {
      {{0, 2}, key::kRight, {0, 3}}, {{1, 2}, key::kRight, {2, 1}}, {{9, 2}, key::kRight, {9, 1}},
      {{1, 1}, key::kLeft, {0, 3}},  {{0, 1}, key::kLeft, {0, 3}},  {{0, 3}, key::kDown, {5, 3}},
      {{5, 3}, key::kDown, {5, 3}},  {{5, 3}, key::kUp, {0, 3}},    {{0, 3}, key::kCtrlEnd, {9, 2}},
  };
  for (const auto& move : moves) {
    EXPECT_EQ(After(move.From, move.Key, kStages), move.To)
        << move.From.Row << "," << move.From.Column << " key " << move.Key;
  }
  EXPECT_EQ(After({9, 2}, key::kRight, kStages, {.WrapsAtEnds = false}), (Cell{9, 2}));
}

TEST(GridCursor, ReachesTheSpareRowUntilTheGridIsFullAndTheHeadingsOnRequest) {
  // With three rows and room for four, index 3 is the spare row. Down reaches it, but End stops at
  // the last real row, 2.
  EXPECT_EQ(After({2}, key::kDown, {3}, {.MaxRows = 4}).Row, 3);
  EXPECT_EQ(After({3}, key::kDown, {3}, {.MaxRows = 4}).Row, 3);
  EXPECT_EQ(After({3}, key::kDown, {4}, {.MaxRows = 4}).Row, 3);
  EXPECT_EQ(After({3}, key::kEnd, {3}, {.MaxRows = 4}).Row, 2);
  EXPECT_EQ(After({0}, key::kUp, {3}).Row, 0);
  EXPECT_EQ(After({0}, key::kUp, {3}, {.HeadingsEditable = true}).Row, kHeadingRow);
}

TEST(GridCursor, Pages) {
  const Paging plain{.Step = 18};
  const Paging snapping{19, 23, 20, 38, 20, 19, 19};
  // With 20 of 100 rows visible, plain paging stops at top 80, while the snapping rule goes to 81.
  // Its PgUp from top 22 lands on 0 instead of 3, and row 30 moves by the same 22 to 8.
  const struct {
    Paging Rule;
    KeyCode Key;
    int Top, Row, NewTop, NewRow;
  } pages[] = {
      {plain, key::kPgDn, 0, 3, 18, 21},       {plain, key::kPgDn, 70, 85, 80, 99},
      {plain, key::kPgUp, 5, 10, 0, 0},        {snapping, key::kPgUp, 23, 30, 4, 11},
      {snapping, key::kPgUp, 22, 30, 0, 8},    {snapping, key::kPgUp, 10, 19, 0, 0},
      {snapping, key::kPgDn, 61, 65, 80, 84},  {snapping, key::kPgDn, 62, 65, 81, 84},
      {snapping, key::kPgDn, 70, 80, 81, 99},  {snapping, key::kCtrlEnd, 0, 0, 81, 99},
      {kPageToEnds, key::kPgDn, 0, 0, 80, 99}, {plain, key::kDown, 0, 19, 1, 20},
  };
  for (const auto& page : pages) {
    GridCursor cursor{{page.Row}, page.Top};
    MoveGridCursor(cursor, page.Key, {100}, {20, page.Rule});
    EXPECT_EQ(std::pair(cursor.Top, cursor.Row), std::pair(page.NewTop, page.NewRow))
        << "from " << page.Top << "," << page.Row << " key " << page.Key;
  }
}

TEST(GridCursor, StaysPutInAGridWithoutRows) {
  // With no rows, a last row taken as count minus one would be -1, so the cursor must stay at its
  // default cell.
  for (const KeyCode key : {key::kDown, key::kLeft, key::kPgDn, key::kPgUp, key::kEnd}) {
    EXPECT_EQ(After({}, key, {0, 3}), Cell{});
  }
}

}  // namespace
}  // namespace vardune
