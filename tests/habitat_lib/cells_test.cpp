/*
 * Checks how a cross section is cut into cells and how each cell is rated. The geometry tests give
 * BuildCells a bed, velocities and a water level, and compare whole columns of the resulting
 * cells. The rating tests change one setting of the flume project at a time and rate a single cell
 * through CsfOf, except for the attribute of an offset cell, which needs a row of points.
 */
#include <gmock/gmock.h>

#include "support/habitat_fixtures.h"

namespace vardune::habitat {
namespace {

using ::testing::FloatNear;
using ::testing::Pointwise;

// Pointwise also fails when the two rows differ in length, so a missing or extra cell is caught.
auto AreNear(const std::vector<float>& expected) { return Pointwise(FloatNear(1e-4f), expected); }

std::vector<float> Column(const std::vector<CellRecord>& cells, float CellRecord::*field) {
  std::vector<float> values;
  for (const CellRecord& cell : cells) values.push_back(cell.*field);
  return values;
}

const std::vector<float> kRising = {1, 2, 3, 4, 5};

TEST(Cells, CenteredCellsEndAtTheWaterline) {
  // The left bank is wet from station 2.5, the right one to 32.5.
  const auto cells =
      BuildCells(BedProfile({103, 99, 98, 101, 105}), kRising, 102, CellPositionMethod::kCentered);
  // The depths are means over the width of the cell. The second cell runs from 5 to 15 with depths
  // of 1, 3 and 3.5 at its left edge, vertical and right edge: 5 * 2 + 5 * 3.25 = 26.25 over 10
  // gives 2.625. The last vertical is dry but keeps a cell of width 0, so cells and verticals stay
  // in step.
  EXPECT_THAT(Column(cells, &CellRecord::LeftStation), AreNear({2.5, 5, 15, 25, 35}));
  EXPECT_THAT(Column(cells, &CellRecord::Width), AreNear({2.5, 10, 10, 7.5, 0}));
  EXPECT_THAT(Column(cells, &CellRecord::Depth), AreNear({0.5, 2.625, 3.5, 10 / 7.5, 0}));
  EXPECT_EQ(Column(cells, &CellRecord::Velocity), kRising);
}

TEST(Cells, OffsetCellsLieBetweenTheVerticals) {
  // The bed of 101.995 leaves 0.005 of water at station 30. The sliver beyond it, about 0.017
  // wide, counts as no width at all.
  const auto cells = BuildCells(BedProfile({103, 99, 98, 101.995f, 105}), kRising, 102,
                                CellPositionMethod::kOffset);
  EXPECT_THAT(Column(cells, &CellRecord::LeftStation), AreNear({2.5, 10, 20, 30, 40}));
  EXPECT_THAT(Column(cells, &CellRecord::Width), AreNear({7.5, 10, 10, 0, 0}));
  EXPECT_THAT(Column(cells, &CellRecord::Depth), AreNear({1.5, 3.5, 2.0025f, 0, 0}));
  // An offset cell takes the mean velocity of its two verticals, even where it is dry. The last
  // one has no right neighbour and keeps its own.
  EXPECT_THAT(Column(cells, &CellRecord::Velocity), AreNear({1.5, 2.5, 3.5, 4.5, 5}));
}

TEST(SuitabilityCurve, IsLinearBetweenPairsAndLevelBeyond) {
  // Two pairs share the value 2: exactly there the first one counts, just above it the second. So
  // 2.0005 lies halfway from 0.5 to 0.7 and gives 0.6, and 452 lies halfway from 4 to 900 and
  // gives 0.35.
  const SuitabilityCurve curve({{1, 0.2f}, {2, 1}, {2, 0.5}, {2.001f, 0.7f}, {4, 0.7f}, {900, 0}});
  const std::vector<CurvePair> cases = {{-5, 0.2f},      {1, 0.2f}, {1.5, 0.6f},  {2, 1},
                                        {2.0005f, 0.6f}, {3, 0.7f}, {452, 0.35f}, {1e30f, 0}};
  for (const auto& [value, suitability] : cases) {
    EXPECT_NEAR(curve.At(value), suitability, 1e-4) << value;
  }
  EXPECT_EQ(SuitabilityCurve({{3, 0.4f}}).At(7), 0.4f);
}

// One wet cell of area 1, rated with the flume's suitabilities of 0.5, 0.8 and 0.25.
float CsfOf(const FlumeProject& project, PointRecord point = {}, float velocity = 1) {
  // With an area of 1 the usable area equals the combined suitability, which is what CsfOf
  // returns.
  std::vector<CellRecord> cells = {{.Width = 1, .Depth = 1, .Velocity = velocity}};
  const HabitatRating rating =
      PrepareRating(project.Data.Study.Header, project.Job, project.Library, 0);
  return CellSuitabilityAndWua(rating, {&point, 1}, 1, cells).Usable;
}

TEST(CellRating, CombinesOnlyTheVariablesThatCount) {
  // The flags stand for velocity, depth and the two attributes. The point's attribute is 0, so
  // without zero attributes the 0.25 drops out: 0.5 * 0.8 = 0.4, and the geometric mean takes the
  // square root of that, not the cube root. With nothing to combine, the standard product is 1 but
  // the other two methods give 0. The weighted case divides by 2 + 3, leaving out the 9 of the
  // unused attribute.
  const struct {
    WuaMethods Methods;
    std::array<bool, 4> Use;
    float Csf;
  } cases[] = {
      {{CsfMethod::kStandard}, {true, false, true}, 0.125},
      {{CsfMethod::kStandard}, {false, false, false, true}, 1},  // no second attribute curve
      {{.UseZeroAttributes = false}, {true, true, true}, 0.4f},
      {{.CsfMethod = CsfMethod::kGeometricMean, .UseZeroAttributes = false},
       {true, true, true},
       0.632456f},
      {{CsfMethod::kGeometricMean}, {false, true, false, true}, 0.8f},
      {{CsfMethod::kGeometricMean}, {}, 0},
      {{CsfMethod::kLowestLimit}, {true, true}, 0.5},
      {{CsfMethod::kLowestLimit}, {}, 0},
      {{.CsfMethod = CsfMethod::kWeightedAverage,
        .VelWeight = 2,
        .DepthWeight = 3,
        .AttrWeight = 9},
       {true, true},
       (2 * 0.5f) * (3 * 0.8f) / 5},
  };
  for (const auto& test : cases) {
    FlumeProject project;
    project.Job.Methods = test.Methods;
    project.Job.Selections[0].UseVariable = test.Use;
    EXPECT_NEAR(CsfOf(project), test.Csf, 1e-5) << &test - cases;
  }
}

TEST(CellRating, RatesAnEddyByItsSpeed) {
  FlumeProject project;
  project.Library.CurveSets[0].Curves = {CurvePairs{{0, 0}, {4, 1}}};
  // The speed of 3 is looked up, 3 / 4 = 0.75. The sign only tells the direction.
  EXPECT_FLOAT_EQ(CsfOf(project, {}, -3), 0.75);
}

TEST(CellRating, AnAttributeCurveGoesByNameThenByHandThenByPosition) {
  const struct {
    const char* CurveName;
    AttributeAssignment ByHand;
    float Rated;
  } cases[] = {{"cover", AttributeAssignment::kFirst, 0.2f},
               {"SHADE", AttributeAssignment::kSecond, 0.2f},
               {"SHADE", AttributeAssignment::kNone, 0.1f}};
  for (const auto& test : cases) {
    FlumeProject project;
    // The curve gives a tenth of the attribute, so the result tells which one was used: 0.1 for
    // the first, 0.2 for the second. The name cover wins over the choice of the first by hand, and
    // a curve with neither a known name nor a choice goes to the attribute of its position.
    project.Library.CurveSets[0].Curves = {CurvePairs{}, {}, {{0, 0}, {10, 1}}};
    project.Library.CurveSets[0].SetAttributeName1 = test.CurveName;
    project.Job.Selections[0].AttributeAssignment = test.ByHand;
    EXPECT_NEAR(CsfOf(project, {.Attribute1 = 1, .Attribute2 = 2}), test.Rated, 1e-6);
  }
}

TEST(CellRating, AnOffsetCellTakesTheAttributeOnItsRight) {
  FlumeProject project;
  project.Job.Methods = {.CellPositionMethod = CellPositionMethod::kOffset,
                         .UseZeroAttributes = false};
  const std::vector<PointRecord> points = {{}, {.Attribute1 = 5}, {}};
  const auto factors = RateAttributes(
      PrepareRating(project.Data.Study.Header, project.Job, project.Library, 0), points);
  // Cell 0 lies between points 0 and 1 and takes the 5 of point 1. Cell 1 takes the 0 of point 2,
  // which does not count here and leaves the factor at 1.
  EXPECT_EQ(factors[0].Asf, 0.25);
  EXPECT_EQ(factors[1].Asf, 1);
}

}  // namespace
}  // namespace vardune::habitat
