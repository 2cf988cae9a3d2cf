/*
 * Plays key scripts to the running program on a scratch drive, then checks the screen texts and
 * the files that it leaves. State passes through files: RunWith writes the set-up to A.YLK and a
 * hand-off that names it, while RunEmpty adds neither. Saved() reads A.YLK back, so it shows what
 * was saved and not what the program still holds in memory. Scripts choose input files by their
 * place in a list, so the names of the files written beforehand matter. Many expected numbers rest
 * on the example set-up, whose flows are 1 to 100 and whose WUA is ten times the flow.
 */
#include <filesystem>

#include "quental_fixture.h"
#include "support/sample.h"

namespace vardune::flowseries {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Quental, AStudyFromNothingToItsReport) {
  std::string flows;
  // The file fills 9 columns of 12 months, 108 cells. The last eight lines are zeros, which the
  // import leaves out of its count: 100 flows with a mean of 50.50.
  for (int flow = 1; flow <= 108; ++flow) flows += std::to_string(flow <= 100 ? flow : 0) + "\n";
  drive_.Write("FLOWS.TXT", flows);
  // The set-up has no name at its first save, so the WUA entry ends in kNameItA. The options are
  // then saved over the same file, which takes the other keys, kOverwrite.
  const ProgramRun run = RunEmpty(R"(
      key Alt-G I S Enter Enter Enter H 2 9 Enter Y
      type 1990
      key Enter Y Space
      expect COUNT = 100  MEAN = 50.50  MIN: 1  MAX: 100
      key Space Alt-W E
      type 100
      key Enter Enter
      type 1000
      key Enter 1 0 Enter Enter 1 0 0 Enter Esc Y)" +
                                  kNameItA + R"(
      key Alt-O O 5 Enter 2 0 Enter 1 0 Enter Esc Y)" +
                                  kOverwrite + R"(
      expect READY FOR FLOW/HABITAT DURATION RUN: YES
      key Alt-R P Enter Enter Y 2 Enter Enter Space
      expect FLOWS BEYOND THE WUA TABLE OF 10 TO 100 CFS:
      expect 9 months below it, down to 1 cfs.
      key Space
      expect NATURAL FLOW SUMMARY TABLE
      key Esc Esc Esc P Esc
      expect FLOW/HABITAT DURATION RUN COMPLETED
      key Alt-X Q)");
  ASSERT_TRUE(run.HasEnded());
  // The cells start at byte 13778 with 4 bytes each: 13778 + 4 x 108 = 14210. The missing months
  // therefore take up room as well.
  EXPECT_EQ(drive_.Read("A.YLK").size(), 14210U);
  // No naming dialogue follows the run in the script, so the flag got into the file without one.
  EXPECT_TRUE(Saved().ProcessedFlag);
  // Only the first year, 1990, is typed; the other names count up from it.
  EXPECT_EQ(Saved().Streamflow.ColumnNames[8], "1998");
  // The columns are percentile, natural flow and release. A diversion takes up to 20 but leaves 10
  // in the river, and one below 5 is not made. Flows 1 to 14 thus pass whole (105 in sum), 15 to
  // 30 become 10 (160), and 31 to 100 lose 20 (3185). That is 3450 over 100 months, the mean of
  // 34.50.
  EXPECT_THAT(drive_.Read("TSRESULT.TXT"), HasSubstr("    10        90.50      70.50\r\n"
                                                     "    20        80.50      60.50\r\n"
                                                     "    50        50.50      30.50\r\n"
                                                     "    80        20.50      10.00\r\n"
                                                     "    90        10.50      10.00\r\n\r\n"
                                                     "   MEAN       50.50      34.50\r\n"));
  // WUA is 10 q below the table too, so both means are ten times the mean flows, 50.5 and 34.5.
  EXPECT_THAT(drive_.Read("TSRESULT.TXT"), HasSubstr("   MEAN      505.00     345.00"));
  // The flows 1 to 9 are the nine months; 10 is the table's first flow and counts as inside it.
  EXPECT_THAT(drive_.Read("TSRESULT.TXT"),
              HasSubstr("FLOWS BEYOND THE WUA TABLE OF 10 TO 100 CFS:\r\n"
                        " 9 months below it, down to 1 cfs.\r\n"));
  EXPECT_TRUE(drive_.Has("PRINTER"));
}

