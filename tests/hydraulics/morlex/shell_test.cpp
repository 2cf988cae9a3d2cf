/*
 * Scripted keys drive the whole menu program, and the tests check what it leaves behind: text on
 * the screen, the saved study and the files on `drive`. A script presses its keys in order and
 * names text that has to appear on the way, so a message must be closed before the next entry can
 * be reached. RunProgram starts from whatever lies on the drive, which lets one run take up where
 * another stopped.
 */
#include "hydraulics/morlex/fixture.h"

namespace vardune::hydraulics {
namespace {

using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

TEST_F(MorlexTest, FromASurveyToLevelsAtTheDefaultFlows) {
  ASSERT_TRUE(WriteStudy("C:\\RIVER.VDK", TrapezoidStudy()));
  ASSERT_TRUE(RunProgram(drive, "morlex", R"(
      key Alt-F L Enter Enter
      expect C:\RIVER.VDK
      key Alt-E C
      expect Number of QARD Flows = 5
      key Esc Y Enter
      key Alt-E S
      type 99.5
      key Enter Left
      type 99
      key Enter Esc Y
      expect have been reset
      key Enter Alt-W S
      key Alt-S 5
      expect That Method is not available
      key Enter 2 Esc Y
      key Alt-X Q)")
                  .HasEnded());
  EXPECT_EQ(Saved().Header.CalibrationFlows, (FlowValues{10, 25, 100, 400, 1000}));
  // The levels lie on 98 + sqrt(flow / 25): flow 25 gives 99, 400 gives 102, and 10 gives 98.632,
  // which the tolerance of 0.005 lets pass as 98.63.
  EXPECT_THAT(Saved().Sections[0].DirectWsls,
              Pointwise(FloatNear(0.005f), FlowValues{98.63f, 99, 100, 102, 104.32f}));
  EXPECT_EQ(drive.Read("RIVER.YPD").size(), 140u);
}

TEST_F(MorlexTest, EveryEntryCopesWithAnEmptyStudy) {
  study = {};
  // All entries go into one script and one run, so each has to show its message, close on Enter
  // and leave the menu ready for the next Alt key.
  std::string script;
  for (const char* keys : {"Alt-E S", "Alt-E W", "Alt-V C P", "Alt-V C R"}) {
    script += std::string("key ") + keys + "\nexpect no cross-sections\nkey Enter\n";
  }
  for (const char* keys : {"Alt-W S", "Alt-W W", "Alt-W V", "Alt-V V", "Alt-V D", "Alt-R E"}) {
    script += std::string("key ") + keys + "\nexpect no flows to model\nkey Enter\n";
  }
  EXPECT_TRUE(Run(script + R"(
      key Alt-W C L
      expect NO cross-sections with 2 or more
      key Enter Alt-P R
      expect Set Calibration Flows in Edit Menu first.
      key Enter Alt-E C
      expect Unable to set any default)")
                  .IsWaiting());
}

TEST_F(MorlexTest, TheBarStopsAtExitAndFirstLettersChoose) {
  EXPECT_TRUE(Run(R"(
      key Alt-X Esc Right
      expect Quit to DOS
      key Esc Alt-W R
      expect You may erase ALL WSLs)")
                  .IsWaiting());
}

TEST_F(MorlexTest, ThePlotProgramReturnsToTheEntryThatStartedIt) {
  ASSERT_TRUE(Run("key Alt-P V").IsWaiting());
  // Kept for comparison, because the second run has to write the same file again after a single
  // Enter.
  const std::string handoff = drive.Read("!VARD!.ACT");
  EXPECT_THAT(handoff, testing::ContainsRegex("4 *, *5 *, *0"));

  // Enter chooses the same entry again.
  ASSERT_TRUE(RunProgram(drive, "morlex", "expect VAFs vs. Flows\nkey Enter").IsWaiting());
  EXPECT_EQ(drive.Read("!VARD!.ACT"), handoff);
}

TEST_F(MorlexTest, AStudyThatHasGoneStillOpensTheMenu) {
  HandOver(drive, "GONE", "2,1,3");
  EXPECT_TRUE(RunProgram(drive, "morlex", R"(
      expect Cannot find C:\GONE.VDK
      key Enter
      expect Step-backwater (WSP))")
                  .IsWaiting());
}

TEST_F(MorlexTest, BackwaterWarningsCanCancel) {
  study.Sections[1].Szf = 97;
  ASSERT_TRUE(Run(R"(
      key Alt-W C S
      expect cross-section # 2
      expect Distance for cross-section
      key Esc
      expect Free memory)")
                  .IsWaiting());
  // A plot entry leaves this file for the program it starts, so its absence shows that Esc at the
  // second warning started nothing.
  EXPECT_FALSE(drive.Has("!VARD!.ACT"));
}

TEST_F(MorlexTest, SaveToNewTakesTheNameOnlyOnSuccess) {
  app.Table.Backwater[0][0] = 99;
  // The three old files hold different texts, so that a refused save shows as unchanged text and
  // an accepted one as a replaced or removed file.
  drive.Write("OTHER.VDK", "another study");
  drive.Write("OTHER.YPD", "its levels");
  drive.Write("OTHER.KWZ", "its readings");
  const std::string rename = "key Alt-F S Enter Ctrl-Del\ntype OTHER\nkey Enter\n";
  EXPECT_THAT(Run(rename + "key N Esc Esc").LastScreen, HasSubstr("C:\\RIVER.VDK"));
  EXPECT_EQ(drive.Read("OTHER.YPD"), "its levels");

  EXPECT_THAT(Run(rename + "key Y").LastScreen, HasSubstr("C:\\OTHER.VDK"));
  EXPECT_EQ(drive.Read("OTHER.YPD"), drive.Read("RIVER.YPD"));
  // Readings of the overwritten study must not stay behind under the name that now belongs to the
  // new one.
  EXPECT_FALSE(drive.Has("OTHER.KWZ"));
}

TEST_F(MorlexTest, EveryHelpEntryHasItsTopic) {
  const std::pair<const char*, const char*> topics[] = {
      {"G", "MORLEX - HYDRAULIC"}, {"M F", "THE FILE MENU"},      {"M E", "THE EDIT MENU"},
      {"M W", "THE WSLs MENU"},    {"M V", "THE VELs MENU"},      {"M P", "THE PLOT MENU"},
      {"M R", "THE REPORT MENU"},  {"P", "THE ORDER OF THE WORK"}};
  for (const auto& [keys, heading] : topics) {
    EXPECT_THAT(Run(std::string("key Alt-H ") + keys).LastScreen, HasSubstr(heading));
  }
}

}  // namespace
}  // namespace vardune::hydraulics
