#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <random>

#include "hydraulics/lib/levels.h"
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

using testing::ElementsAre;
using testing::HasSubstr;

TEST(StageDischarge, StoresTheRatingAndRecomputesItUnchanged) {
  Study study = TrapezoidStudy();
  CrossSectionRecord& section = study.Sections[0];
  EXPECT_TRUE(RegressAllStageDischarge(study).Changed);
  EXPECT_FLOAT_EQ(section.LogLogStageA, 0.2f);
  EXPECT_FLOAT_EQ(section.LogLogStageB, 0.5f);
  EXPECT_FALSE(RegressAllStageDischarge(study).Changed);
  EXPECT_THAT(RegressionNotices(RegressAllStageDischarge(study)), testing::IsEmpty());
}

// Every visit moved to one stage leaves no rating, and the reason is named.
TEST(StageDischarge, NamesTheRatingOfVisitsAtOneStage) {
  Study study = TrapezoidStudy(2);
  RegressAllStageDischarge(study);
  study.Sections[1].CalStage = {100, 100, 100};
  const StudyRegression regression = RegressAllStageDischarge(study);
  EXPECT_EQ(study.Sections[1].LogLogStageA, 0);
  EXPECT_EQ(study.Sections[1].LogLogFlowA, 0);
  EXPECT_EQ(regression.Sections[1].Given.Error, FitError::kDegenerate);
  EXPECT_THAT(RegressionNotices(regression),
              ElementsAre(HasSubstr("XS # 2 could not be calculated: every Calibration Stage "
                                    "stands at the same level")));
}

// A 30 ft rectangle with its SZF at 100 carries 20 h ^ 1.5: 20 cfs at 101, 56.57 at 102 and 160
// at 104. The dual rating is fitted on the same flows.
Study RatedRectangle() {
  Study study = TrapezoidStudy(2);
  study.Header.DualSdrMethod = true;
  CrossSectionRecord& section = study.Sections[1];
  section.CalStage = {101, 102, 104};
  section.GivenFlow = section.CalcFlow = {20, 56.57f, 160};
  section.Szf = 100;
  RegressAllStageDischarge(study);
  return study;
}

TEST(StageDischarge, LeavesOutAVisitAtTheSzf) {
  Study study = RatedRectangle();
  CrossSectionRecord& section = study.Sections[1];
  section.CalStage[0] = 100;
  const StudyRegression regression = RegressAllStageDischarge(study);
  EXPECT_EQ(regression.Sections[1].Given.Fate, RatingFate::kFitted);
  EXPECT_NEAR(section.LogLogFlowA, 20, 0.01);
  EXPECT_NEAR(section.LogLogFlowB, 1.5, 1e-4);
  EXPECT_NEAR(section.LogLogStageA, std::pow(20.0, -2.0 / 3), 1e-4);  // stage = (Q / a) ^ (1/b)
  EXPECT_NEAR(section.LogLogStageB, 2.0 / 3, 1e-4);
}

// With one visit left above the SZF the ratings cannot be fitted anew; they stay while they give
// that visit back, and both are named.
TEST(StageDischarge, KeepsARatingItCannotRefitWhileItGivesBackItsVisits) {
  Study study = RatedRectangle();
  CrossSectionRecord& section = study.Sections[1];
  section.CalStage = {101, 99, 104};
  section.Szf = 101;  // 160 cfs at 4 + 101 = 105: no longer the 104 measured
  StudyRegression regression = RegressAllStageDischarge(study);
  EXPECT_EQ(section.LogLogFlowA, 0);
  EXPECT_EQ(section.LogLogStageA, 0);
  EXPECT_EQ(section.DualLogLogFlowA, 0);
  EXPECT_EQ(section.DualLogLogStageA, 0);
  EXPECT_TRUE(regression.Changed);

  study = RatedRectangle();
  study.Sections[1].CalStage = {99.5f, 99, 104};  // 160 cfs still at 104
  regression = RegressAllStageDischarge(study);
  EXPECT_FALSE(regression.Changed);
  EXPECT_NEAR(study.Sections[1].LogLogFlowA, 20, 0.01);
  EXPECT_NEAR(study.Sections[1].DualLogLogFlowA, 20, 0.01);
  EXPECT_THAT(RegressionNotices(regression),
              ElementsAre(HasSubstr("Log/Log regression coefficients of XS # 2 were not "
                                    "recalculated"),
                          HasSubstr("Dual-SDR regression coefficients of XS # 2 were not "
                                    "recalculated")));

  // A single calibration set: no rating at all. The two that were stored go, and are named; once
  // gone, nothing more is said.
  study.Sections[1].CalStage = {0, 0, 104};
  regression = RegressAllStageDischarge(study);
  EXPECT_EQ(study.Sections[1].LogLogFlowA, 0);
  EXPECT_EQ(study.Sections[1].LogLogStageA, 0);
  EXPECT_EQ(study.Sections[1].DualLogLogFlowA, 0);
  EXPECT_THAT(RegressionNotices(regression),
              ElementsAre(HasSubstr("Log/Log regression coefficients of XS # 2 were cleared: the "
                                    "cross-section has fewer than two Calibration Stages"),
                          HasSubstr("Dual-SDR regression coefficients of XS # 2 were cleared")));
  EXPECT_THAT(RegressionNotices(RegressAllStageDischarge(study)), testing::IsEmpty());
}

