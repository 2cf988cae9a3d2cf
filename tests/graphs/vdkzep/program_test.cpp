/*
 * Plays keys to the list and graph program and checks its messages, the files it writes and the
 * pictures it draws. Most tests run the whole program through Run on a scratch drive that already
 * holds two result files and a list of them. Others call one screen directly with a scripted user,
 * where the test needs the program's own data or its pixels afterwards.
 */
#include <gmock/gmock.h>

#include "graphs/vdkzep/comparison_graph.h"
#include "graphs/vdkzep/list_worksheet.h"
#include "platform/disk/files.h"
#include "support/pictures.h"
#include "support/program_run.h"
#include "support/scripted_user.h"
#include "toolkit/text/run_time_error.h"
#include "two_runs.h"

namespace vardune::graphs::vdkzep {
namespace {

using testing::HasSubstr;

// The last Enter takes the list file that the menu offers first. A test that wants another one
// types its first letter before that Enter.
const std::string kLoadList = "key Alt-F L Enter Enter Enter\n";

class Vdkzep : public testing::Test {
 protected:
  Vdkzep() {
    WriteTwoRuns(drive_);
    // B stands before A here, the reverse of the sorted order.
    drive_.Write("BOTH.LST", "C:\\B.ZEP\r\nC:\\A.ZEP\r\n");
  }

  // Each run works on the same drive, so a second run in a test finds the files that the first one
  // left or that the test has rewritten in between.
  ProgramRun Run(const std::string& script, Environment variables = {}) {
    return RunProgram(drive_, "vdkzep", script, std::move(variables));
  }

