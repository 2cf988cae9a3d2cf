/*
 * Drives the worksheet and the number list with scripted keys and checks the stored values, the
 * screen and the way out. The worksheet holds no numbers itself: it reads and writes them through
 * callbacks onto a small table in the fixture, and a callback can refuse an entry. The number list
 * edits its own vector and hands it on through a save callback. Leaving, saving and discarding are
 * tested for both changed and unchanged data.
 */
#include "toolkit/ui/worksheet.h"

#include <gmock/gmock.h>

#include "platform/keyboard.h"
#include "support/scripted_user.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/number_list.h"

namespace vardune {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The callbacks capture the fixture and are called only while a sheet runs, so a test may replace
// rows or callbacks before that.
class WorksheetTest : public testing::Test {
 protected:
  WorksheetTest() {
    SetLockKeys({.Insert = true});
    sheet.Columns = {{.Heading = "Name  "},
                     {"    Stage ", "####.##", CellKind::kNumber, 701},
                     {"     Flow ", "####.#", CellKind::kNumber, 702}};
    sheet.RowCount = [this] { return Count(rows); };
    sheet.GetText = [](Cell cell) { return "XS" + IntToText(cell.Row + 1); };
    // Column 0 is the label and has no place in the table, so sheet column 1 is index 0.
    sheet.Get = [this](Cell cell) { return rows.at(cell.Row).at(cell.Column - 1); };
    sheet.Set = [this](Cell cell, float value) {
      // The refusal is passed back as the result, and the table keeps its old value.
      if (value < 0) return RefuseEntry(ui, " Not below zero. ", 10);
      rows.at(cell.Row).at(cell.Column - 1) = value;
      return true;
    };
  }

  // May be called more than once in a test: the sheet keeps its cursor, and the next script goes
  // on from there.
  void Run(const std::string& script) {
    user.Then(script);
    RunWorksheet(ui, sheet);
    EXPECT_TRUE(user.IsDone());
  }

