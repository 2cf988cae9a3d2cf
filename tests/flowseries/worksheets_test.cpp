/*
 * Drives the streamflow matrix and WUA table editors with scripted keys and checks what reaches
 * the saved set-up. RunWith starts from a given set-up and RunEmpty without one; expect lines test
 * the screen on the way, and IsWaiting is asserted before results are read, since they mean little
 * if the script went astray. What a test writes into its set-up before the run is input and what
 * it writes afterwards is the expected edit, so comparing whole set-ups also catches changes to
 * untouched cells.
 */
#include "flowseries/lib/wua_table.h"
#include "quental_fixture.h"

namespace vardune::flowseries {
namespace {

using testing::ElementsAre;

TEST_F(Quental, PassingOverCellsKeepsThem) {
  SeriesSetup setup = ExampleSeries();
  setup.Streamflow.At(0, 0) = kMeasuredZero;
  // Text with two decimals would turn this into 0, so a cell that is merely passed over must not
  // be written back from such text.
  setup.Streamflow.At(0, 1) = 0.004F;
  ASSERT_TRUE(RunWith(setup, R"(
      key Alt-G S Enter Enter Alt-0 Alt-0 Enter - 5 Enter Up
      type DRY
      key Enter Esc Y)" + kOverwrite)
                  .IsWaiting());
  // Columns 0 and 1 were only passed with Enter. Alt-0 pressed twice leaves column 2 missing, -5
  // becomes a measured zero in column 3, and Up from column 4 reaches its name.
  setup.Streamflow.At(0, 2) = kMissingFlow;
  setup.Streamflow.At(0, 3) = kMeasuredZero;
  setup.Streamflow.ColumnNames[4] = "DRY";
  EXPECT_EQ(Saved(), setup);
}

// In a cell without a flow the entry is a text, in one with a flow a number: both take a number as
// a whole, with commas that group thousands, and keep the old value for anything else.
TEST_F(Quental, AFlowIsTypedWholeOrRefused) {
  SeriesSetup setup = ExampleSeries();
  setup.Streamflow.At(0, 0) = kMissingFlow;
  ASSERT_TRUE(RunWith(setup, R"(
      key Alt-G S
      type 12,5
      key Enter
      expect 12,5 is not a number
      key Enter
      type 7x8
      key Enter
      expect 7x8 is not a number
      key Enter
      type 1,250
      key Enter
      type 3,5
      key Enter
      expect 3,5 is not a number
      key Enter Esc Esc Y)" + kOverwrite)
                  .IsWaiting());
  setup.Streamflow.At(0, 0) = 1250;
  EXPECT_EQ(Saved(), setup);
}

// Values typed down a column go on at the top of the next one, not over the last row's.
TEST_F(Quental, EnterDownFromTheLastRowGoesOnToTheNextColumn) {
  SeriesSetup setup = ExampleSeries();
  ASSERT_TRUE(RunWith(setup, R"(
      key Alt-G S Ctrl-Enter End
      type 31
      key Enter
      type 32
      key Enter
      type 33
      key Enter Esc Y)" + kOverwrite)
                  .IsWaiting());
  // Ctrl-Enter makes Enter go down: 31 lands in the last row of column 0, 32 at the top of column
  // 1 and 33 below it, so the direction outlasts the change of column.
  const int last = setup.Streamflow.RowCount() - 1;
  setup.Streamflow.At(last, 0) = 31;
  setup.Streamflow.At(0, 1) = 32;
  setup.Streamflow.At(1, 1) = 33;
  EXPECT_EQ(Saved(), setup);
}

TEST_F(Quental, ColumnsAndFieldsShift) {
  ASSERT_TRUE(RunWith(ExampleSeries(), R"(
      key Alt-G S Alt-F 2 4 Enter Ctrl-Ins M 7 Enter
      key Ctrl-Home Ctrl-Del C F9 A Alt-C End Enter F10 Y Alt-F 5 0 0 Enter
      expect Value not found.
      key Space Esc Y)" + kOverwrite)
                  .IsWaiting());
  const FlowMatrix matrix = Saved().Streamflow;
  ASSERT_EQ(matrix.ColumnCount(), 9);
  // The 7 put in where 24 was found pushes 24 from the foot of its column to the head of the next.
  // Deleting in column 0 pulls 2 to the top and leaves 0 at the foot. The added column 1 is empty
  // and moves the later ones right, hence 7 and 24 in columns 2 and 3.
  EXPECT_THAT((std::array{matrix.At(0, 0), matrix.At(11, 0), matrix.At(0, 1), matrix.At(11, 2),
                          matrix.At(0, 3), matrix.At(11, 8)}),
              ElementsAre(2, 0, 0, 7, 24, 95));
}

// The printed matrix's box names the file it became, and any key closes the box.
TEST_F(Quental, APrintedMatrixNamesItsFile) {
  ASSERT_TRUE(RunWith(ExampleSeries(), R"(
      key Alt-G S Alt-P
      expect Printed to C:\PRINTER\0001.PRN.
      key Space Esc)")
                  .IsWaiting());
  EXPECT_TRUE(drive_.Has("PRINTER/0001.PRN"));
}

TEST_F(Quental, NoAfterACancelledSaveRestoresTheMatrix) {
  // Processed first, so that RUN COMPLETED can show that the results hold again once the deleted
  // column is back.
  const SeriesSetup setup = Processed(ExampleSeries());
  ASSERT_TRUE(RunWith(setup, R"(
      key Alt-G S F10 Y Esc Y Esc
      expect 12 Months by 8 years
      key Esc N N
      expect RUN COMPLETED
      key Alt-F S)" + kOverwrite)
                  .IsWaiting());
  EXPECT_EQ(Saved(), setup);
}

// Flows that are not marked ready are offered their own size, and are emptied only when asked.
TEST_F(Quental, SettingUpAMatrixEmptiesNoFlowsWithoutAsking) {
  SeriesSetup setup = ExampleSeries();
  setup.StreamflowReadyFlag = false;
  ASSERT_TRUE(RunWith(setup, R"(
      key Alt-G S 2
      expect Enter number of YEARS    9
      key Enter N Y
      expect The Streamflow Data hold 100 flows.
      expect Empty them for this configuration, <Y>es or <N>o?
      key N
      expect Data Points (non-missing values): 100)")
                  .IsWaiting());
  EXPECT_EQ(Saved(), setup);
}

TEST_F(Quental, ANewMatrixIsNamedByMonths) {
  // The first attempt is dropped at the starting year. The second starts in month 11, so its four
  // columns run across the turn of the year.
  ASSERT_TRUE(RunEmpty(R"(
      key Alt-G S 1 4 Enter Y 3 Enter
      expect Enter starting year
      key Esc N 1 4 Enter Y 1 1 Enter
      type 2101
      key Enter
      expect INVALID year number
      key Space
      type 1999
      key Enter Y
      expect NOV1999     DEC1999     JAN2000     FEB2000
      key 3 Enter Esc Y)" +
                       kNameItA)
                  .IsWaiting());
  EXPECT_TRUE(Saved().StreamflowReadyFlag);
  EXPECT_EQ(PointCount(Saved().Streamflow), 1);
}

TEST_F(Quental, TheWuaTableTakesACommaOnlyBeforeThousands) {
  ASSERT_TRUE(RunWith(ExampleSeries(), R"(
      key Alt-W E
      type 1,5
      key Enter
      expect 1,5 is not a number
      key Enter Esc
      type 1,000
      key Enter Esc Y)" + kOverwrite)
                  .IsWaiting());
  WuaDataBlock expected = ExampleSeries().Wua;
  expected.Flows[0] = 1000;
  TidyWuaTable(expected);
  EXPECT_EQ(Saved().Wua, expected);
}

TEST_F(Quental, CurveSetsAreAddedNamedAndDeleted) {
  ASSERT_TRUE(RunWith(ExampleSeries(), "key Alt-W E Alt-A Y" + kOverwrite + R"(
      key Esc
      expect One or more CurveSets have no WUA data.
      key Space Alt-W E Tab Tab Tab 8 Enter Shift-Tab Alt-E
      type Dace
      key Enter Esc Shift-Tab Alt-D Y Y)" + kOverwrite +
                                           R"(
      key PgDn 5 Enter Esc Y)" + kOverwrite +
                                           "expect Active Curve Set: Dace")
                  .IsWaiting());
  const WuaDataBlock table = Saved().Wua;
  // The 5 was typed last but is sorted to the front, and the 8 stays beside flow 10: flows and WUA
  // values must be reordered together.
  EXPECT_THAT(table.Flows, ElementsAre(5, 10, 50, 100));
  ASSERT_EQ(table.CurveSets.size(), 1U);
  EXPECT_THAT(table.CurveSets[0].Wua, ElementsAre(0, 8, 0, 0));
  EXPECT_TRUE(Saved().WuaReadyFlag);
}

}  // namespace
}  // namespace vardune::flowseries