// The next program opens in the data path of the loaded set-up, and takes the hand-off away.
TEST_F(Quental, TheLauncherHandsOverTheDataPath) {
  // The directory is made under the drive's root on the host; the set-up file and the program know
  // the same place as C:\DATA.
  std::filesystem::create_directory(drive_.Root() / "DATA");
  ASSERT_TRUE(WriteSetupFile("C:\\DATA\\A.YLK", ExampleSeries()));
  ASSERT_TRUE(WriteOverlayHandoff({"C:\\DATA\\A.YLK", "C:\\DATA\\"}));
  const ProgramRun run = RunEmpty(R"(
      expect C:\DATA\A.YLK
      key Alt-X V Left Left Left Left Enter
      expect TANBRIK - Field Data Entry Module
      key Alt-F L
      expect DATA PATH:  C:\DATA\)");
  ASSERT_TRUE(run.IsWaiting());
  EXPECT_FALSE(drive_.Has("!VARD!.ACT"));
}

// On the way back from DRELLO a data path too long for a file name is refused alone.
TEST_F(Quental, TheOverlayHandoffGivesItsSetupButNotADataPathTooLongForAFileName) {
  // The path has 53 characters (3 + 5 x 9 + 5), one more than the longest data path that the suite
  // takes.
  const std::string directory = "C:\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCD\\";
  ASSERT_TRUE(WriteSetupFile("C:\\A.YLK", ExampleSeries()));
  ASSERT_TRUE(WriteOverlayHandoff({"C:\\A.YLK", directory}));
  const ProgramRun run = RunEmpty("expect " + directory + R"(
      expect The data path is now C:\.
      key Space
      expect C:\A.YLK
      key Alt-X V Left Left Left Left Enter
      expect TANBRIK - Field Data Entry Module
      key Alt-F L
      expect DATA PATH:  C:\ )");
  ASSERT_TRUE(run.IsWaiting());
}

// The first run finishes and leaves its set-up and report. The second answers O at the existing
// report and is then cancelled, so even a report given up for replacement must survive byte for
// byte.
TEST_F(Quental, ACancelledRunChangesNothingOnTheDisk) {
  // The flows 1 to 100 rank into 90.5 at 10 percent and 50.5 at 50; their WUA is 10 q.
  ASSERT_TRUE(RunWith(ExampleSeries(), R"(
      key Alt-R P Enter Enter N Space
      expect 9 months below it, down to 1 cfs.
      key Space Esc Esc
      expect FLOW/HABITAT DURATION RUN COMPLETED)")
                  .IsWaiting());
  const std::string setup_file = drive_.Read("A.YLK");
  const std::string report = drive_.Read("TSRESULT.TXT");
  // This must hold before the comparison below means anything: two missing or empty reports would
  // be equal as well.
  ASSERT_THAT(report, HasSubstr("        10          90.50             905.00\r\n"
                                "        20          80.50             805.00\r\n"
                                "        50          50.50             505.00\r\n"));

  // RunWith is not used again because it would write A.YLK anew, without the results of the first
  // run. Only the hand-off is renewed, and the program loads the file as that run left it.
  ASSERT_TRUE(WriteOverlayHandoff({"C:\\A.YLK", "C:\\"}));
  const ProgramRun cancelled = RunProgram(drive_, "quental", R"(
      key Alt-R P Enter Enter O N Space
      ahead Esc
      expect Processing canceled.
      key Space
      expect FLOW/HABITAT DURATION RUN COMPLETED
      key Alt-X Q)");
  EXPECT_TRUE(cancelled.HasEnded());
  EXPECT_EQ(drive_.Read("A.YLK"), setup_file);
  EXPECT_EQ(drive_.Read("TSRESULT.TXT"), report);
}