  ScratchDrive drive_;
};

TEST_F(Vdkzep, BuildsEditsAndSavesAList) {
  // A.ZEP is added twice, so the sorted list is A, A, B. From file 3 one step up reaches the
  // second A, and deleting it leaves one of each. The typed name mine is completed to MINE.LST in
  // the data folder.
  ASSERT_TRUE(Run(R"(
      key Alt-D W
      expect You must open or create
      key x Alt-F B
      expect Your file list is empty
      key Alt-D
      expect You must first position cursor
      key x Alt-A F1
      expect Enter a valid DOS path name
      key x Enter B Enter Alt-A Enter Enter Alt-A Enter Enter Alt-I
      expect Flows/GrossAreas: 10.0/1000.0  20.0/2000.0
      key x Down Down Down
      expect ZEP File 3 of 3
      key Up Alt-D
      expect DELETE C:\A.ZEP
      key Y Esc Y Enter Esc
      expect ZEP File 2 of 2
      key Esc Y Enter
      type mine
      key Enter
      expect ListFile name: C:\MINE.LST
      expect Number of Curve-Sets:  2)")
                  .IsWaiting());
  EXPECT_EQ(drive_.Read("MINE.LST"), "C:\\A.ZEP\r\nC:\\B.ZEP\r\n");
}

TEST_F(Vdkzep, AFailedSaveKeepsTheListAndItsName) {
  // The list has to be loaded before the fault hook is set, because from then on each disk step
  // that asks the hook gets a full disk.
  Comparison app{.List = LoadZepFiles({"C:\\A.ZEP"}).List, .ZepPath = "C:\\"};
  SetDiskFaultHook([](DiskStep, std::string_view) { return ErrorCode::kDiskFull; });
  const ScriptedUser user("key Esc Y Enter X Enter");
  EXPECT_THROW(BuildZepList(app), RunTimeError);
  // The name X must not be taken over before the file is written, or the screen would show a list
  // file that does not exist.
  EXPECT_EQ(app.List.Files.size(), 1U);
  EXPECT_EQ(app.ZepListFileName, "");
}

TEST_F(Vdkzep, NamesWhatItCannotLoad) {
  drive_.Write("B.ZEP", "short");
  // One name is absent, one is too short to be a result file and one is good, so two messages come
  // up, the absent file first, and one file is loaded. The prose file afterwards empties even that
  // list.
  drive_.Write("BOTH.LST", "C:\\GONE.ZEP,C:\\B.ZEP,C:\\A.ZEP");
  drive_.Write("PROSE.LST", "Dear colleague");
  EXPECT_TRUE(Run(kLoadList + R"(
      expect C:\GONE.ZEP not found!
      key x
      expect C:\B.ZEP cannot be read
      key x
      expect Number of loaded ZEP files:  1
      key Alt-F L Enter Enter P Enter
      expect Your ZEP list has been reset
      key x
      expect ListFile name: none
      expect Number of loaded ZEP files:  0)")
                  .IsWaiting());
}

TEST_F(Vdkzep, WritesItsReportsShowsItsHelpAndQuits) {
  // The hand-off file is put there beforehand, so that its absence at the end shows that quitting
  // removed it.
  drive_.Write("!HABACT!.ACT", "");
  EXPECT_TRUE(Run(kLoadList + R"(
      key Alt-D Z Esc Esc Alt-D C Esc Esc Alt-D W Esc 2 Esc F1 Enter
      expect COMPARE WEIGHTED USABLE AREAS
      key Esc Alt-X Q)")
                  .HasEnded());
  EXPECT_THAT(drive_.Read("!ZEP-RPT.TXT"),
              HasSubstr("ZEP Information for List File: C:\\BOTH.LST"));
  EXPECT_THAT(drive_.Read("!CV-RPT.TXT"), HasSubstr("YES, Set # 2"));
  EXPECT_THAT(drive_.Read("!WUA-RPT.TXT"), HasSubstr(">>>>> FLOW: 30"));
  EXPECT_TRUE(drive_.Has("PRINTER"));
  EXPECT_FALSE(drive_.Has("!HABACT!.ACT"));
}

TEST_F(Vdkzep, TheGraphShowsTheChosenSetOfTheFilesThatHoldIt) {
  Ui ui{.Owner = Program::kVdkzep, .GraphicsScreenMode = ScreenMode::kVgaColor};
  const ZepList list = LoadZepFiles({"C:\\A.ZEP", "C:\\B.ZEP"}).List;
  // Opens a new graph for each call and returns the last picture the user saw, so no choice of
  // curve set carries over from one call to the next.
  const auto show = [&](const std::string& keys) {
    const ScriptedUser user("key L L " + keys + " Q");
    GraphWuaComparison(ui, list);
    return user.Seen().back();
  };
  const Display first = show("A");
  EXPECT_TRUE(PictureHolds("Trout adult summer", first));
  EXPECT_TRUE(PictureHolds("Upper reach", first) && PictureHolds("Lower reach", first));
  // The second curve set is held by the lower run alone, so the upper run's title must go.
  const Display second = show("C Down Enter");
  EXPECT_TRUE(PictureHolds("Lower reach", second));
  EXPECT_FALSE(PictureHolds("Upper reach", second));
  // With two sets, two steps back end on the first one. Leaving the choice with Esc must also keep
  // the set that was shown.
  EXPECT_TRUE(show("PgUp PgUp").Pixels == first.Pixels);
  EXPECT_TRUE(show("A C Down Esc").Pixels == first.Pixels);
}

// The label is what differs between the picture with labels and the one without.
TEST_F(Vdkzep, ACurveLabelStandsClearAboveTheCurvesFirstPoint) {
  Ui ui{.Owner = Program::kVdkzep, .GraphicsScreenMode = ScreenMode::kVgaColor};
  const ScriptedUser user("key L L L Q");
  GraphWuaComparison(ui, LoadZepFiles({"C:\\A.ZEP"}).List);
  const Display& labelled = user.Seen().at(0);
  const Display& bare = user.Seen().at(3);
  // The box starts inside out, so the first differing pixel sets all four edges. If no pixel
  // differs, Top stays at 480 and the check on it fails.
  PixelBox label{kPictureWidth, 480, -1, -1};
  for (int index = 0; index < static_cast<int>(bare.Pixels.size()); ++index) {
    if (labelled.Pixels[index] == bare.Pixels[index]) continue;
    const int x = index % kPictureWidth;
    const int y = index / kPictureWidth;
    label = {std::min(label.Left, x), std::min(label.Top, y), std::max(label.Right, x),
             std::max(label.Bottom, y)};
  }
  // The first point, a WUA of 250 at 10 in a window of 212.5 to 1037.5 over rows 394 up to 60,
  // lies on row 379; the label's top is 28 rows above it (its black outline does not show here).
  EXPECT_NEAR(label.Top, 379 - 28, 2);
  // Row 379 follows from the window: 250 lies 37.5 above its lower end, out of 825, which is 15.2
  // of the 334 rows up from row 394. The label must end more than 10 rows above the point.
  EXPECT_LT(label.Bottom, 379 - 10);
}

TEST_F(Vdkzep, EveryGraphKeyWorksOnEveryDisplayEvenForAnEmptyRun) {
  const std::string script = kLoadList + "key Alt-D G G T S S S L PgDn A C Enter H x P D Q\n" +
                             "expect ZEP LIST FILE SUMMARY";
  for (const char* adapter : {"4", "5", "6", "7"}) {
    EXPECT_TRUE(Run(script, {{"VARDUNE_ADAPTER", adapter}}).IsWaiting()) << adapter;
  }
  // This adapter gets a message instead of a graph.
  EXPECT_TRUE(
      Run(kLoadList + "key Alt-D G\n expect You must have a color EGA", {{"VARDUNE_ADAPTER", "3"}})
          .IsWaiting());
  // The run without flows or curve sets overwrites A.ZEP, so it has to come after the runs that
  // need the full files. The same keys must work although there is nothing to draw.
  drive_.Write("A.ZEP", *habitat::EncodeWuaResults({}));
  drive_.Write("BOTH.LST", "C:\\A.ZEP");
  EXPECT_TRUE(Run(script).IsWaiting());
}

}  // namespace
}  // namespace vardune::graphs::vdkzep
