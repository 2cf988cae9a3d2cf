// A graph's texts as the terminal's preview shows them: characters in the cells nearest their
// places. The preview here has 80 x 24 cells of 8 x 20 pixels over the 640 x 480 picture, so a
// text whose left edge is at x stands from column x / 8, and one whose middle is at y on row
// y / 20.
#include <gmock/gmock.h>

#include <random>

#include "platform/code_page.h"
#include "platform/hosts/terminal_text.h"
#include "platform/rendering.h"
#include "toolkit/graph/graph_text.h"
#include "toolkit/graph/page.h"
#include "toolkit/text/texts.h"

namespace vardune {
namespace {

using testing::ElementsAreArray;

constexpr int kColumns = 80;
constexpr int kRows = 24;

// The rows of cells that the texts take, in code page 437, trimmed; '.' where a cell is a blank
// that a text writes.
std::vector<std::string> TextRows() {
  const Image picture = RenderDisplay(TheDisplay());
  std::vector<std::string> rows(kRows, std::string(kColumns, ' '));
  for (const TextCell& cell : PlaceTexts(picture, TheDisplay().Texts, kColumns, kRows)) {
    const char character = FromCodePoint(cell.Character).value_or('?');
    rows[cell.Row][cell.Column] = character == ' ' ? '.' : character;
  }
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  return rows;
}

class PreviewText : public testing::Test {
  void SetUp() override { SetScreenMode(ScreenMode::kVgaColor); }
};

// The long line is set 7 pixels a character, 89 of them: it goes on in a row of its own from the
// gap between its last two keys, and the lines below it keep their rows under it.
TEST_F(PreviewText, KeyLinesKeepTheirKeysInTheirGapsAndTheirOrder) {
  const KeyLine lines[] = {
      {"<  >Left/Right Rotation   <  >Up/Down Pitch   <  to  >CalStage   < >abels  < >Equal Dist.",
       " \x1B\x1A                        \x18\x19                  1    5             L         *"},
      {"< >cale  < >uit", " S        Q"},
      {"< >rint", " P"}};
  DrawKeyLines({}, lines);
  const std::vector<std::string> rows = TextRows();
  // The lines stand at y 451, 461 and 471: rows 22, 23 and 23; the four rows they take end at the
  // last.
  EXPECT_EQ(rows[20],
            "<\x1B\x1A>Left/Right.Rotation...<\x18\x19>Up/Down.Pitch...<1.to.5>CalStage...<L>"
            "abels");
  EXPECT_EQ(rows[21], "<*>Equal.Dist.");
  EXPECT_EQ(rows[22], "<S>cale..<Q>uit");
  EXPECT_EQ(rows[23], "<P>rint");
  EXPECT_EQ(rows[19], "");
}

TEST_F(PreviewText, TitlesNumbersAndLabelsStandWhereTheyAreDrawn) {
  DrawTitle("Tallow Creek", 1, {font::kTall});             // 12 at 8: from x 272, middle y 9
  DrawText("101.7", {16, 96}, {font::kSmall});             // middle y 100
  DrawText("3 VEL", {200, 101}, {font::kMedium, 3, 7});    // middle y 108
  DrawLine({0, 105}, {639, 105}, {2});                     // a curve through the label
  DrawStackedText("DEPTH", {0, 200}, 9, ink::kGray);       // y 200 to 244: middle row 11.1
  DrawVectorText("FLOW", {632, 300}, {0, 8}, ink::kGray);  // y 276 to 308: middle row 14.6
  const std::vector<std::string> rows = TextRows();
  EXPECT_EQ(rows[0], std::string(34, ' ') + "Tallow.Creek");
  EXPECT_EQ(rows[5], "  101.7" + std::string(18, ' ') + "3.VEL");
  // Up or down a column, a text reads from the top down, centred on its middle.
  for (int row = 9; row <= 13; ++row) EXPECT_EQ(rows[row].at(0), "DEPTH"[row - 9]) << row;
  for (int row = 13; row <= 16; ++row) EXPECT_EQ(rows[row].at(79), "FLOW"[row - 13]) << row;
}

// Four lines of a panel of numbers drawn 4 pixels apart, all nearest row 5: each goes below the one
// above it, the last by three rows, and none is lost.
TEST_F(PreviewText, StackedLinesOfAPanelMoveUpToThreeRowsAndKeepEveryLine) {
  const char* const panel[] = {"Q 12.5", "V 0.91", "D 1.40", "W 37.0"};
  for (int line = 0; line < 4; ++line) DrawText(panel[line], {16, 96 + 4 * line}, {font::kSmall});
  const std::vector<std::string> rows = TextRows();
  EXPECT_THAT(std::vector(rows.begin() + 4, rows.begin() + 10),
              testing::ElementsAre("", "  Q.12.5", "  V.0.91", "  D.1.40", "  W.37.0", ""));
}

// An axis number that ends beside the title of the right axis moves left to keep a blank between.
TEST_F(PreviewText, ANumberBesideATitleUpTheRightSideKeepsABlankBetween) {
  DrawVectorText("FLOW", {632, 300}, {0, 8}, ink::kGray);  // Column 79, rows 13 to 16.
  DrawText("-0.09", {592, 286}, {font::kSmall});           // Columns 74 to 78, row 14.
  const std::vector<std::string> rows = TextRows();
  EXPECT_EQ(rows[14].substr(72), " -0.09 L");
}

// The letters of a column of the preview in rows 0 to `end` - 1 from the top down, blanks as
// written.
std::string ColumnText(const std::vector<std::string>& rows, int column, int end = kRows) {
  std::string text;
  for (int row = 0; row < end; ++row) text += column < Count(rows[row]) ? rows[row][column] : ' ';
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

// A side title longer than the rows left to it between the lines of the page goes on in the next
// column inwards, broken at a blank, and loses no letter; the axis numbers keep a blank from it.
TEST_F(PreviewText, ALongTitleUpTheSideGoesOnInTheNextColumnWhole) {
  const KeyLine keys[] = {{"<  >Left/Right Rotation   <  >Up/Down Pitch   <  to  >CalStage   "
                           "< >abels  < >Equal Dist.",
                           " \x1B\x1A                        \x18\x19                  1    5  "
                           "           L         *"},
                          {"< >cale  < >uit", " S        Q"},
                          {"< >rint", " P"}};
  DrawKeyLines({}, keys);                                               // Rows 20 to 23.
  DrawStackedText("WEIGHTED USABLE AREA PER 1000 FT", {1, 40}, 9, 7);   // Column 0.
  DrawVectorText("VELOCITY ADJUSTMENT FACTOR", {632, 400}, {0, 9}, 7);  // Column 79.
  DrawText("101.7", {8, 96}, {font::kSmall});                           // Columns 1 to 5, row 5.
  DrawText("4.73", {592, 126}, {font::kSmall});                         // Columns 74 to 77, row 6.
  const std::vector<std::string> rows = TextRows();
  // Rows 0 to 19 are free beside the key lines in the left columns: 20 letters a column; the right
  // column is free to the foot.
  EXPECT_EQ(ColumnText(rows, 0, 20), "WEIGHTED.USABLE.AREA");
  EXPECT_EQ(ColumnText(rows, 1, 20), "PER.1000.FT");
  EXPECT_EQ(ColumnText(rows, 79), "VELOCITY.ADJUSTMENT");
  EXPECT_EQ(ColumnText(rows, 78), "FACTOR");
  EXPECT_EQ(rows[0].substr(0, 2), "WP");
  EXPECT_EQ(rows[5].substr(78), "FV");
  EXPECT_EQ(rows[5].substr(0, 8), "T0 101.7");
  EXPECT_EQ(rows[6].substr(72), " 4.73 AE");
  EXPECT_EQ(rows[20].substr(0, 4), "<\x1B\x1A>");
}

// Texts set a few pixels apart on one row, as the numbers of a log axis, keep a blank between
// them; at the end of the row the one before makes the room. Texts set glyph after glyph stay
// joined, as one word in two colours.
// A side title keeps off the row of a line that runs beside it with no room to move away, as a
// subtitle across the page from column 1: else it would read as the subtitle's first letter.
TEST_F(PreviewText, ASideTitleKeepsOffTheRowOfALineBesideItThatCannotMove) {
  DrawText(std::string(79, 'S'), {8, 26}, {font::kSmall});  // Row 1, columns 1 to 79.
  DrawStackedText("ELEVATION", {1, 0}, 9, 7);               // Middle row 2: from row 0.
  const std::vector<std::string> rows = TextRows();
  EXPECT_EQ(rows[1], " " + std::string(79, 'S'));
  EXPECT_EQ(ColumnText(rows, 0), "ELEVATION");
  EXPECT_EQ(rows[2][0], 'E');
}

// The foot of a plot with more lines than rows below it: the axis numbers, the axis title, a legend
// of two entries and three key lines. The numbers stay in line and each line keeps a row of its
// own.
TEST_F(PreviewText, TheNumbersOfAnAxisStayInLineWhenTheLinesAtTheFootGoHigher) {
  const std::pair<const char*, int> numbers[] = {{"14", 80},   {"217", 176}, {"421", 288},
                                                 {"624", 384}, {"828", 488}, {"1031", 568}};
  for (const auto& [number, x] : numbers) DrawText(number, {x, 396}, {font::kSmall});  // Row 20.
  DrawText("DISCHARGE", {288, 408}, {font::kSmall});  // Columns 36 to 44, row 20.
  DrawText("CAL 3", {240, 432}, {font::kSmall});      // Columns 30 to 34, row 21.
  DrawText("Log/log", {320, 432}, {font::kSmall});    // Columns 40 to 46, row 21.
  const KeyLine keys[] = {{"< >rint the graph   < >ext cross-section   < >revious cross-section",
                           " P                   N                      V"},
                          {"< >uit the graph and go back to the menu", " Q"},
                          {"< >elp on the keys of the graph", " H"}};
  DrawKeyLines({}, keys);  // Rows 22, 23 and 23, across the lines above.
  const std::vector<std::string> rows = TextRows();
  EXPECT_THAT(
      std::vector(rows.begin() + 18, rows.end()),
      ElementsAreArray(
          {std::string(10, ' ') + "14" + std::string(10, ' ') + "217" + std::string(11, ' ') +
               "421" + std::string(9, ' ') + "624" + std::string(10, ' ') + "828" +
               std::string(7, ' ') + "1031",
           std::string(36, ' ') + "DISCHARGE",
           std::string(30, ' ') + "CAL.3" + std::string(5, ' ') + "Log/log",
           std::string("<P>rint.the.graph...<N>ext.cross-section...<V>revious.cross-section"),
           std::string("<Q>uit.the.graph.and.go.back.to.the.menu"),
           std::string("<H>elp.on.the.keys.of.the.graph")}));
}

TEST_F(PreviewText, NumbersSetApartOnARowKeepABlankBetween) {
  DrawText("144.2", {328, 206}, {font::kSmall});  // Columns 41 to 45.
  DrawText("209.3", {371, 206}, {font::kSmall});  // 3 pixels on: from column 46.
  DrawText("339.6", {557, 206}, {font::kSmall});  // Columns 70 to 74.
  DrawText("12345", {600, 206}, {font::kSmall});  // 3 pixels on: columns 75 to 79.
  DrawText("CAL", {96, 306}, {font::kSmall, 14});
  DrawText("REG", {120, 306}, {font::kSmall, 10});
  const std::vector<std::string> rows = TextRows();
  EXPECT_EQ(rows[10], std::string(41, ' ') + "144.2 209.3" + std::string(17, ' ') + "339.6 12345");
  EXPECT_EQ(rows[15], std::string(12, ' ') + "CALREG");
}

TEST_F(PreviewText, WhatLaterDrawingHidesIsNotShown) {
  DrawText("gone", {80, 100}, {font::kSmall});
  FillBox({80, 100, 111, 107}, ink::kDark);
  DrawText("old", {80, 200}, {font::kSmall});
  DrawText("new", {80, 200}, {font::kSmall, ink::kWhite});
  DrawText("erased", {80, 300}, {font::kSmall, ink::kGray});
  DrawText("erased", {80, 300}, {font::kSmall, ink::kBlack});
  const std::vector<std::string> rows = TextRows();
  EXPECT_EQ(rows[5], "");
  EXPECT_EQ(rows[10], std::string(10, ' ') + "new");
  EXPECT_EQ(rows[15], "");
}

// A text leaves no dots beside its characters: its pixels take the colour around them.
TEST_F(PreviewText, TheDotsUnderATextAreTakenOut) {
  FillBox(kWholePicture, ink::kDark);
  DrawText("Q = 12.5", {100, 100}, {font::kMedium, ink::kWhite});
  const Image plain = WithoutTexts(RenderDisplay(TheDisplay()), TheDisplay().Texts);
  EXPECT_TRUE(std::ranges::all_of(plain.Pixels, [](std::uint8_t pixel) { return pixel == 8; }));
}

// Texts of random words at random places, some of them hidden again by a box or drawn over by
// another: every text that is still drawn stands whole on its own row, from the cell of its left
// edge; nothing else is shown.
TEST_F(PreviewText, EveryTextStillDrawnReadsWholeAndNothingElseIs) {
  std::mt19937 random(11);
  const auto below = [&random](int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
  };
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    SetScreenMode(ScreenMode::kVgaColor);
    // One text on each of some rows, far enough apart not to meet, in the middle of the row.
    std::vector<std::string> expected(kRows);
    for (int row = 0; row < kRows; row += 2 + below(3)) {
      std::string word;
      for (int length = 1 + below(12); length > 0; --length) {
        word += "ABCXYZabcxyz0123456789.-()"[below(26)];
      }
      const int column = below(kColumns - Count(word));
      const int color = 1 + below(15);
      const Pixel at{8 * column + below(4) - 1, 20 * row + 6};
      for (int line = below(3); line > 0; --line) {
        DrawLine({0, at.Y + below(8)}, {639, at.Y + below(8)}, {color == 9 ? 10 : 9});
      }
      DrawText(word, at, {font::kSmall, color});
      switch (below(4)) {
        case 0:  // Hidden by a box.
          FillBox(TextBounds(word, at, {}), 0);
          break;
        case 1:  // Replaced by another text at its place.
          word = std::string(Count(word), 'W');
          DrawText(word, at, {font::kSmall, color});
          [[fallthrough]];
        default:
          expected[row] = std::string(column, ' ') + word;
      }
    }
    EXPECT_THAT(TextRows(), ElementsAreArray(expected));
  }
}

}  // namespace
}  // namespace vardune