// The SZF saved as 102 elsewhere (the field-data program fits no rating): only the visit at 104
// stands above it, and the rating fitted on 100 would put its 160 cfs at 4 + 102 = 106.
TEST(StageDischarge, ClearsAKeptRatingFittedOnAnotherSzf) {
  Study study = RatedRectangle();
  study.Sections[1].Szf = 102;
  const StudyRegression regression = RegressAllStageDischarge(study);
  const CrossSectionRecord& section = study.Sections[1];
  EXPECT_EQ(section.LogLogFlowA, 0);
  EXPECT_EQ(section.LogLogStageA, 0);
  EXPECT_EQ(section.DualLogLogFlowA, 0);
  EXPECT_EQ(section.DualLogLogStageA, 0);
  EXPECT_THAT(RegressionNotices(regression),
              ElementsAre(HasSubstr("Log/Log regression coefficients of XS # 2 were cleared"),
                          HasSubstr("Dual-SDR regression coefficients of XS # 2 were cleared")));
}

// Visits on flow = a h ^ b above a true SZF, with a rating fitted on them; then the SZF is moved
// by `shift` and some visits by `drop` below it, as an edit elsewhere could leave them. Where the
// rating cannot be fitted anew it is right only while the shift is within the tolerance, so it
// must be kept exactly then, and cleared otherwise; a rating fitted on the unshifted visits gives
// each back.
TEST(StageDischarge, EveryStoredRatingGivesBackTheVisitsItKeeps) {
  std::mt19937 random(21);
  const auto uniform = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  constexpr float kTolerance = 0.01F;  // ft
  constexpr std::array kShifts = {0.0f, 0.004f, -0.006f, 0.009f, -0.011f, 0.05f, -0.3f, 1.0f, 2.5f};
  for (int trial = 0; trial < 400; ++trial) {
    Study study = TrapezoidStudy();
    study.Header.DualSdrMethod = trial % 2 == 0;
    CrossSectionRecord& section = study.Sections[0];
    const float a = uniform(2, 200);
    const float b = uniform(1.2f, 3);
    section.Szf = uniform(90, 110);
    for (int set = 0; set < 3; ++set) {
      const float height = uniform(0.3f, 5);
      section.CalStage[set] = section.Szf + height;
      section.GivenFlow[set] = a * std::pow(height, b);
      section.CalcFlow[set] = section.GivenFlow[set];
    }
    RegressAllStageDischarge(study);
    ASSERT_GT(section.LogLogStageA, 0);

    const float shift = kShifts[trial % kShifts.size()];
    section.Szf += shift;
    const int dropped = std::uniform_int_distribution(0, 3)(random);
    for (int set = 0; set < dropped; ++set) section.CalStage[set] = section.Szf - uniform(0, 1);
    const RegressionOutcome outcome = RegressAllStageDischarge(study).Sections[0];

    int above = 0;
    for (const float stage : section.CalStage) above += stage > section.Szf ? 1 : 0;
    const RatingFate expected = above >= 2                                   ? RatingFate::kFitted
                                : above == 1 && std::abs(shift) < kTolerance ? RatingFate::kKept
                                                                             : RatingFate::kCleared;
    SCOPED_TRACE(testing::Message()
                 << "trial " << trial << " shift " << shift << " above " << above);
    EXPECT_EQ(outcome.Given.Fate, expected);
    EXPECT_EQ(outcome.Dual.Fate, study.Header.DualSdrMethod ? expected : RatingFate::kLeft);
    if (expected == RatingFate::kCleared) {
      EXPECT_EQ(section.LogLogStageA, 0);
      EXPECT_EQ(section.LogLogFlowA, 0);
      continue;
    }
    if (expected == RatingFate::kFitted && shift != 0) continue;  // a new least-squares line
    for (int set = 0; set < 3; ++set) {
      if (section.CalStage[set] <= section.Szf) continue;
      const float level = RatingLevel(section, WslMethod::kLogLog, section.GivenFlow[set]);
      EXPECT_NEAR(level, section.CalStage[set], kTolerance);
    }
  }
}

// The trapezoid's flows follow 25 (stage - 98) ^ 2; a visit without velocities has no calculated
// flow.
TEST(StageDischarge, DualRatingPassesOverVisitsWithoutACalculatedFlow) {
  Study study = TrapezoidStudy();
  study.Header.DualSdrMethod = true;
  CrossSectionRecord& section = study.Sections[0];
  section.CalcFlow = {0, 100, 400};
  EXPECT_EQ(RegressAllStageDischarge(study).Sections[0].Dual.Fate, RatingFate::kFitted);
  EXPECT_FLOAT_EQ(DualRatingFlow(section, 101), 225);

  section.CalcFlow = {0, 0, 400};
  EXPECT_EQ(RegressAllStageDischarge(study).Sections[0].Dual.Fate, RatingFate::kKept);
  EXPECT_FLOAT_EQ(DualRatingFlow(section, 101), 225);  // kept as it was

  section.CalcFlow = {};
  study.Header.DualSdrMethod = false;
  section.DualLogLogFlowA = 0;
  EXPECT_EQ(RegressAllStageDischarge(study).Sections[0].Dual.Fate, RatingFate::kLeft);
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