// A flow far beyond the WUA table is named; its WUA is the gross area at the table's end. Without
// gross areas its WUA does not fit a number, and the run says so and changes nothing.
TEST_F(Quental, AFlowFarBeyondTheWuaTableIsNamed) {
  SeriesSetup setup = ExampleSeries();
  // Cell 99 held 100, the largest flow, so just one month moves above the table and the nine below
  // it stay.
  setup.Streamflow.Cells[99] = 1e37F;
  ASSERT_TRUE(RunWith(setup, R"(
      key Alt-R P Enter Enter N Space
      expect 9 months below it, down to 1 cfs.
      expect 1 month above it, up to 1E+37 cfs.
      key Space Esc Esc
      expect FLOW/HABITAT DURATION RUN COMPLETED)")
                  .IsWaiting());
  // With no gross area to stop it, the line of 10 q carries 1E+38 to 1E+39, and a float ends near
  // 3.4E+38.
  setup.Wua.GrossAreas = {};
  setup.Streamflow.Cells[99] = 1e38F;
  // The report of the first run is still on the drive, hence the additional O in this script.
  ASSERT_TRUE(RunWith(setup, R"(
      key Alt-R P Enter Enter O N Space
      expect The WUA of the flow 1E+38 cfs does not fit a number.
      key Space
      expect READY FOR FLOW/HABITAT DURATION RUN: YES)")
                  .IsWaiting());
}

// A quoted "1,230" is one flow, an empty item keeps its place (eleven cells for ten flows), and a
// matrix that keeps all its columns is not said to be reduced. Commas that may group thousands or
// separate flows refuse the file and leave the matrix as it was.
TEST_F(Quental, EveryCellOfADelimitedFileKeepsItsPlace) {
  // The items are 850, 1230, 2450, an empty one, 5, then 6 to 10, then 11. The ten flows add up to
  // 4586, a mean of 458.60. Eleven cells leave one of the 12 rows without an item, the one
  // reported at the end.
  drive_.Write("G.TXT", "850,\"1,230\",\"2,450\",,5\n6,7,8,9,10\n11\n");
  // Three digits follow each comma, so the file could hold two flows, 1230 and 2450, or four.
  drive_.Write("H.TXT", "1,230\n2,450\n");
  drive_.Write("I.TXT", "850 1230\n850 1.230,5\n");
  // A.YLK comes first in the file list, so one, two and three presses of Down reach G.TXT, H.TXT
  // and I.TXT. A new file that sorts before them would shift the choice.
  ASSERT_TRUE(RunWith(ExampleSeries(), R"(
      key Alt-G I S Enter Enter Down Enter H 2 1 Enter N Y Space
      expect Streamflow data has 12 rows and 1 columns.
      expect Cells at its end without a flow from the file: 1.
      expect COUNT = 10  MEAN = 458.60  MIN: 5  MAX: 2450
      key Space Alt-G I S Enter Enter Down Down Enter H 2 1 Enter N Y Space
      expect Line 1:
      expect every comma of the file may group thousands
      key Space Alt-G I S Enter Enter Down Down Down Enter H 2 1 Enter N Y Space
      expect Line 2:
      expect a comma in a number that groups no thousands,
      key Space)")
                  .IsWaiting());
}

// A key that the box for an existing report does not offer asks again; it lands nowhere else.
TEST_F(Quental, AWrongKeyAtTheExistingReportAsksAgain) {
  // The old report has to be there before the run, as it is what brings up the box.
  drive_.Write("TSRESULT.TXT", "old\n");
  ASSERT_TRUE(RunWith(ExampleSeries(), R"(
      key Alt-R P Enter Enter X 5
      expect C:\TSRESULT.TXT already exists.
      key O N
      expect begin processing)")
                  .IsWaiting());
}

TEST_F(Quental, GapCodesOfADelimitedFileAreMissingAndItsWordsAreNamed) {
  // 12 months of one year behind a heading; the flows left, 10 20 40 .. 100, have their 90
  // percent flow at Hazen position 1.4 (10 + 0.4 x 10) and a mean of 520 / 9.
  drive_.Write("G.TXT", "FLOW\n10 20 -999 40\n50 60 70 80\n90 100 -999 120\n");
  ASSERT_TRUE(RunWith(ExampleSeries(), R"(
      key Alt-G I S Enter Enter Down Enter H 2 1 Enter N Y Space
      expect COUNT = 9  MEAN = 57.78  MIN: 10  MAX: 100
      expect GAP CODES (negative values) stored as missing = 2
      expect WORDS (not numbers) = 1, first "FLOW" on line 1.
      key Space Alt-R P Enter Enter N Space Esc Esc
      expect FLOW/HABITAT DURATION RUN COMPLETED)")
                  .IsWaiting());
  // The heading word and both gap codes each keep a cell, stored as 0. With FLOW in the first
  // cell, the thirteenth item, 120, no longer fits the 12 rows.
  EXPECT_THAT(Saved().Streamflow.Cells, ElementsAre(0, 10, 20, 0, 40, 50, 60, 70, 80, 90, 100, 0));
  EXPECT_THAT(drive_.Read("TSRESULT.TXT"),
              HasSubstr("        90          14.00             140.00\r\n"
                        "\r\n"
                        "MEAN                57.78             577.78\r\n"));
}

