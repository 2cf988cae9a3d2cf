/*
 * Runs the whole drello program on a scratch drive with scripted keys and checks its screens and
 * the files it leaves. The fixture writes A.YLK and B.YLK, tests add or replace files through Put,
 * and Run plays one session. The drive outlasts a session, so later runs in the same test find
 * what earlier ones wrote.
 */
#include <gmock/gmock.h>

#include "flowseries/lib/setup_file.h"
#include "steady_river.h"
#include "support/program_run.h"

namespace vardune::graphs {
namespace {

using testing::HasSubstr;

// Accepts a list of A and B. The line break at the end lets a further script line be appended
// directly.
const std::string kLoadBoth = "key Alt-F M Enter Enter Down Enter Esc Y\n";

class Drello : public testing::Test {
 protected:
  Drello() {
    Put("A.YLK", SteadyRiver({10, 20}));
    Put("B.YLK", SteadyRiver({20, 30}));
  }

  void Put(const std::string& name, const flowseries::SeriesSetup& setup) {
    drive_.Write(name, *EncodeSetup(setup));
  }

  ProgramRun Run(const std::string& script, Environment variables = {}) {
    return RunProgram(drive_, "drello", script, std::move(variables));
  }

  ScratchDrive drive_;
};

TEST_F(Drello, TheListIsKeptUnlessANewOneIsAcceptedOrItIsCleared) {
  // The second list is down to one file when N turns it down, so kept.txt, taken before Alt-C
  // clears the list, must still show both.
  const ProgramRun run = Run(kLoadBoth + R"(
      key Alt-F M Enter Enter
      expect List Full
      key x Tab Ctrl-Enter
      expect Time Series (.YLK) filename: C:\A.YLK
      key x Enter Esc
      expect Accept 1 Overlay files
      key Esc Esc N
      screen kept.txt
      key Alt-F M Enter Alt-C Y Esc Alt-G F
      expect You must make list of files to load first.)");
  ASSERT_TRUE(run.IsWaiting());
  EXPECT_THAT(RowOf(run.Screens.at("kept.txt"), 4), HasSubstr("A.YLK"));
  EXPECT_THAT(RowOf(run.Screens.at("kept.txt"), 9), HasSubstr("B.YLK"));
}

TEST_F(Drello, FiveFilesFitThePanelAndASixthIsRefused) {
  for (const char* name : {"C.YLK", "D.YLK", "E.YLK", "F.YLK"}) Put(name, SteadyRiver({5, 45}));
  const ProgramRun run = Run(R"(
      key Alt-F M Enter Enter Enter Enter Enter End Enter Enter
      expect Maximum number of Overlay files reached (5).
      key x Esc Y)");
  ASSERT_TRUE(run.IsWaiting());
  // Two files stand five rows apart, at rows 4 and 9. At that distance a fifth would start at row
  // 24, so five files have to be set closer.
  EXPECT_THAT(RowOf(run.LastScreen, 20), HasSubstr("F.YLK"));
  EXPECT_THAT(RowOf(run.LastScreen, 23), HasSubstr("MAXIMUM:      45.00"));
}

TEST_F(Drello, ADamagedFileIsLeftOutAndAnUnprocessedOneStays) {
  drive_.Write("A.YLK", drive_.Read("A.YLK").substr(0, 9000));
  Put("B.YLK", flowseries::ExampleSeries());
  const ProgramRun run = Run(kLoadBoth + R"(
      expect FILE LOADING ERROR! C:\A.YLK
      key x
      expect WARNING: C:\B.YLK has not been processed
      key x)");
  ASSERT_TRUE(run.IsWaiting());
  // With A left out, B takes the first place in the panel, at row 4.
  EXPECT_THAT(RowOf(run.LastScreen, 4), HasSubstr("B.YLK"));
}

TEST_F(Drello, FilesStayWithTheDirectoryInWhichTheyWereChosen) {
  std::filesystem::create_directories(drive_.Root() / "DRY/NONE");
  Put("DRY/A.YLK", SteadyRiver({7}));
  const ProgramRun run = Run(R"(
      key Alt-F M End
      type DRY
      key Enter Enter Esc Y Alt-F M End
      type NONE
      key Enter
      expect NO FILES matching C:\DRY\NONE\*.YLK
      key x Esc
      expect Data file Path: C:\DRY\
      key Alt-S D End Backspace Backspace Backspace Backspace Enter x Alt-F M Enter
      expect PATH/MASK: C:\*.YLK
      key Esc Y
      expect MINIMUM:       7.00)");
  EXPECT_TRUE(run.IsWaiting());
}

TEST_F(Drello, WritesItsReportsShowsItsHelpAndQuits) {
  drive_.Write("!TS!.ACT", "");
  drive_.Write("!VARD!.ACT", "");
  EXPECT_TRUE(Run(kLoadBoth + R"(
      key Alt-R D Esc Esc Alt-R S Esc Esc F1 Enter
      expect OVERLAY OF FLOW AND HABITAT DURATIONS
      key Esc Alt-X Q)")
                  .HasEnded());
  EXPECT_THAT(drive_.Read("FILE-RPT.TXT"), HasSubstr("Release Flow Matrix:"));
  EXPECT_THAT(drive_.Read("TS-SUMRY.TXT"), HasSubstr("Average Weighted Usable Area Matrix:"));
  // Both files were there before the run, and both must be gone once the program has quit.
  EXPECT_FALSE(drive_.Has("!TS!.ACT") || drive_.Has("!VARD!.ACT"));
}

TEST_F(Drello, EveryKeyOfEveryGraphWorksOnEveryDisplayAndChangesNoFile) {
  const std::string files = drive_.Read("A.YLK") + drive_.Read("B.YLK");
  std::string script = kLoadBoth + "key Alt-O Enter Ctrl-Del Esc\n";
  for (const std::string graph : {"F", "H", "A", "S"}) {
    script += "key Alt-G " + graph + " S Y R X N L PgDn PgDn S S A H x P D Q\n expect Curve Set:\n";
  }
  for (const char* adapter : {"4", "5", "6", "7"}) {
    EXPECT_TRUE(Run(script, {{"VARDUNE_ADAPTER", adapter}}).IsWaiting()) << adapter;
  }
  // The script prints once in each of four graphs and runs on four displays with the same drive,
  // so the numbering reaches 4 x 4 = 16.
  EXPECT_TRUE(drive_.Has("PRINTER/0016.PNG"));
  EXPECT_EQ(drive_.Read("A.YLK") + drive_.Read("B.YLK"), files);
}

}  // namespace
}  // namespace vardune::graphs
