/*
 * Checks the conveyance model on a V whose sides run out 5 ft for each foot of rise, calibrated
 * with a flow of 100 at level 102, so that the expected values follow from closed formulas. A
 * section is calibrated first; the rating then gives a flow for a level, or a level and a status
 * for each flow.
 */
#include "models/lib/conveyance.h"

#include <gmock/gmock.h>

#include <cmath>

#include "models/lib/conveyance_search.h"
#include "models/lib/rating_curves.h"
#include "models/support/channels.h"

namespace vardune::models {
namespace {

using enum ConveyanceStatusCode;

LevelSearch LevelAt(const HeaderRecord& header, const CrossSectionRecord& section, float flow) {
  return ComputeConveyanceWsls(CalibrateConveyanceXs(header, section, 1), std::vector{flow}).at(0);
}

// In the V, A goes with depth^2 and R with depth, so Q = 100 (depth / 2)^(2 + m).
TEST(Conveyance, FindsTheLevelsOfAVSection) {
  const CrossSectionRecord section = VSection();
  // The flows are not sorted, and each answer stands at the index of its flow. For 40 the depth is
  // 2 * 0.4^(1 / 2.667) = 1.418.
  const std::vector<float> flows = {0, 40, 400, 250};
  const auto found = ComputeConveyanceWsls(CalibrateConveyanceXs({}, section, 1), flows);
  ASSERT_EQ(found.size(), 4U);
  EXPECT_EQ(found[0].Level, 100);
  EXPECT_NEAR(found[1].Level, 101.418, 0.007);
  EXPECT_NEAR(found[2].Level, 103.363, 0.007);
  EXPECT_NEAR(found[3].Level, 102.820, 0.007);
  EXPECT_NEAR(LevelAt({.ConveyanceEquation = ConveyanceEquation::kChezy}, section, 400).Level,
              103.482, 0.007);
}

TEST(Conveyance, BetaAndTheSzfBendTheRating) {
  const double plain = std::pow(1.5, 2.667);
  const double radius = 20 / (2 * std::sqrt(104.0));  // at the calibration stage
  const double smoother = std::log10(2.42 * 1.5 * radius / 0.5) / std::log10(2.42 * radius / 0.5);
  struct Case {
    HeaderRecord Header;
    float Beta;
    double Ratio;  // of the flow at 103 to that at 102
  };
  // Where n goes with Q^-beta, Q^(1 - beta) follows the plain rating, hence the power 1 / 0.8. A
  // substrate size of 3 makes the logarithm at calibration that of 2.42 * 0.98 / 3 = 0.79, which
  // is negative, and -0.5 has none: both give no flow. Counted from the SZF of 101, the radius
  // doubles between 102 and 103 while the area grows by 1.5^2.
  const std::vector<Case> cases = {
      {{}, 0, plain},
      {{}, 0.2F, std::pow(plain, 1 / 0.8)},
      {{}, 1, plain},  // The substitution runs away.
      {{.BetaAdjustmentType = BetaAdjustment::kHydraulicRadius}, 0.5F, plain * std::sqrt(1.5)},
      {{.BetaAdjustmentType = BetaAdjustment::kSubstrateSize},
       0.5F,
       plain * smoother / std::pow(1.5, 1.0 / 6)},
      {{.BetaAdjustmentType = BetaAdjustment::kSubstrateSize}, 3, 0},
      {{.BetaAdjustmentType = BetaAdjustment::kSubstrateSize}, -0.5F, 0},
      {{.ReduceRadiusAtSzf = true}, 0, 2.25 * std::pow(2, 0.667)},
  };
  for (const Case& c : cases) {
    CrossSectionRecord section = VSection();
    section.Szf = 101;
    section.ConveyanceBeta = c.Beta;
    const ConveyanceRating rating = CalibrateConveyanceXs(c.Header, section, 1);
    // The tolerance shrinks with the ratio, so a ratio of 0 asks for exactly 0.
    EXPECT_NEAR(ConveyanceFlowAtWsl(rating, 103), 100 * c.Ratio, 0.2 * c.Ratio) << c.Beta;
    EXPECT_EQ(ConveyanceFlowAtWsl(rating, 100.9F), 0);
  }
}

TEST(Conveyance, EndsWhenNoLevelWillDo) {
  CrossSectionRecord section = VSection();
  EXPECT_EQ(LevelAt({}, section, 1e6F).Status, kTableAboveBanks);
  // A stage below the bed leaves no conveyance to calibrate with. The search must still end, even
  // under a high point of 1e30 that small steps would never reach.
  section.CalStage[0] = 99;
  EXPECT_EQ(LevelAt({}, section, 50).Status, kTableAboveBanks);
  section.HighPoint = 1e30F;
  EXPECT_EQ(LevelAt({}, section, 50).Status, kTableAboveBanks);
}

// 30 ft deep, where the table's 200 rows reach only 20.
TEST(Conveyance, FollowsADeepRiverBeyondItsFirstTable) {
  CrossSectionRecord section = VSection();
  // The sides keep the slope of the V, so 15^2.667 times the flow takes 15 times the depth of 2.
  section.Points = {{0, 140}, {200, 100}, {400, 140}};
  section.HighPoint = 140;
  const LevelSearch search = LevelAt({}, section, 100 * std::pow(15.0F, 2.667F));
  EXPECT_EQ(search.Status, kOk);
  EXPECT_NEAR(search.Level, 130, 0.06);
}

TEST(RatingCurves, SpanTheRangeOfFlowsForEverySet) {
  CrossSectionRecord section = VSection();
  section.LogLogFlowA = 25;
  section.LogLogFlowB = 2;
  const auto compute = [&] {
    return ComputeRatingFlows(
        {}, section, RatingTestLevels({}, section, hydraulics::kUsualRatingRange, 10).value());
  };
  const RatingCurves curves = compute();
  ASSERT_EQ(curves.Levels.size(), 10U);
  EXPECT_NEAR(curves.Flows[0].front(), 40, 0.2);
  EXPECT_NEAR(curves.Flows[0].back(), 250, 1.25);
  EXPECT_TRUE(curves.Flows[1].empty());
  const double depth = curves.Levels.back() - 100;
  // The area is 5 depth^2 and the top width 10 depth, so A / T in the critical flow is depth / 2.
  EXPECT_NEAR(curves.CriticalFlows.back(), 5 * depth * depth * std::sqrt(32.2 * depth / 2), 0.01);
  EXPECT_NEAR(curves.RegressionFlows.back(), 25 * depth * depth, 0.01);

  EXPECT_FALSE(RatingTestLevels({}, section, kWideRatingRange, 30, [] { return true; }));
  // The lambda holds the section by reference and so sees this stage.
  section.CalStage[0] = 99;
  EXPECT_NE(compute().Status, RatingStatus::kOk);
}

}  // namespace
}  // namespace vardune::models
