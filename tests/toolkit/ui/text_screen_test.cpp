/*
 * Tests direct screen output, the scrolling console and the two pick lists by reading back rows
 * and colours of the 80 by 25 text screen. Screen rows and columns count from 1. The pick list
 * cases also count items from 1, and convert to and from the zero-based position the lists work
 * with.
 */
#include "toolkit/lowlevel/text_screen.h"

#include <gmock/gmock.h>

#include "support/scripted_user.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/pick_lists.h"
#include "toolkit/text/texts.h"

namespace vardune {
namespace {

using testing::StartsWith;

// Padding to three places lets a check for "1 " tell item 1 from 10 or 11.
Lines Numbered(int count) {
  Lines items;
  for (int number = 1; number <= count; ++number) {
    items.push_back(PadRight(std::to_string(number), 3));
  }
  return items;
}

TEST(TextScreen, LongTextRunsOnAndIsClippedAtTheEnd) {
  ScriptedUser user;
  SetRectAttribute({-5, -5, 99, 99}, 30);
  // 80 of the 85 letters fill row 24 and five run on into row 25, in the colour already there. The
  // z of "xyz" falls off the end of the screen, and the 1 printed at column 0 is dropped instead
  // of landing at the end of row 1.
  FastPrint(Repeat('a', 85), 24, 1, kKeepColor);
  FastPrint("xyz", 25, 79, 7);
  FastPrint("123", 2, 0, 7);
  EXPECT_EQ(ScreenRow(25), "aaaaa" + Blanks(73) + "xy");
  EXPECT_EQ(ColorAt(25, 1), 30);
  EXPECT_EQ(ScreenRow(1), Blanks(80));
  EXPECT_THAT(ScreenRow(2), StartsWith("23 "));
}

TEST(TextScreen, ScrollingMovesColoursAndBlanksTheFreedRows) {
  ScriptedUser user;
  for (int row = 1; row <= 4; ++row) FastPrint(std::to_string(row), row, 1, row);
  // Rows 1 to 3 become blank, 1, 2; the 3 is pushed out and row 4 is untouched. Each row's colour
  // equals its number, so colour 2 in row 3 shows that colours move along.
  ScrollRectDown(FullRows(1, 3), 1);
  EXPECT_EQ(std::string({ScreenRow(1)[0], ScreenRow(2)[0], ScreenRow(3)[0], ScreenRow(4)[0]}),
            " 124");
  EXPECT_EQ(ColorAt(3, 1), 2);
  ScrollRectUp(FullRows(1, 3), 2);
  EXPECT_THAT(ScreenRow(1), StartsWith("2"));
  EXPECT_EQ(ScreenRow(3), Blanks(80));
}

TEST(Console, AFullRowTakesOneLineAndTheBottomScrolls) {
  ScriptedUser user;
  ConsoleLine("lost");
  ConsoleLine(Repeat('-', 80));
  // These make 25 lines in all, and the last scrolls the screen once, so only "lost" disappears.
  // If the full row of dashes took two lines, it would be gone too.
  for (const std::string& line : Numbered(23)) ConsoleLine(line);
  EXPECT_EQ(ScreenRow(1), Repeat('-', 80));
  EXPECT_THAT(ScreenRow(24), StartsWith("23"));
}

struct ListCase {
  int Start;
  const char* Keys;
  int Chosen;
  const char* FirstShown;
};

TEST(PickLists, TheGridMovesByColumns) {
  // Five rows make columns starting at 1, 6, 11, 16 and 21. Right from 21 has no further column
  // and goes to the last item, 23; Left from 3 likewise goes to item 1, where Up stays.
  for (const ListCase& test : {ListCase{10, "Down", 11, "6 "},
                               {21, "Right", 23, "21"},
                               {11, "Up", 10, "6 "},
                               {3, "Left Up", 1, "1 "}}) {
    SCOPED_TRACE(test.Keys);
    ScriptedUser user(std::string("key ") + test.Keys + " F1");
    PickListPosition position{test.Start - 1};
    EXPECT_EQ(PickListGrid(Numbered(23), {.Rows = 5, .Columns = 2}, position), key::kF1);
    EXPECT_EQ(position.Current + 1, test.Chosen);
    EXPECT_THAT(ScreenRow(1), StartsWith(test.FirstShown));
  }
}

TEST(PickLists, TheColumnNeverPagesPastItsEnds) {
  // The ends differ: PgUp from 4 goes to item 1, while PgDn from 25, with the last ten items
  // showing, leaves the choice where it is.
  for (const ListCase& test : {ListCase{28, "PgUp", 18, "11"},
                               {25, "PgDn", 25, "21"},
                               {4, "PgUp", 1, "1 "},
                               {1, "End Down", 30, "21"}}) {
    SCOPED_TRACE(test.Keys);
    ScriptedUser user(std::string("key ") + test.Keys + " Enter");
    int current = test.Start - 1;
    PickListColumn(Numbered(30), {.Rows = 10}, current);
    EXPECT_EQ(current + 1, test.Chosen);
    EXPECT_THAT(ScreenRow(1), StartsWith(test.FirstShown));
  }
}

}  // namespace
}  // namespace vardune
