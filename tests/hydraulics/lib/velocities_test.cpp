/*
 * Checks the velocity model on a small trapezoid whose answers can be worked by hand: its
 * geometry, the roughness and velocity law that calibration gives each vertical, and the
 * velocities computed from them. A velocity test alters a copy of the section, hands it to
 * CalibrateCrossSection with a header, and then looks at the cells of the model or passes it to
 * ComputeCellVelocities with a flow and a water level. Vaf is the flow to be carried over the flow
 * the cells carry by themselves, and the velocities given back are already multiplied by it.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "hydraulics/lib/beta_control.h"
#include "hydraulics/lib/cell_velocities.h"
#include "hydraulics/lib/readiness.h"
#include "support/trapezoid.h"

namespace vardune::hydraulics {
namespace {

using testing::AllOf;
using testing::Each;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

// Pointwise also fails when the lengths differ, so a missing vertical cannot pass.
auto Near(const std::vector<float>& values) { return Pointwise(FloatNear(1e-3f), values); }

std::vector<float> Roughness(const VelocityModel& model) {
  std::vector<float> values;
  for (const CellCalibration& cell : model.Cells) values.push_back(cell.CellRoughness);
  return values;
}

// The wet verticals follow 0.2 Q^0.5 in three sets, Q / 100 in two, and have 3.0 in one.
CrossSectionRecord RegressionSection() {
  CrossSectionRecord section = TrapezoidSection();
  section.VelocityMethod = VelocityMethod::kRegression;
  section.Points[1].Velocities = {1, 2, 4};
  section.Points[2].Velocities = {0, 1, 4};
  section.Points[3].Velocities = {0, 3, 0};
  return section;
}

TEST(Geometry, OfATrapezoid) {
  const auto points = TrapezoidSection().Points;
  const auto wet = ComputeHydraulicGeometry(points, 100);
  EXPECT_EQ(wet.WetCount, 3);
  // At 100 the bed lies 2 deep over a width of 20 and each bank adds a triangle of 5 by 2: area 40
  // + 2 x 5 = 50, top width 20 + 2 x 5 = 30, perimeter 20 + 2 x 5.385 = 30.770, radius 50 / 30.770
  // = 1.625.
  EXPECT_THAT((std::vector{wet.Area, wet.TopWidth, wet.WettedPerimeter, wet.MeanDepth,
                           wet.HydraulicRadius}),
              Near({50, 30, 30.770f, 1.667f, 1.625f}));
  EXPECT_NEAR(
      ComputeHydraulicGeometry(points, 100, RadiusKind::kConveyanceWeighted).HydraulicRadius, 1.76,
      0.005);
  EXPECT_EQ(ComputeHydraulicGeometry(points, 103).WetCount, 4);
  // 98 is the bed itself: there is neither area nor perimeter, and the radius must be 0 rather
  // than 0 / 0.
  EXPECT_EQ(ComputeHydraulicGeometry(points, 98).HydraulicRadius, 0);
  // Half-way to the edge on the left, (2 + 0) / 2 x 2.5, and 2 x 5 on the right.
  EXPECT_FLOAT_EQ(ComputeCellGeometry(points, 1, 100).Area, 12.5f);
}

TEST(Velocities, OneVelocityCalibrationGivesBackItsFlow) {
  for (const VelocityRules& rules : {kHydraulicRules, kHabitatRules}) {
    const VelocityModel model = CalibrateCrossSection({}, TrapezoidSection(), rules);
    EXPECT_THAT(Roughness(model), Each(FloatNear(0.0593f, 5e-5f)));
    const CellVelocities measured = ComputeCellVelocities(model, 100, 100);
    // The three cells hold 12.5 + 20 + 12.5 = 45 of the area of 50, since the outer ones reach
    // only half-way to the edge. At the measured 2.0 they carry 90, and Vaf is 100 / 90.
    EXPECT_NEAR(measured.CalculatedFlow, 90, 1e-3);
    EXPECT_NEAR(measured.Vaf, 1.1111, 1e-4);
    // At 101 the outer cells hold 3 x 5 + 1.5 x 3.75 = 20.625 each and the middle one 30. Depth
    // and roughness are the same in all three, so each runs at 225 / 71.25 = 3.158.
    EXPECT_THAT(ComputeCellVelocities(model, 225, 101).Velocities,
                Near({0, 3.158f, 3.158f, 3.158f, 0}));
  }
}

TEST(Velocities, DistributionFactorsGiveBackTheMeasuredPattern) {
  CrossSectionRecord section = TrapezoidSection();
  section.Points[2].Velocities[1] = 2.5f;
  const HeaderRecord header{.VRC = 0.3f,
                            .VelocityAlgorithm = VelocityAlgorithm::kDistributionFactors};
  // At the flow and level of the measurement the factors leave nothing to adjust, so the
  // velocities come back unscaled.
  const auto result = ComputeCellVelocities(CalibrateCrossSection(header, section), 100, 100);
  EXPECT_THAT(result.Velocities, Near({0, 2, 2.5f, 2, 0}));  // 2 x 25 + 2.5 x 20 = 100
  EXPECT_NEAR(result.Vaf, 1, 1e-4);
}

TEST(Velocities, RoughnessIsGivenLimitedOrTakenFromTheNeighbour) {
  CrossSectionRecord section = TrapezoidSection();
  section.Points[1].Velocities[1] = 1;  // n 0.1185
  section.Points[3].GivenN = 0.02f;
  section.Nmax = 0.1f;
  section.UseNLimits = true;
  // The second vertical has its 0.1185 cut to Nmax, the fourth takes its given 0.02, and the
  // banks, which have no velocity, copy the wet vertical beside them.
  EXPECT_THAT(Roughness(CalibrateCrossSection({.UseGivenN = true}, section)),
              Near({0.1f, 0.1f, 0.0593f, 0.02f, 0.02f}));
  // Without UseGivenN the 0.02 is ignored. Metric units drop the factor of about 1.49 from
  // Manning's equation, so 0.1185 becomes 0.0796, now under Nmax, and 0.0593 becomes 0.0398.
  EXPECT_THAT(Roughness(CalibrateCrossSection({.UnitsFlag = Units::kMetric}, section)),
              Near({0.0796f, 0.0796f, 0.0398f, 0.0398f, 0.0398f}));
  section.VelocityMethod = VelocityMethod::kDepth;
  EXPECT_THAT(Roughness(CalibrateCrossSection({}, section)), Each(kDefaultRoughness));
}

TEST(Velocities, BetaControlReplacesTheExponents) {
  struct Case {
    int Control;
    std::vector<float> Laws;  // A and B of the three wet verticals
  };
  // The mean exponent is 0.5 and not (0.5 + 1) / 2, so only the vertical with three velocities
  // enters it. A is then fitted to the new B in one of two ways. For the mean it is the sum of the
  // velocities over the sum of Q ^ B: (1 + 4) / (10 + 20) = 5 / 30, and 3 / 10 for the single
  // velocity. For the limit it is the mean of the quotients: (1 / 31.62 + 4 / 89.44) / 2 = 0.0382.
  const Case cases[] = {
      {kNoBetaControl, {0.2f, 0.5f, 0.01f, 1, 0, 0}},
      {kAverageForAll, {0.2f, 0.5f, 5.0f / 30, 0.5f, 0.3f, 0.5f}},
      {kAverageForSingles, {0.2f, 0.5f, 0.01f, 1, 0.3f, 0.5f}},
      {kLimitToBmax, {0.2f, 0.5f, 0.0382f, 0.75f, 0, 0}},
      {kAverageForFew, {0.2f, 0.5f, 5.0f / 30, 0.5f, 0.3f, 0.5f}},
      {kAverageForSinglesAndLimit, {0.2f, 0.5f, 0.0382f, 0.75f, 0.3f, 0.5f}},
  };
  for (const Case& each : cases) {
    const auto model =
        CalibrateCrossSection({.BMAX = 0.75f, .BetaControl = each.Control}, RegressionSection());
    std::vector<float> laws;
    for (const int i : {1, 2, 3}) {
      laws.insert(laws.end(), {model.Cells[i].CellCoefA, model.Cells[i].CellExpB});
    }
    EXPECT_THAT(laws, Near(each.Laws)) << each.Control;
  }
}

TEST(Velocities, AnEddyIsLinearInTheLogarithmAndEscapesBetaControl) {
  CrossSectionRecord section = RegressionSection();
  section.Points[2].Velocities = {-1, 0, 1};  // so 0 at the geometric mean, 100
  const auto model = CalibrateCrossSection({.BetaControl = kAverageForAll}, section);
  // B is here the slope per decade of flow: the velocity rises by 2 from 25 to 400, a factor of
  // 16. Had the beta control touched this vertical, B would be the mean of 0.5.
  EXPECT_NEAR(model.Cells[2].CellExpB, 2 / std::log10(16.0), 1e-4);
  EXPECT_NEAR(ComputeCellVelocities(model, 100, 100).Velocities[2], 0, 1e-4);
}

TEST(Velocities, ASetWithoutAFlowTakesNoPartInTheRegression) {
  CrossSectionRecord section = RegressionSection();
  // Zero has no logarithm, so the 9 that goes with it must drop out; 2 at 100 and 4 at 400 still
  // give 0.2 Q ^ 0.5.
  section.GivenFlow[0] = 0;
  section.Points[1].Velocities[0] = 9;
  const CellCalibration cell = CalibrateCrossSection({}, section).Cells[1];
  EXPECT_EQ(cell.CellVelocityCount, 2);
  EXPECT_THAT((std::vector{cell.CellCoefA, cell.CellExpB, cell.CellRoughness}),
              Near({0.2f, 0.5f, 0.0593f}));
}

TEST(Velocities, ASteepExponentIsReported) {
  CrossSectionRecord section = RegressionSection();
  section.Points[2].Velocities = {0, 0.01f, 4};
  // 0.01 at 100 and 4 at 400 make B = ln 400 / ln 4 = 4.32. Verticals are reported by number from
  // 1, so index 2 is 3.
  EXPECT_EQ(CalibrateCrossSection({}, section).SteepVertical, 3);
}

TEST(Velocities, TheDualRatingReplacesTheFlow) {
  CrossSectionRecord section = TrapezoidSection();
  section.WslMethod = WslMethod::kLogLog;
  section.DualLogLogFlowA = 22.5f;
  section.DualLogLogFlowB = 2;
  const auto model = CalibrateCrossSection({.DualSdrMethod = true}, section);
  // The dual rating gives 22.5 x (100 - 98) ^ 2 = 90, just what the cells carry, where the flow
  // passed in would make Vaf 1.111.
  EXPECT_NEAR(ComputeCellVelocities(model, 100, 100).Vaf, 1, 1e-4);
}

// The cells of the outer verticals hold 12.5 each, so without the middle one 2.0 carries 50.
TEST(Velocities, AVerticalWithoutRoughnessCarriesNothing) {
  for (const VelocityRules& rules : {kHydraulicRules, kHabitatRules}) {
    VelocityModel model = CalibrateCrossSection({}, TrapezoidSection(), rules);
    model.Cells[2].CellRoughness = 0;
    const CellVelocities result = ComputeCellVelocities(model, 100, 100);
    EXPECT_NEAR(result.CalculatedFlow, 50, 1e-3);
    // Vaf is 100 / 50 = 2, which doubles the outer velocities.
    EXPECT_THAT(result.Velocities, Near({0, 4, 0, 4, 0}));
  }
  // Only the hydraulic program takes a roughness below 0.0001 for none.
  VelocityModel model = CalibrateCrossSection({}, TrapezoidSection());
  model.Cells[2].CellRoughness = 0.00005f;
  EXPECT_NEAR(ComputeCellVelocities(model, 100, 100).CalculatedFlow, 50, 1e-3);
}

// Two visits 1 % apart in flow, 1.0 and 1.1 at every wet vertical: v grows as Q ^ (ln 1.1 / ln
// 1.01) = Q ^ 9.5788, which a single cannot carry to 20 times the measured flow.
TEST(Velocities, AnExtrapolationThatOverflowsIsToldAndRefused) {
  CrossSectionRecord section = TrapezoidSection();
  section.VelocityMethod = VelocityMethod::kRegression;
  section.GivenFlow = {1000, 1010};
  section.CalStage = {100, 100};
  for (const int wet : {1, 2, 3}) section.Points[wet].Velocities = {1, 1.1f};
  section.VelSetCount = 2;
  section.WslMethod = WslMethod::kDirectEntry;
  section.DirectWsls = {100, 100, 100};
  const VelocityModel model = CalibrateCrossSection({}, section);
  ASSERT_NEAR(model.Cells[2].CellExpB, 9.5788, 1e-3);
  // Q ^ B itself overflows: 5000 ^ 9.5788 is about 10 ^ 35 and fits, 20000 ^ 9.5788 is about 10 ^
  // 41, above the 3.4 x 10 ^ 38 of a float. The loop accepts either outcome but nothing between
  // them: still water, or velocities that carry the flow.
  for (const float flow : {500.0f, 1005.0f, 2000.0f, 5000.0f, 20000.0f, 1e6f}) {
    SCOPED_TRACE(flow);
    const CellVelocities result = ComputeCellVelocities(model, flow, 100);
    if (result.Overflowed) {
      EXPECT_THAT(result.Velocities, Each(0));
    } else {
      EXPECT_NEAR(result.CalculatedFlow * result.Vaf / flow, 1, 1e-4);
    }
  }
  EXPECT_FALSE(ComputeCellVelocities(model, 1005, 100).Overflowed);
  EXPECT_TRUE(ComputeCellVelocities(model, 20000, 100).Overflowed);

  Study study{.Sections = {TrapezoidSection(), section}};
  study.Header.CalibrationFlowCount = 2;
  study.Header.CalibrationFlows = {1005, 20000};
  // Section numbers count from 1. The plain trapezoid can take 20000, and the steep section is not
  // asked about.
  EXPECT_EQ(OverflowText(study, std::vector<int>{1}), "");
  study.Header.CalibrationFlows[1] = 1010;
  EXPECT_EQ(OverflowText(study, std::vector<int>{2}), "");
  study.Header.CalibrationFlows[1] = 20000;
  EXPECT_THAT(OverflowText(study, std::vector<int>{2}),
              AllOf(HasSubstr("XS #2 Trapezoid"), HasSubstr("calibration flow 20000"),
                    HasSubstr("overflow"), HasSubstr("flow ^ 9.58")));
}

TEST(Velocities, DegenerateCasesGiveStillWater) {
  CrossSectionRecord section = RegressionSection();
  section.EnergySlope = -1;
  const auto model = CalibrateCrossSection({}, section, kHabitatRules);
  EXPECT_EQ(model.Section.EnergySlope, kDefaultEnergySlope);
  // In turn: no flow, water level with the bed, water below it, and values so near the largest
  // float that an area worked out from them overflows.
  for (const auto& [flow, wsl] : {std::pair{0.0f, 100.0f}, {50, 98}, {50, 97}, {3e38f, 3e38f}}) {
    const CellVelocities result = ComputeCellVelocities(model, flow, wsl);
    EXPECT_THAT(result.Velocities, Each(0));
    EXPECT_EQ(result.Vaf, 0);
  }
  // One point encloses no cell, and an empty list has no first point to read. The order matters,
  // because resize would fill a grown list with blank points.
  for (const int count : {1, 0}) {
    section.Points.resize(count);
    EXPECT_EQ(ComputeCellVelocities(CalibrateCrossSection({}, section), 10, 103).Vaf, 0);
  }
}

}  // namespace
}  // namespace vardune::hydraulics
