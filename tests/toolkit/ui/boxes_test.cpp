/*
 * Checks the wrapping of text and the boxes that show it: messages, questions and help. A
 * ScriptedUser supplies the keys and keeps a copy of the display at each wait, so a test can look
 * at a box after the call has returned and the box has gone. The script must therefore be set up
 * before the box is called. Rows and columns count from 1 in ScreenRow and ColorAt, but substr
 * counts from 0.
 */
#include "toolkit/ui/boxes.h"

#include <gmock/gmock.h>

#include "support/scripted_user.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/texts.h"
#include "toolkit/text/wrap.h"
#include "toolkit/ui/help_boxes.h"
#include "toolkit/ui/screen.h"

namespace vardune {
namespace {

using testing::ElementsAre;

TEST(WrapText, CutsAtBlanksBreaksAndInsideOverlongWords) {
  EXPECT_THAT(WrapText("one two three", 7, 9), ElementsAre("one two", "three"));
  EXPECT_THAT(WrapText("on\xFE\xFEto\xFE", 20, 9), ElementsAre("on", "", "to"));
  // The leading blank is kept and counts toward the width, so the first piece holds only four
  // letters of the long word.
  EXPECT_THAT(WrapText(" longword it", 5, 9), ElementsAre(" long", "word", "it"));
  // The last argument is the most lines returned; "c" would be a third and is dropped.
  EXPECT_THAT(WrapText("a b c", 1, 2), ElementsAre("a", "b"));
  // A line that fills the width and ends in a blank before a break ends at that break.
  EXPECT_THAT(WrapText("one two \xFEthree", 7, 9), ElementsAre("one two", "three"));
  EXPECT_THAT(WrapText("one two \xFE\xFEthree", 7, 9), ElementsAre("one two", "", "three"));
}

TEST(MessageBox, IsCentredWithAShadowAndPutsTheScreenBack) {
  ScriptedUser user("key F2");
  // 2000 dots fill the 25 rows of 80, so whatever the box covers or fails to put back shows up.
  FastPrint(Repeat('.', 2000), 1, 1, 7);
  const Display before = TheDisplay();
  EXPECT_EQ(MessageBox("Hello", 23, 10, {0, 0}), key::kF2);
  const Display& shown = user.Seen().front();
  // The text appears in row 19 although row 23 was passed. The substring starts at column 32, so
  // the borders stand in columns 33 and 46: the width of 10 plus a blank and a border on either
  // side.
  EXPECT_EQ(ScreenRow(19, shown).substr(31, 17), ".\xB3 Hello      \xB3..");
  EXPECT_EQ(ColorAt(18, 33, shown), 127);
  EXPECT_EQ(ColorAt(21, 48, shown), 8);
  // The shadow is set in from the left edge of the box, so the cell below column 34 keeps its
  // colour.
  EXPECT_EQ(ColorAt(21, 34, shown), 7);
  EXPECT_EQ(TheDisplay().Cells, before.Cells);
  EXPECT_EQ(MessageBox("ab", 5, 10), key::kNone);
}

// Forty lines at row 8 leave room for 16: two pages of 15 and a hint each, then the last ten. The
// key that closes the last page is the box's; the answer to a question is given on its last page.
TEST(MessageBox, PagesATextTooLongForTheScreenSoThatEveryLineIsSeen) {
  std::string text;
  for (int line = 1; line <= 40; ++line) {
    if (line > 1) text += kLineBreak;
    text += "line " + std::to_string(line);
  }
  ScriptedUser user("key Space Space F2");
  EXPECT_EQ(MessageBox(text, 8, 20), key::kF2);
  ASSERT_EQ(user.Seen().size(), 3U);
  const auto row_of = [&user](int page, int row) { return ScreenRow(row, user.Seen()[page]); };
  EXPECT_THAT(row_of(0, 9), testing::HasSubstr("line 1 "));
  EXPECT_THAT(row_of(0, 23), testing::HasSubstr("line 15 "));
  EXPECT_THAT(row_of(0, 24), testing::HasSubstr("Hit key for more..."));
  EXPECT_THAT(row_of(1, 9), testing::HasSubstr("line 16 "));
  EXPECT_THAT(row_of(1, 23), testing::HasSubstr("line 30 "));
  EXPECT_THAT(row_of(2, 9), testing::HasSubstr("line 31 "));
  EXPECT_THAT(row_of(2, 18), testing::HasSubstr("line 40 "));
  // The last page is shorter than the one before, whose lines must not remain below it.
  EXPECT_THAT(row_of(2, 19), testing::Not(testing::HasSubstr("line")));

  // The two Spaces only turn pages, and x is no answer, so the box goes on waiting until Y.
  ScriptedUser asked("key Space Space x Y");
  EXPECT_EQ(YesNoBox(text, 8, 20), Answer::kYes);
}

TEST(AskSaveChanges, ANoMustBeGivenTwice) {
  // After a first n the second question still takes any answer: Y saves, another n gives kNo and
  // Esc cancels.
  const std::pair<const char*, Answer> cases[] = {{"key F1 x y", Answer::kYes},
                                                  {"key n Y", Answer::kYes},
                                                  {"key N n", Answer::kNo},
                                                  {"key n Esc", Answer::kCancel}};
  for (const auto& [script, answer] : cases) {
    ScriptedUser user(script);
    EXPECT_EQ(AskSaveChanges(Ui{}), answer) << script;
    EXPECT_TRUE(user.IsDone() && user.Tones().empty());
  }
  // For this owner the two presses of n sound two tones, where the default Ui sounds none.
  ScriptedUser user("expect MUST be saved\nkey n n");
  AskSaveChanges(Ui{.Owner = Program::kQuental});
  EXPECT_EQ(user.Tones().size(), 2U);
}

TEST(SetColorScheme, FallsBackToPlainWithoutColour) {
  ScriptedUser user;
  Ui ui{.GraphicsScreenMode = ScreenMode::kVgaMono};
  SetColorScheme(ui);
  EXPECT_EQ(ui.Scheme, ColorScheme::kColor);
  EXPECT_EQ(ui.Colors.TitleColor, 15);
  // Only the screen mode changes between the two calls, and the second replaces the scheme the
  // first one set.
  ui.GraphicsScreenMode = ScreenMode::kText;
  SetColorScheme(ui);
  EXPECT_EQ(ui.Scheme, ColorScheme::kPlain);
}

TEST(ShowHelpBox, AddsTheKeysHintAndFallsBack) {
  // The text itself has no hint, so what the script expects to see can come only from KeysHint.
  // Topic 5 is not in the table and gets the fallback text; in both cases the key that closes the
  // box is returned.
  constexpr HelpBox kTable[] = {{.Topic = 4, .Text = "Enter the depth.", .KeysHint = true}};
  ScriptedUser user("expect > Hit <F1> now\nkey F1\nexpect No help available.\nkey Esc");
  EXPECT_EQ(ShowHelpBox(kTable, 4), key::kF1);
  EXPECT_EQ(ShowHelpBox(kTable, 5), key::kEsc);
}

}  // namespace
}  // namespace vardune