TEST_F(Quental, WithoutWuasARunGivesFlowDurationsAndEscStillLeadsOut) {
  SeriesSetup setup = ExampleSeries();
  setup.Wua = {};
  setup.WuaReadyFlag = false;
  ASSERT_TRUE(RunWith(setup, R"(
      key Alt-R P Y Enter Enter Esc
      expect Ready for Flow/Habitat Duration run: No
      key Alt-R P Y Enter Enter 1 Enter Enter Space Esc Esc Esc Esc)")
                  .IsWaiting());
  // Index 1 is the release. Its mean is the same 34.5 as in a run with WUAs, so flow durations do
  // not depend on the habitat tables.
  EXPECT_FLOAT_EQ(Saved().Durations.Flow[1].Mean, 34.5);
  EXPECT_THAT(drive_.Read("TSMATRIX.TXT"), Not(HasSubstr("HABITAT")));
}

TEST_F(Quental, ARepeatedTableFlowIsRefused) {
  SeriesSetup setup = ExampleSeries();
  // The middle flow, 50, becomes a second 10. That leaves an interval of width zero, over which no
  // WUA can be interpolated.
  setup.Wua.Flows = {10, 10, 100};
  EXPECT_TRUE(RunWith(setup, "key Alt-R P\n expect repeated Flow").IsWaiting());
}

TEST_F(Quental, ChosenMonthsAndDaysOfTheSampleRecord) {
  CopySample(drive_);
  // The first day is 10; 32 is no day of a month, and 19 is entered in its place. Ten days in
  // three months give 30 flows. The matrix keeps all 31 rows, so 93 - 30 = 63 cells are missing.
  ASSERT_TRUE(RunEmpty(R"(
      key Alt-G I U Enter Enter Enter 3
      type 2001
      key Enter Enter Down Down Space Esc Y 1 0 Enter 3 2 Enter 1 9 Enter Esc
      expect Some days excluded
      key Y Space
      expect 31 rows and 3 columns
      expect MISSING DATA COUNT = 63
      key Space)" + kNameItA)
                  .IsWaiting());
  // Water year 2001 starts in October 2000, so its December bears the earlier year.
  EXPECT_EQ(Saved().Streamflow.ColumnNames[0], "DEC2000");
  EXPECT_EQ(PointCount(Saved().Streamflow), 30);
  EXPECT_TRUE(Saved().StreamflowReadyFlag);
}

TEST_F(Quental, FailedLoadsAndCancelledImportsChangeNothing) {
  // In the list of .TAB files the digit in a name is also the number of Down presses that reach
  // it. All four junk files are the first choice of their kind.
  for (const char* name : {"0.YLK", "0.ZEP", "0.ZHA", "0.TAB"}) drive_.Write(name, "junk\n");
  // Three flows stand under two months, so none of them can be assigned.
  drive_.Write("1.TAB", "WATER YEAR 1999\nDAY  OCT  NOV\n  5 1005 1105 1205\n");
  drive_.Write("2.TAB", "WATER YEAR 1999\nDAY  OCT  NOV\n  5  ---  Ice\n");  // Not one flow.
  drive_.Write("3.TAB", "WATER YEAR 1999\nDAY OCT\n 1 5\nWATER YEAR 1999\nDAY OCT\n 1 5\n");
  const SeriesSetup setup = Processed(ExampleSeries());
  ASSERT_TRUE(RunWith(setup, R"(
      key Alt-F L Enter Enter
      expect FILE LOADING ERROR!
      key Space Alt-W I Enter Enter Enter
      expect ERROR loading .ZEP
      key Space Alt-G I U Enter Enter Enter
      expect Cannot find line
      key Space Alt-G I U Enter Enter Down Enter
      expect Line 3, day 5 of water year 1999:
      expect cannot tell which month each of its flows belongs to.
      key Space Alt-G I U Enter Enter Down Down Enter 1 Y Space
      expect ERROR loading ASCII Streamflow data file: C:\2.TAB
      expect Not a single flow in the data chosen.
      key Space Alt-G I U Enter Enter Down Down Down Enter
      expect Water year 1999 is given twice, again at line 5.
      expect Nothing was imported.
      key Space Alt-W I Down Enter Enter Enter Enter
      expect ERROR loading PHABSIM
      key Space Alt-G I S Enter Enter Enter V 4 Enter Y Space
      expect ERROR loading ASCII
      key Space Alt-F S)" + kOverwrite)
                  .IsWaiting());
  // The script ends with a save, so this compares what the program held after all the failures.
  // The set-up was a processed one, and a flag cleared by a failed load would show here too.
  EXPECT_EQ(Saved(), setup);
}

