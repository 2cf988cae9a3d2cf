/*
 * Pins duration statistics, habitat curves and report lines to figures that can be worked out by
 * hand. A setup goes through Processed, which fills its duration table, and the reports print from
 * that result; habitat curves are fitted first and then rated at chosen flows, with either step
 * able to return a fault instead of a value. In the duration tables index 0 is the natural flow
 * and index 1 what the release rule leaves. The tests share no state, and each one that alters a
 * setup changes its own copy.
 */
#include <gmock/gmock.h>

#include "flowseries/lib/reports.h"
#include "support/example_series.h"

namespace vardune::flowseries {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsSupersetOf;
using testing::Not;

// Percentiles are of exceedance, so the values come highest first: At(10) is the flow exceeded a
// tenth of the time.
std::vector<float> AtDefaultPercentiles(const DurationCurve& curve) {
  return {curve.At(10), curve.At(20), curve.At(50), curve.At(80), curve.At(90)};
}

// With 100 values, percentile p falls at rank p + 0.5 from the top: rank 10.5 lies between 91 and
// 90, giving 90.5. After the release rule, flows 1 to 14 stay, 15 to 30 become 10 and 31 to 100
// lose 20, so the sum is 105 + 160 + 3185 = 3450 and the mean 34.5.
TEST(Durations, OfTheFlowsOneToHundred) {
  const DurationTable table = Processed(ExampleSeries()).Durations;
  EXPECT_THAT(AtDefaultPercentiles(table.Flow[0]), ElementsAre(90.5, 80.5, 50.5, 20.5, 10.5));
  EXPECT_THAT(AtDefaultPercentiles(table.Flow[1]), ElementsAre(70.5, 60.5, 30.5, 10, 10));
  EXPECT_FLOAT_EQ(table.Flow[0].Mean, 50.5);
  EXPECT_FLOAT_EQ(table.Flow[1].Mean, 34.5);
  EXPECT_FLOAT_EQ(table.Habitat[1].Mean, 345);
  EXPECT_FLOAT_EQ(DurationTotal(table.Flow[0], 10, 90), 80 * 50.5);
  // A range of no width gives the curve's value at that point, not an area of zero.
  EXPECT_FLOAT_EQ(DurationTotal(table.Flow[0], 10, 10), 90.5);
}

// Habitat peaks at a flow of 50 and falls to 0 at 100. Ranked by itself it gives 900 at 10
// percent; rating the 10 percent flow of 90.5 would give only 190.
TEST(Durations, HabitatIsRankedOnItsOwnNotByFlow) {
  SeriesSetup setup = ExampleSeries();
  setup.Wua.Flows = {0, 50, 100};
  setup.Wua.CurveSets[0].Wua = {0, 1000, 0};
  EXPECT_THAT(AtDefaultPercentiles(Processed(setup).Durations.Habitat[0]),
              ElementsAre(900, 800, 500, 200, 100));
}

// Ten values stand at 5, 15, ... 95 percent. At 10 the curve is halfway between 10 and 9; at 1 and
// 99 it keeps the end value rather than extrapolating.
TEST(Durations, AShortRecordHoldsItsExtremesBeyondThePlottingPositions) {
  const DurationCurve curve = ComputePercentiles({3, 1, 2, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_THAT((std::array{curve.At(1), curve.At(5), curve.At(10), curve.At(95), curve.At(99)}),
              ElementsAre(10, 10, 9.5, 1, 1));
}

// Here 10 stays in the river, and 5 and 20 bound what may be taken. A flow of 15 spares exactly 5
// and drops to 10; 14.9 spares too little and stays whole; 31 spares 21 but loses only 20.
TEST(Durations, TheDiversionRuleIncludesItsLimits) {
  for (const auto& [flow, kept] :
       {std::pair{31.0F, 11.0F}, {30, 10}, {29, 10}, {15, 10}, {14.9F, 14.9F}}) {
    EXPECT_EQ(FlowAfterDiversion(flow, 10, 5, 20), kept) << flow;
  }
}

// The summary fields are count, lowest, highest, mean and median. The measured zero makes the
// count 4 and pulls the mean to 1600000 / 4 and the median to 300000.
TEST(Durations, AMeasuredZeroCountsAndAMissingCellDoesNot) {
  FlowMatrix matrix;
  DimensionFlowMatrix(matrix, Orientation::kDaysByMonths, 2);
  EXPECT_THAT(FlowDataSummary(matrix), FieldsAre(0, 0, 0, 0, 0));
  matrix.At(0, 0) = kMeasuredZero;
  matrix.At(5, 0) = 200000;
  matrix.At(3, 1) = 400000;
  matrix.At(4, 1) = 1000000;
  EXPECT_THAT(FlowDataSummary(matrix), FieldsAre(4, 0, 1000000, 400000, 300000));
  EXPECT_THAT(Summarize(ColumnValues(matrix, matrix.Cells, 1)),
              FieldsAre(2, 400000, 1000000, 700000, 700000));
}

// Dereferences both results unchecked, so it suits only inputs that fit and rate; faults are
// tested on the calls themselves.
Series Rate(const Series& flows, const Series& wuas, CurveMethod inner, CurveMethod ends,
            const Series& at) {
  return *RateFlows(*FitHabitatCurve(flows, wuas, inner, ends), at);
}

// The end pieces also cover the first and last intervals of the table. The parabola through the
// first three points gives 3 at 1.5, where a line gives 4.5. At 0.5 the line would reach -2.5,
// which is held at 0.
TEST(HabitatCurve, EndPiecesFollowTheExtrapolationAndInnerOnesTheInterpolation) {
  using enum CurveMethod;
  const Series flows = {1, 2, 3, 4, 5};
  const Series cubes = {1, 8, 27, 64, 125};
  const Series at = {0.5, 1.5, 2.5, 4.5, 5, 6};
  EXPECT_THAT(Rate(flows, cubes, kNonLinear, kNonLinear, at),
              ElementsAre(2, 3, 15.625, 91.5, 125, 210));
  EXPECT_THAT(Rate(flows, cubes, kLinear, kNonLinear, at), ElementsAre(2, 3, 17.5, 91.5, 125, 210));
  EXPECT_THAT(Rate(flows, cubes, kNonLinear, kLinear, at),
              ElementsAre(0, 4.5, 15.625, 94.5, 125, 186));
  // The same cubic on a large river, where single precision would be off by hundreds.
  EXPECT_THAT(Rate({50001, 50002, 50003, 50004, 50005}, cubes, kNonLinear, kNonLinear, {50002.5}),
              ElementsAre(15.625));
}

// There is no more usable area than wetted area: beyond the table, the end pieces go on only up to
// the gross area at that end. A table of 1 to 100 cfs and gross areas of 1001 to 20000.
TEST(HabitatCurve, BeyondTheTableWuaNeverPassesTheGrossAreaAtThatEnd) {
  using enum CurveMethod;
  const Series flows = {1, 50, 100}, wuas = {1000, 900, 12500}, gross = {1001, 10000, 20000};
  const Series at = {0, 75, 110, 150, 858, 1e37F};
  // Below, the line through (1, 1000) and (50, 900) would give 1000 + 100 / 49 at 0; above, the
  // line through (50, 900) and (100, 12500) rises 232 a cfs.
  EXPECT_THAT(*RateFlows(*FitHabitatCurve(flows, wuas, kLinear, kLinear, gross), at),
              ElementsAre(1001, 6700, 14820, 20000, 20000, 20000));
  // The parabola through the three points would give about 1120 at 0 and 35920 at 150, so both
  // ends meet their ceilings. The values at 75 and 110 are left open.
  const Series parabola = *RateFlows(*FitHabitatCurve(flows, wuas, kLinear, kNonLinear, gross), at);
  EXPECT_THAT(parabola, ElementsAre(1001, testing::_, testing::_, 20000, 20000, 20000));
  // A table without gross areas sets no ceiling.
  EXPECT_THAT(*RateFlows(*FitHabitatCurve(flows, wuas, kLinear, kLinear), Series{858}),
              ElementsAre(12500 + 758 * 232));
  const HabitatCurve curve = *FitHabitatCurve(flows, wuas, kLinear, kLinear, gross);
  // Below and Above count the flows asked for outside the table: 0 on one side; 110, 150, 858 and
  // 1e37 on the other. Flows equal to the table's ends are not beyond it.
  EXPECT_EQ(ReachBeyondTable(curve, at), (TableReach{.TableLowest = 1,
                                                     .TableHighest = 100,
                                                     .Below = 1,
                                                     .Above = 4,
                                                     .Lowest = 0,
                                                     .Highest = 1e37F,
                                                     .Ceiled = true}));
  EXPECT_FALSE(ReachBeyondTable(*FitHabitatCurve(flows, wuas, kLinear, kLinear), at).Ceiled);
  EXPECT_EQ(ReachBeyondTable(curve, Series{1, 50, 100}).Above, 0);
}

TEST(HabitatCurve, RefusesWhatItCannotFitOrHold) {
  using enum CurveMethod;
  const Series one = {1}, two = {1, 2}, repeated = {1, 2, 2}, steep = {0, 1e30F};
  EXPECT_EQ(FitHabitatCurve(one, one, kLinear, kLinear).Error(), CurveFault::kTooFewFlows);
  EXPECT_EQ(FitHabitatCurve(two, two, kLinear, kNonLinear).Error(), CurveFault::kTooFewFlows);
  EXPECT_EQ(FitHabitatCurve(repeated, repeated, kLinear, kLinear).Error(),
            CurveFault::kFlowsNotAscending);
  // This curve can be fitted, but rating it at 1e30 multiplies by a slope of 1e30, far past single
  // precision, so the fault appears only at the second step.
  EXPECT_EQ(RateFlows(*FitHabitatCurve(two, steep, kNonLinear, kLinear), steep).Error(),
            ErrorCode::kOverflow);
}

// Whole lines are compared, so column spacing counts too. The false flag leaves out the habitat
// duration tables.
TEST(Reports, ResultsListEachSeriesAndThenAllSideBySide) {
  const SeriesSetup setup = Processed(ExampleSeries());
  EXPECT_THAT(ResultsReport(setup, "C:\\A.YLK", true),
              IsSupersetOf({"QUENTAL data file: C:\\A.YLK", "Data Orientation: Month by 9 years",
                            "Total number of non-zero data points:  100", "RELEASE FLOW = 10 ",
                            "        10          70.50             705.00",
                            "MEAN                34.50             345.00",
                            "PERCENTILE  NATURAL      10.00 ", "    50        50.50      30.50",
                            "   MEAN      505.00     345.00"}));
  EXPECT_THAT(ResultsReport(setup, "", false), Not(Contains(testing::StartsWith("HABITAT DUR"))));
}

TEST(Reports, TheMatrixFileHoldsWhatWasChosen) {
  const SeriesSetup setup = ExampleSeries();
  const auto blocks = [&](MatrixChoice choice) {
    Lines lines;
    AddMatrixBlocks(lines, setup, 1, *ComputeSeriesMatrices(setup, 1, *FitHabitatCurve(setup)),
                    choice);
    return lines;
  };
  // December of each year holds 12, 24, ... 96 before the release rule, which turns 24 into 10 and
  // 96 into 76. The record ends at 100, so the ninth December shows dashes.
  const std::string last_row =
      " 12       12       10       16       28       40       52       64       76      ---";
  const std::string pair = "     10.00       100.00";  // Sixteen cells have this flow.
  EXPECT_THAT(blocks(MatrixChoice::kFullMatrices), AllOf(Contains(last_row), Not(Contains(pair))));
  // A repeated pair is listed once. Year 9 holds only the flows 97 to 100, reduced to 77 to 80,
  // hence its count of 4.
  EXPECT_THAT(blocks(MatrixChoice::kSortedPairs),
              AllOf(Not(Contains(last_row)), Contains(pair).Times(1),
                    Contains(" YEAR 9         77.00      80.00      78.50      78.50       4")));
}

}  // namespace
}  // namespace vardune::flowseries
