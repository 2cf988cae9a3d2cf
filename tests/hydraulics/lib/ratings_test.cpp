#include <gmock/gmock.h>

#include <cmath>

#include "hydraulics/lib/reach_lengths.h"
#include "hydraulics/lib/stage_discharge.h"
#include "support/trapezoid.h"

namespace vardune::hydraulics {
namespace {

using Values = std::vector<float>;

TEST(LogLogFit, LeavesOutUnusablePairsAndNamesItsFailures) {
  const auto fit = RegressQWsl(Values{25, 7, 0, 400}, Values{1, -1, 3, 4});
  ASSERT_TRUE(fit);
  EXPECT_FLOAT_EQ(fit->Flow.A, 25);
  EXPECT_FLOAT_EQ(fit->Stage.B, 0.5f);
  EXPECT_TRUE(RegressQWsl(Values{1, 4}, Values{0.5f, 2}));  // the mean log height is 0

  EXPECT_EQ(RegressQWsl(Values{10, 20}, Values{1, 0}).Error(), FitError::kTooFewPairs);
  EXPECT_EQ(RegressQWsl(Values{1, 2, 3}, Values(3, 1.7f)).Error(), FitError::kDegenerate);
  EXPECT_EQ(RegressQWsl(Values(3, 7), Values{1, 2, 3}).Error(), FitError::kZeroExponent);
  EXPECT_EQ(RegressQWsl(Values{1, 1e10f}, Values{0.01f, 0.02f}).Error(), FitError::kBadCoefficient);
}

TEST(StageDischarge, StoresTheRatingAndRecomputesItUnchanged) {
  Study study = TrapezoidStudy();
  CrossSectionRecord& section = study.Sections[0];
  EXPECT_TRUE(RegressAllStageDischarge(study).Changed);
  EXPECT_FLOAT_EQ(section.LogLogStageA, 0.2f);
  EXPECT_FLOAT_EQ(section.LogLogStageB, 0.5f);
  EXPECT_FALSE(RegressAllStageDischarge(study).Changed);

  section.CalStage = {100, 100, 100};  // every height the same
  EXPECT_TRUE(RegressAllStageDischarge(study).GivenFailed);
  EXPECT_EQ(section.LogLogStageA, 0);
}

// A 30 ft rectangle with its SZF at 100 carries 20 h ^ 1.5; the first visit stands at the SZF.
TEST(StageDischarge, LeavesOutAVisitAtTheSzfAndKeepsARatingItCannotRefit) {
  Study study = TrapezoidStudy(2);
  CrossSectionRecord& section = study.Sections[1];
  section.CalStage = {100, 102, 104};
  section.GivenFlow = {20, 56.57f, 160};
  section.Szf = 100;
  const RegressionOutcome outcome = RegressAllStageDischarge(study);
  EXPECT_FALSE(outcome.GivenFailed || outcome.GivenKept);
  EXPECT_NEAR(section.LogLogFlowA, 20, 0.01);
  EXPECT_NEAR(section.LogLogFlowB, 1.5, 1e-4);
  EXPECT_NEAR(section.LogLogStageA, std::pow(20.0, -2.0 / 3), 1e-4);  // stage = (Q / a) ^ (1/b)
  EXPECT_NEAR(section.LogLogStageB, 2.0 / 3, 1e-4);

  study.Header.DualSdrMethod = true;
  section.CalcFlow = {20, 56.57f, 160};
  RegressAllStageDischarge(study);
  const Study fitted = study;
  section.Szf = 102;  // now only the visit at 104 is above it
  RegressionOutcome kept = RegressAllStageDischarge(study);
  EXPECT_TRUE(kept.GivenKept);
  EXPECT_FALSE(kept.GivenFailed || kept.Changed);
  EXPECT_THAT(kept.KeptSections, testing::ElementsAre(2));
  EXPECT_THAT(kept.KeptDualSections, testing::Contains(2));
  EXPECT_NEAR(section.LogLogFlowA, 20, 0.01);
  EXPECT_NEAR(section.DualLogLogFlowA, 20, 0.01);

  // Kept on an SZF 2 ft higher, the rating would put 160 cfs at 106, where 104 was measured.
  ClearKeptRatingsOfMovedSzfs(study, fitted, kept);
  EXPECT_TRUE(kept.Changed);
  EXPECT_EQ(section.LogLogFlowA, 0);
  EXPECT_EQ(section.LogLogStageA, 0);
  EXPECT_EQ(section.DualLogLogFlowA, 0);
  EXPECT_EQ(section.DualLogLogStageA, 0);

  section.CalStage = {0, 0, 104};  // a single calibration set: no rating at all
  RegressAllStageDischarge(study);
  EXPECT_EQ(section.LogLogFlowA, 0);
  EXPECT_EQ(section.LogLogStageA, 0);
}

// The trapezoid's flows follow 25 (stage - 98) ^ 2; a visit without velocities has no calculated
// flow.
TEST(StageDischarge, DualRatingPassesOverVisitsWithoutACalculatedFlow) {
  Study study = TrapezoidStudy();
  study.Header.DualSdrMethod = true;
  CrossSectionRecord& section = study.Sections[0];
  section.CalcFlow = {0, 100, 400};
  EXPECT_FALSE(RegressAllStageDischarge(study).DualFailed);
  EXPECT_FLOAT_EQ(DualRatingFlow(section, 101), 225);

  section.CalcFlow = {0, 0, 400};
  EXPECT_FALSE(RegressAllStageDischarge(study).DualFailed);
  EXPECT_FLOAT_EQ(DualRatingFlow(section, 101), 225);  // kept as it was

  section.CalcFlow = {};
  study.Header.DualSdrMethod = false;
  section.DualLogLogFlowA = 0;
  EXPECT_FALSE(RegressAllStageDischarge(study).DualFailed);
  EXPECT_EQ(section.DualLogLogFlowA, 0);
}

TEST(StageDischarge, StatisticsOfTheFlowErrors) {
  // Eight times the middle flow lifts the line by a factor of 2: errors of 100, 75 and 100 %.
  CrossSectionRecord section = TrapezoidSection();
  section.GivenFlow[1] = 800;
  const FitStatistics statistics = RatingStatistics(section, FlowSource::kGiven);
  EXPECT_NEAR(statistics.MeanError, 91.667, 1e-3);
  EXPECT_NEAR(statistics.Variance, 208.333, 1e-2);
  EXPECT_NEAR(statistics.StandardDeviation, 14.434, 1e-3);
}

Values Column(const std::vector<ReachRow>& rows, float ReachRow::*field) {
  Values values;
  for (const ReachRow& row : rows) values.push_back(row.*field);
  return values;
}

TEST(ReachLengths, DistancesAndPercentsDescribeTheSamePieces) {
  const auto near = [](const Values& values) {
    return testing::Pointwise(testing::FloatNear(1e-3f), values);
  };
  std::vector<ReachRow> rows = {{50, 0.25f}, {400, 0.5f}, {600, 0}};
  RecomputeReach(rows, ReachCalcType::kDistances);
  EXPECT_THAT(Column(rows, &ReachRow::Length), near({100, 600, 300}));
  EXPECT_THAT(Column(rows, &ReachRow::Percent), near({10, 60, 30}));

  RecomputeReach(rows, ReachCalcType::kPercentages);
  EXPECT_THAT(Column(rows, &ReachRow::Distance), near({0, 100, 900}));
  EXPECT_THAT(Column(rows, &ReachRow::Weight), near({1, 0.6667f, 0}));
  EXPECT_THAT(Column(rows, &ReachRow::EndPosition), near({100, 700, 1000}));

  rows = {{.Percent = 100}};
  RecomputeReach(rows, ReachCalcType::kPercentages);
  EXPECT_EQ(rows[0], (ReachRow{1000, 0, 100, 1000, 1000}));
  RecomputeReach(rows, ReachCalcType::kDistances);
  EXPECT_EQ(rows[0], (ReachRow{0, 0, 100, 0, 0}));
}

}  // namespace
}  // namespace vardune::hydraulics