// A gap code in a USGS table is missing and counted; the flows are kept, and stay ready, when the
// naming box is cancelled: the set-up is saved later.
TEST_F(Quental, ACancelledNameLeavesTheImportedFlowsReady) {
  // The flows are 12, 0 and 14, a mean of 26 / 3 = 8.67: a zero in this table counts as a flow.
  // November of water year 1999 falls in 1998, hence NOV1998.
  drive_.Write("G.TAB", "WATER YEAR 1999\nDAY  OCT  NOV\n  1   12   -5\n  2    0   14\n");
  const ProgramRun run = RunEmpty(R"(
      key Alt-G I U Enter Enter Enter 1 Y Space
      expect COUNT = 3  MEAN = 8.67  MIN: 0  MAX: 14
      expect GAP CODES (negative values) stored as missing = 1
      picture outcome.png
      key Space Esc
      expect Streamflow Data Ready?  YES
      expect Changed, not saved.
      key Alt-G S
      expect NOV1998)");
  EXPECT_TRUE(run.IsWaiting());
}

TEST_F(Quental, HabitatTablesComeFromEitherFile) {
  WuaDataBlock zep = ExampleSeries().Wua;
  zep.Sources.JobNotes = "Upper reach";
  // The second curve set makes the count on the screen differ from the one set that C.ZHA brings,
  // so each load can be told apart. It needs one WUA for each of the three table flows.
  zep.CurveSets.push_back({{.Species = "Dace"}, {1, 2, 3}});
  drive_.Write("B.ZEP", *habitat::EncodeWuaResults(zep));
  drive_.Write("C.ZHA",
               "Mill Creek\n* 1 20.0 300\n* 2 10.0 200\n********\nTROUT\nQ FRY\n"
               "* 1 20.0 7\n* 2 10.0 5\n");
  ASSERT_TRUE(RunWith(ExampleSeries(), R"(
      key Alt-W I Enter Enter Enter
      expect Number of Curve Sets: 2
      expect Changed, not saved.
      key Alt-W I Down Enter Enter Enter Enter
      expect Number of Curve Sets: 1
      key Alt-F S)" + kOverwrite)
                  .IsWaiting());
  // The result file stays the source that the reports name.
  EXPECT_EQ(Saved().WuaSourceFileName, "C:\\B.ZEP");
  EXPECT_EQ(Saved().Wua.Sources.JobNotes, "Mill Creek  ZHAQF file: C:\\C.ZHA");
  // C.ZHA lists the flow 20 before 10. The load sorts the flows, and each WUA moves with its flow:
  // 5 belongs to 10 and 7 to 20.
  EXPECT_THAT(Saved().Wua.Flows, ElementsAre(10, 20));
  EXPECT_THAT(Saved().Wua.CurveSets[0].Wua, ElementsAre(5, 7));
  EXPECT_TRUE(Saved().WuaReadyFlag);
  EXPECT_FALSE(Saved().ProcessedFlag);
}

