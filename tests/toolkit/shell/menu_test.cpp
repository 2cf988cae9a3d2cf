/*
 * Drives the menus with scripted keys and compares what they choose. An entry made by Entry
 * appends its text to chosen_ when it is run, and Choices empties that string before a run and
 * returns it after, so "Clear;Clear;" tells both the choices and their order. The menu loop does
 * not return by itself here: it is left by the exception thrown when the script has no more keys.
 */
#include <gmock/gmock.h>

#include "support/scripted_user.h"
#include "toolkit/shell/menu_bar.h"
#include "toolkit/shell/pull_down.h"

namespace vardune {
namespace {

class MenuTest : public testing::Test {
 protected:
  // The hot letter is an index into the text from 0: 3 in "to Disk" is the D that the key d finds.
  // The action captures this, so an entry must not outlive the fixture.
  MenuEntry Entry(const std::string& text, int hot_letter = 0) {
    return {text, [this, text] { chosen_ += text + ";"; }, hot_letter};
  }

  // What the keys choose, in order.
  std::string Choices(const std::string& keys, std::optional<MenuPosition> resume = {}) {
    chosen_.clear();
    ScriptedUser user("key " + keys);
    EXPECT_THROW(MenuLoop(ui_, bar_, resume), ScriptRanOut);
    // The loop has to empty the position it was given, so that it is used for one opening only.
    EXPECT_FALSE(resume);
    return chosen_;
  }

  Ui ui_;
  std::string chosen_;
  MenuBar bar_ = {
      .Title = "TEST",
      .Menus = {{"File  ", {Entry("Load"), kSeparator, Entry("Clear"), Entry("to Disk", 3)}},
                {"Plot  ", {Entry("Table"), SubMenu("Graph", {Entry("Long"), Entry("Wide")})}},
                {"Help  ", {Entry("General")}},
                {"eXit  ", {Entry("Quit")}}},
      .DrawPanel = [] {}};
};

TEST_F(MenuTest, KeysLeadToTheirEntries) {
  const std::pair<const char*, const char*> cases[] = {
      {"Enter Down Enter", "Clear;"},  // past the separator
      {"Esc Up Enter", "to Disk;"},    // round the top
      {"Alt-F Left Enter", "Quit;"},
      {"Alt-F d F1 g", "to Disk;General;"},  // a hot letter swallows no key
      {"Alt-F z Enter", "Load;"},
      {"Alt-P g w", "Wide;"},
      {"Alt-P g Esc Up Enter", "Table;"},
      {"Alt-P g Right Enter", "General;"},
      {"Alt-F c Enter Enter", "Clear;Clear;"},  // the same menu opens where it was used
      {"Alt-F c Alt-X Esc Alt-F Enter", "Clear;Load;"},
      {"q Space Right Enter", "Table;"},  // the hint box takes one key
  };
  for (const auto& [keys, expected] : cases) EXPECT_EQ(Choices(keys), expected) << keys;
}

// Menus count from 0 but entries from 1: {1, 2, 2} is Plot, Graph, Wide. In {0, 2, 9} entry 2 is
// the separator, which cannot be chosen, so File opens on its first entry; a menu 77 falls back to
// the first menu.
TEST_F(MenuTest, ResumesOnceAndSurvivesAPositionThatDoesNotExist) {
  EXPECT_EQ(Choices("Enter Enter", MenuPosition{1, 2, 2}), "Wide;");
  EXPECT_EQ(Choices("Enter", MenuPosition{0, 2, 9}), "Load;");
  EXPECT_EQ(Choices("Enter", MenuPosition{77, 77, 77}), "Load;");
}

TEST_F(MenuTest, ArrowsOnTheBarFollowTheProgramsRule) {
  const std::string right_from_help = "F1 Esc Right Enter";
  EXPECT_EQ(Choices(right_from_help), "Quit;");
  // Each assignment replaces the whole rule, so RightStopsAtHelp is back at its default when
  // ArrowsWrap is tried.
  bar_.Keys = {.RightStopsAtHelp = true};
  EXPECT_EQ(Choices(right_from_help), "General;");
  bar_.Keys = {.ArrowsWrap = true};
  EXPECT_EQ(Choices("Left Enter"), "Quit;");
}

TEST_F(MenuTest, AMenuAtTheRightEdgeIsMovedOntoTheScreen) {
  bar_.Menus.back().Entries = {Entry(std::string(60, 'W'))};
  ScriptedUser user("key Esc");
  MenuPosition position{3};
  EXPECT_EQ(RunPullDownMenu(ui_, bar_, position), nullptr);
  // The box is 64 columns wide, 60 letters with a blank and a border on either side, and has to
  // end at the right edge with both borders whole. After Esc nothing of it may stay on the screen.
  EXPECT_THAT(ScreenRow(5, user.Seen().back()),
              testing::EndsWith("\xB3 " + std::string(60, 'W') + " \xB3"));
  EXPECT_FALSE(ScreenHolds("WWW"));
}

}  // namespace
}  // namespace vardune