  ScriptedUser user;
  Ui ui;
  Worksheet sheet;
  std::vector<std::vector<float>> rows = {{101.2345F, 20}, {99, 0}};
};

TEST_F(WorksheetTest, PassingThroughCellsChangesNothing) {
  // A save that always fails would hold a changed sheet open, so Esc gets out only if nothing
  // counts as changed.
  sheet.Save = [] { return false; };
  Run("key Enter Tab Enter Shift-Tab Up Esc");
  EXPECT_EQ(rows[0][0], 101.2345F);
  EXPECT_FALSE(sheet.Changed);
  EXPECT_THAT(ScreenRow(2), StartsWith(" Name      Stage      Flow "));
  EXPECT_THAT(ScreenRow(3), StartsWith(" XS1      101.23      20.0 "));
}

// Enter set to move down goes on at the top of the next column, and says where the grid ends, so
// that no value typed after the last row replaces the one before it.
TEST_F(WorksheetTest, EnterDownFromTheLastRowGoesOnToTheNextColumn) {
  // 1 and 2 fill the first column, 3 and 4 the second. After 4 there is no next cell, so the
  // cursor stays and 5 replaces it.
  Run("key Ctrl-Enter\n type 1\n key Enter\n type 2\n key Enter\n type 3\n key Enter\n"
      "type 4\n key Enter\n expect the next entry replaces this one\n key Space\n type 5\n"
      "key Enter\n expect Last row of the last column\n key Space Alt-Q");
  EXPECT_THAT(rows, ElementsAre(ElementsAre(1, 3), ElementsAre(2, 5)));
}

TEST_F(WorksheetTest, TypesRefusesAndCopiesInTheEnterDirection) {
  // With Enter set to move down, F10 copies from the row above: 7.5 replaces 99, and after Tab 20
  // replaces 0.
  Run("key Ctrl-Enter\n type -5\n key Enter\n expect Not below zero.\n key Space\n type 7.5\n"
      "key Enter F10 Tab F10 Alt-Q");
  EXPECT_THAT(rows, ElementsAre(ElementsAre(7.5, 20), ElementsAre(7.5, 20)));
  EXPECT_EQ(ui.EnterDirection, key::kDown);
  EXPECT_EQ(ScreenRow(24).back(), '\x19');
  EXPECT_TRUE(sheet.Changed);
}

TEST_F(WorksheetTest, StaysUntilTheChangesAreSavedOrDiscardedTwice) {
  int saves = 0;
  int discards = 0;
  sheet.Save = [&] { return ++saves > 1; };
  sheet.Discard = [&] { ++discards; };
  // The second Esc backs out of the question raised by the first. The first Y meets a failing
  // save, so the sheet stays; the next Esc and Y save and leave.
  Run("type 1\n key Enter Esc Esc Esc Y Esc Y");
  EXPECT_EQ(saves, 2);
  Run("type 2\n key Enter Esc N N");
  EXPECT_EQ(discards, 1);
  EXPECT_FALSE(sheet.Changed);
}

TEST_F(WorksheetTest, HelpLeadsOnToTheKeysAndCommandsComeFirst) {
  std::vector<int> topics;
  // Answering F1 to the field's topic leads on to the keys topic; the same answer there is not
  // followed again, hence two topics.
  ui.ShowFieldHelp = [&](int topic) { return topics.push_back(topic), key::kF1; };
  sheet.KeysHelpTopic = 700;
  sheet.Commands[key::kDown] = [&] { sheet.Done = true; };
  // An empty command swallows Esc. Enter, set to move down, then runs the command bound to Down,
  // which ends the sheet.
  sheet.Commands[key::kEsc] = {};
  Run("key Tab F1 Esc Ctrl-Enter Enter");
  EXPECT_THAT(topics, ElementsAre(702, 700));
}

TEST_F(WorksheetTest, ASheetWithoutRowsCanOnlyBeLeft) {
  rows.clear();
  sheet.Commands[key::Alt('X')] = [] { FAIL(); };
  Run("key Down 5 F10 F1 Alt-X PgDn Esc");
}

TEST_F(WorksheetTest, ScrollsSidewaysPastItsFrozenColumn) {
  sheet.Layout.FrozenColumns = 1;
  sheet.Layout.Right = 20;
  // Only one number column fits beside the frozen names. Tab brings in Flow; the second run's Tab
  // goes on to Stage of the next row and scrolls back.
  Run("key Tab Esc");
  EXPECT_THAT(ScreenRow(3), StartsWith(" XS1        20.0        "));
  Run("key Tab Esc");
  EXPECT_THAT(ScreenRow(4), StartsWith(" XS2       99.00        "));
}

TEST_F(WorksheetTest, EditsTextsAndAnswers) {
  std::string name;
  sheet.Columns[0] = {"Name  ", TextPicture(5), CellKind::kText};
  sheet.Columns[1].Kind = CellKind::kYesNo;
  sheet.SetText = [&](Cell, const std::string& text) { return name = text, true; };
  // A is inserted before XS1, and N in the yes/no column is stored as 0.
  Run("type A\n key Enter N Enter Esc");
  EXPECT_EQ(name, "AXS1");
  EXPECT_EQ(rows[0][0], 0);
}

TEST(NumberList, EditsItsEntries) {
  const struct {
    const char* Script;
    std::vector<float> Values;
    OnlyEntry Only = OnlyEntry::kKept;
    LastZero Zero = LastZero::kStays;
  } cases[] = {
      {"key PgDn Enter Enter 5 Enter 6 Enter", {30, 10, 6}},
      {"key - 1 Enter 4 Enter", {4, 10}},
      {"key Ctrl-Ins Ctrl-Ins", {0, 30, 10}},
      {"key Down Down Ctrl-Del", {30, 10}},
      {"key Ctrl-Del Ctrl-Del", {10}},
      {"key Ctrl-Del Ctrl-Del", {0}, OnlyEntry::kZeroed},
      {"key Ctrl-Del Ctrl-Del Ctrl-End Ctrl-Del", {}, OnlyEntry::kDeleted},
      {"key Down 0 Enter", {30, 0}},
      {"key Down 0 Enter", {30}, OnlyEntry::kKept, LastZero::kRemoved},
  };
  for (const auto& test : cases) {
    ScriptedUser user(std::string(test.Script) + " Esc");
    SetLockKeys({.Insert = true});
    Ui ui;
    NumberList list{{30, 10}, 3, "####.#"};
    list.OnlyEntry = test.Only;
    list.LastZero = test.Zero;
    EXPECT_EQ(EditNumberList(ui, list), key::kEsc);
    EXPECT_EQ(list.Values, test.Values) << test.Script;
  }
}

TEST(NumberList, SavesWhatACommandPutIntoItAndCanBeLeftUpward) {
  ScriptedUser user("key Alt-D\n expect 50.0 Given Flow\n key Esc Y Up");
  Ui ui;
  NumberList list{.Mask = "####.#", .UpLeavesAtTop = true};
  std::vector<float> stored;
  list.Remark = [](float flow) { return flow == 50 ? "Given Flow" : ""; };
  list.Commands[key::Alt('D')] = [&] {
    list.Values = {50, 0, 10};
    // Without this mark Esc would not ask about saving, and the Y in the script would find no
    // question.
    list.Changed = true;
  };
  // The zero is dropped and the rest sorted, so 50, 0, 10 is stored as 10, 50.
  list.Save = [&] { return stored = PositiveAscending(list.Values), true; };
  EditNumberList(ui, list);
  EXPECT_THAT(stored, ElementsAre(10, 50));
  EXPECT_EQ(EditNumberList(ui, list), key::kUp);
}

}  // namespace
}  // namespace vardune
