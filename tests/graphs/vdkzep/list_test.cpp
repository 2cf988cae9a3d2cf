/*
 * Loads the two small result files that the fixture writes to its scratch drive and checks what
 * the list makes of them: the order of the files, the table that matches curve sets across files,
 * and the text of the reports. One test builds its list in memory instead, to reach a limit that
 * the two files cannot. The list files are written as plain text and read back by name.
 */
#include <gmock/gmock.h>

#include "graphs/lib/zep_reports.h"
#include "toolkit/text/texts.h"
#include "two_runs.h"

namespace vardune::graphs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ZepListTest : public testing::Test {
 protected:
  ZepListTest() { WriteTwoRuns(drive_); }

  ScratchDrive drive_;
};

TEST_F(ZepListTest, SortsWithoutCaseLeavesOutDamagedFilesAndLinesUpTheSets) {
  // The cut copy exists but breaks off before its curve set. It and the absent file come back
  // together as unreadable, in sorted order.
  drive_.Write("CUT.ZEP", drive_.Read("A.ZEP").substr(0, 350));
  const auto [list, unreadable] = LoadZepFiles({"B.ZEP", "GONE.ZEP", "CUT.ZEP", "a.zep"});
  // By character code a capital B comes before a small a, so this order holds only if case is
  // ignored.
  EXPECT_THAT(list.FileNames(), ElementsAre("a.zep", "B.ZEP"));
  EXPECT_THAT(unreadable, ElementsAre("CUT.ZEP", "GONE.ZEP"));
  ASSERT_EQ(Count(list.UniqueCurveSets), 2);
  // A's summer set is paired with B's second set, which is a winter one: differing conditions do
  // not keep sets apart, and the label shown is that of the first file.
  EXPECT_EQ(list.UniqueCurveSets[0].Label.Conditions, "summer");
  EXPECT_THAT(list.UniqueCurveSets[0].SetNumbers, ElementsAre(1, 2));
  // A 0 stands for a file without the set. B's first set, spelt Adult with a capital, is matched
  // by nothing in A.
  EXPECT_THAT(list.UniqueCurveSets[1].SetNumbers, ElementsAre(0, 1));
}

TEST(ZepTables, StopAt25CurveSetsAndNeverListAFlowOfZero) {
  ZepList list{std::vector<ZepFile>(3, {.Results = {.Flows = {5, 0, 2}}})};
  // Thirty distinct labels go ten to a file. The 25th is set 24, which lands in file 24 / 10 = 2
  // as its fifth set, hence 0, 0, 5 below.
  for (int set = 0; set < 30; ++set) {
    list.Files[set / 10].Results.CurveSets.push_back({{std::to_string(set)}});
  }
  const std::vector<UniqueCurveSet> table = BuildCurveSetTable(list.Files);
  EXPECT_EQ(Count(table), 25);
  EXPECT_THAT(table.back().SetNumbers, ElementsAre(0, 0, 5));
  EXPECT_THAT(CommonFlows(list), ElementsAre(2, 5));
}

TEST_F(ZepListTest, ReadsAListFileItemByItem) {
  drive_.Write("MIXED.LST", "  C:\\B.ZEP, C:\\GONE.ZEP\r\n\r\n\"C:\\A.ZEP\"\n");
  const ListedZepFiles mixed = ReadZepListFile("MIXED.LST");
  EXPECT_THAT(mixed.Found, ElementsAre("C:\\B.ZEP", "C:\\A.ZEP"));
  EXPECT_THAT(mixed.Missing, ElementsAre("C:\\GONE.ZEP"));

  // A single line that is no file name fails the whole list, and the good name before it is
  // dropped as well.
  drive_.Write("PROSE.LST", "C:\\A.ZEP\nnot a name\n");
  EXPECT_TRUE(ReadZepListFile("PROSE.LST").Failed);
  EXPECT_TRUE(ReadZepListFile("PROSE.LST").Found.empty());

  // Reading stops after 25 names, so the bad last line is not reached. Repeats of one file each
  // count.
  drive_.Write("LONG.LST", JoinLines(Lines(25, "C:\\A.ZEP")) + "never read\n");
  EXPECT_EQ(Count(ReadZepListFile("LONG.LST").Found), 25);
}

TEST_F(ZepListTest, ReportsCompareOnlyWhatEachFileSimulated) {
  const ZepList list = LoadZepFiles({"C:\\A.ZEP", "C:\\B.ZEP"}).List;
  const std::string heading = "ZEP FILE     GROSS AREA        WUA   % OF GROSS";
  // At flow 20 the share of B comes from its second set, 500 of 2000. At flow 30 its gross area is
  // 0, and the report prints 0.00 instead of dividing by it.
  EXPECT_THAT(JoinLines(WuaComparisonReport(list, "")),
              HasSubstr(JoinLines({
                  "Number of ZEP files with Curve Set: 2",
                  "-----------------",  //
                  ">>>>> FLOW: 10  <<<<<",
                  heading,  //
                  "a                1000.0      250.0        25.00",
                  "",  //
                  ">>>>> FLOW: 20  <<<<<",
                  heading,                                            //
                  "a                2000.0     1000.0        50.00",  //
                  "b                2000.0      500.0        25.00",
                  "",  //
                  ">>>>> FLOW: 30  <<<<<",
                  heading,  //
                  "b                   0.0        0.0         0.00",
              })));
  EXPECT_THAT(ZepCurveSetReport(list, ""),
              testing::IsSupersetOf({"ZEP File 2 : C:\\B.ZEP         >>>  YES, Set # 2",
                                     "ZEP File 1 : C:\\A.ZEP         >>>  NO, not found."}));
  EXPECT_THAT(
      ZepInfoReport(list, ""),
      testing::IsSupersetOf({"ZEP 1  >>>> ZEP FILE: C:\\A.ZEP", "Curve data file: C:\\FISH.QMP",
                             "     10.00       1000.00       250.00          25.00"}));
}

}  // namespace
}  // namespace vardune::graphs
