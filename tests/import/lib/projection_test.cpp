/*
 * Checks, without drawing anything, where sections are placed along the reach, how their points
 * are projected, where water and velocity bars end, and how the zoom ratios step. Placement comes
 * first: the fitting ratio is taken from it, and a section is then projected at its own position.
 * The expected values are worked out by hand on small sections.
 */
#include "import/lib/projection.h"

#include <gmock/gmock.h>

namespace vardune::import {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::FieldsAre;

CrossSectionRecord Vee(float distance = 0, float stage = 0) {
  return {.Points = {{0, 102}, {10, 100}, {20, 102}},
          .CalStage = {stage},
          .UpstreamDistance = distance};
}

TEST(Projection, RaisesAndSwingsASectionByItsDistance) {
  const Study study{.Sections = {Vee(), Vee(10)}};
  const auto placed = PlaceSections(study, ViewKind::kRotatable, Spacing::kSurveyed);
  Viewpoint view{.DistanceRatio = FittingDistanceRatio(study, placed, ViewKind::kRotatable)};
  // Holds the view by reference, so a rotation set later shows in the next call. The rise of 2.887
  // is 5 tan 30, and rotating the view does not change it.
  const auto thalweg = [&] { return ProjectSection(Vee(), placed[1].Position, view).Points[1]; };
  EXPECT_DOUBLE_EQ(thalweg().X, 5);
  EXPECT_NEAR(thalweg().BedY, 102.887, 0.0005);
  view.Rotation = 30;  // 5 cos 30 - 5 sin 30
  EXPECT_NEAR(thalweg().X, 1.830, 0.0005);
  EXPECT_NEAR(thalweg().BedY, 102.887, 0.0005);
  // 40 / 10 / 8
  EXPECT_EQ(FittingDistanceRatio(study, placed, ViewKind::kStepped), 0.5);
}

TEST(Projection, FindsTheWatersEdges) {
  const auto at = [](float stage) { return ProjectSection(Vee(0, stage), 0, {.WidthRatio = 1}); };
  // A stage of 101 meets banks that run from 102 to 100 halfway, at stations 5 and 15. At 103 the
  // water overtops both ends and stops at them, and the end point is lifted from 102 to the water
  // level.
  EXPECT_THAT(*at(101).Edges, FieldsAre(5, 15, 0, 2));
  EXPECT_THAT(*at(103).Edges, FieldsAre(0, 20, 0, 2));
  EXPECT_EQ(at(103).Points.front().BedY, 103);
  EXPECT_FALSE(at(99).Edges);
  EXPECT_FALSE(at(0).Edges);
}

TEST(Projection, CutsVelocityBarsAtTheWatersEdges) {
  const CrossSectionRecord section{
      .Points = {{0, 104, 0, {1}}, {4, 103}, {8, 100, 0, {2}}, {12, 100}, {24, 103}},
      .CalStage = {100.75}};
  const ProjectedSection projected =
      ProjectSection(section, 0, {.Kind = ViewKind::kStepped, .WidthRatio = 1});
  // Point 0 stands above the stage of 100.75 but has a velocity, and counts as wet; point 1, also
  // above it, has none and does not.
  EXPECT_TRUE(projected.Points[0].Wet);
  EXPECT_FALSE(projected.Points[1].Wet);
  EXPECT_THAT(VelocityBarAt(projected, 0), FieldsAre(0, 2, false));
  // Bars reach halfway to the neighbouring points unless the water ends sooner: 6 is cut to 7
  // here, and 18 to 15 at the next point.
  EXPECT_THAT(VelocityBarAt(projected, 2), FieldsAre(DoubleEq(7), 10, true));
  EXPECT_THAT(VelocityBarAt(projected, 3), FieldsAre(10, DoubleEq(15), true));
}

TEST(ReachLayout, SpacesTheSectionsThatHavePoints) {
  const struct {
    ViewKind Kind;
    import::Spacing Spacing;
    float Second;
    double Positions[2];  // of the second and the fourth cross-section
  } cases[] = {
      {ViewKind::kRotatable, Spacing::kSurveyed, 0, {25, 72}},
      {ViewKind::kStepped, Spacing::kSurveyed, 0, {50, 97}},
      {ViewKind::kRotatable, Spacing::kEqual, 10, {25, 75}},
      {ViewKind::kRotatable, Spacing::kEqual, 700, {100, 300}},
      {ViewKind::kStepped, Spacing::kEqual, 600, {500, 1500}},
      {ViewKind::kStepped, Spacing::kEqual, 10.4F, {10, 30}},
  };
  for (const auto& [kind, spacing, second, positions] : cases) {
    // The third section has no points and gets no place, yet the fourth keeps its number and the 7
    // still counts: 25 + 7 + 40 = 72. With equal spacing its slot stays too: three steps of 25
    // make 75.
    const Study study{.Sections = {Vee(), Vee(second), {.UpstreamDistance = 7}, Vee(40)}};
    EXPECT_THAT(
        PlaceSections(study, kind, spacing),
        ElementsAre(FieldsAre(1, 0), FieldsAre(2, positions[0]), FieldsAre(4, positions[1])));
  }
}

TEST(ReachLayout, RatiosStepMoreCoarselyAsTheyGrow) {
  const struct {
    float Down, Ratio, Up;
  } steps[] = {{0, 0, 0.01F},        {0.08F, 0.09F, 0.1F}, {0.09F, 0.1F, 0.2F}, {1.9F, 2, 2.1F},
               {1.85F, 2.1F, 2.35F}, {4.6F, 5.1F, 5.6F},   {10, 12, 12.5F}};
  // The step depends on the ratio it starts from, so up and down need not undo each other: 2 goes
  // up to 2.1, but 2.1 goes down by 0.25 to 1.85.
  for (const auto& [down, ratio, up] : steps) {
    EXPECT_EQ(LargerDistanceRatio(ratio), up);
    EXPECT_EQ(SmallerDistanceRatio(ratio, ViewKind::kRotatable), down);
  }
  // The stepped view takes the plain step of 0.5, where the rotatable view drops from 12 straight
  // to 10.
  EXPECT_EQ(SmallerDistanceRatio(12, ViewKind::kStepped), 11.5);
  EXPECT_EQ(SmallerWidthRatio(0.01F), 0.01F);
}

}  // namespace
}  // namespace vardune::import