TEST_F(Quental, AFailedSaveStopsTheExit) {
  // A file inside B.YLK makes that name a directory, so a set-up cannot be written to it.
  drive_.Write("B.YLK/inside", "");
  // The name B is typed over the old one in the exit's own save. When that fails, the program
  // stays open, keeps the change and goes on under the name A.YLK.
  const ProgramRun run = RunWith(Processed(ExampleSeries()), R"(
      key Alt-W C Y Alt-X Q
      expect *LOSE* data
      key Y Enter Ctrl-Del Home Ctrl-Del B Enter
      expect FILE SAVING ERROR!
      key Space
      expect Changed, not saved.
      expect C:\A.YLK)");
  EXPECT_TRUE(run.IsWaiting());
  EXPECT_FALSE(drive_.Has("!TS!.ACT"));
}

TEST_F(Quental, ChangesSurviveAVisitToTheOverlayProgram) {
  // The change outlives the visit through the file: it is saved over A.YLK before the other
  // program opens, and A.YLK is loaded again on return.
  const ProgramRun run = RunWith(ExampleSeries(), R"(
      key Alt-O I N Enter Alt-R O
      expect *LOSE* data
      key Y)" + kOverwrite + R"(
      expect Graph Overlay
      key Alt-X E
      expect C:\A.YLK
      expect Interpolation Method: Non-Linear)");
  EXPECT_TRUE(run.IsWaiting());
  EXPECT_FALSE(drive_.Has("!TS!.ACT"));
}

TEST_F(Quental, OptionsAreCheckedSortedAndSaved) {
  ASSERT_TRUE(RunWith(Processed(ExampleSeries()), R"(
      key Alt-O E 1 0 0 Enter
      expect Out of Range
      key Space 9 5 Enter Ctrl-Del Esc)" + kOverwrite +
                                                      R"(
      expect RUN COMPLETED
      key Alt-O O - 1 Enter 3 0 Enter 2 Enter
      expect Maximum cannot be less than minimum.
      key Space Esc N N
      expect Diversion Minimum: 5.00
      expect RUN COMPLETED
      key Alt-O I Enter
      expect last interval of the habitat table, and flows beyond its first
      key Up N Enter
      expect Interpolation Method: Non-Linear
      expect Changed, not saved.
      key Alt-F S)" + kOverwrite)
                  .IsWaiting());
  // The percentiles were 10, 20, 50, 80 and 90. The first becomes 95 after 100 is refused, the
  // second is erased, and the rest are kept in rising order.
  EXPECT_THAT(Saved().Percentiles, ElementsAre(50, 80, 90, 95));
  // The new interpolation method clears the flag. The new percentiles did not, as the script still
  // finds the run completed after them.
  EXPECT_FALSE(Saved().ProcessedFlag);
}

TEST_F(Quental, BothDataReports) {
  ASSERT_TRUE(RunWith(ExampleSeries(), "key Alt-G R Esc Esc Alt-W R Esc Esc").IsWaiting());
  // The second column holds the flows 13 to 24: lowest, highest, a mean and median of 18.50 each,
  // and 12 months.
  EXPECT_THAT(drive_.Read("TSFLOW.TXT"),
              HasSubstr(" YEAR 2         13.00      24.00      18.50      18.50      12"));
  // At the flow 50 the WUA of 500 is 25 percent of the gross area of 2000.
  EXPECT_THAT(drive_.Read("!ZEP-RPT.TXT"),
              HasSubstr("      50.00       2000.00       500.00        25.00"));
}

TEST_F(Quental, NoReportIsWrittenOverTheLoadedSetup) {
  // The existing report brings up the box where N leads to typing another file name.
  drive_.Write("TSFLOW.TXT", "old");
  // File names on the drive ignore case, so both spellings mean the loaded set-up.
  for (const std::string name : {"A.YLK", "a.ylk"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(RunWith(ExampleSeries(), "key Alt-G R N Enter Ctrl-Del\ntype " + name +
                                             "\nkey Enter\nexpect is the loaded file C:\\A.YLK"
                                             "\nkey Enter Esc")
                    .IsWaiting());
    // Had a report replaced A.YLK, it could not be read as a set-up, and Saved() would return an
    // empty one without these cells.
    EXPECT_EQ(Saved().Streamflow.Cells, ExampleSeries().Streamflow.Cells);
  }
}

}  // namespace
}  // namespace vardune::flowseries
