/*
 * Checks the habitat run from its water levels to its weighted areas, and the arithmetic that
 * shares a reach out among its cross-sections. The run tests change one thing in a fresh
 * FlumeProject, pass its Inputs to ComputeWua or FindRunProblems and compare figures that can be
 * worked out by hand. The reach tests build ReachRecord lists directly and let RecomputeReach
 * rewrite them in place, so each call starts from what the last one left. The randomized ones draw
 * from a fixed seed, so a failure comes back at the same test number.
 */
#include <gmock/gmock.h>

#include <random>

#include "habitat/lib/habitat_hydraulics.h"
#include "habitat/lib/job_reach.h"
#include "support/habitat_fixtures.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;

// One section holds values for several methods at once, so a case passes only if the right fields
// are read. At a flow of 64 the log-log level is 99 + 0.5 x 64^0.5 = 103. The calibration stage
// needs its given flow to match the header's: 10.01 against 10 yields 0, 20 against 20 yields 102.
// The backwater regression gives 99 + 2 = 101, counted from Szf; from Thalweg it would be 102.
TEST(WslAtFlow, GoesByTheMethodOfTheSection) {
  const HeaderRecord header{.CalibrationFlows = {10, 20}};
  CrossSectionRecord section{.CalStage = {101, 102},
                             .GivenFlow = {10.01f, 20},
                             .Szf = 99,
                             .Thalweg = 100,
                             .LogLogStageA = 0.5,
                             .LogLogStageB = 0.5,
                             .BackwaterFitA = 2,
                             .DirectWsls = {99.999f, 100}};
  const struct {
    WslMethod Method;
    int FlowIndex;
    float Wsl;
  } cases[] = {{WslMethod::kCalibrationStage, 0, 0},
               {WslMethod::kCalibrationStage, 1, 102},
               {WslMethod::kLogLog, 0, 103},
               {WslMethod::kConveyanceRegression, 1, 0},
               {WslMethod::kBackwaterRegression, 0, 101},
               {WslMethod::kBackwater, 0, 0},
               {WslMethod::kDirectEntry, 1, 100}};
  for (const auto& test : cases) {
    section.WslMethod = test.Method;
    // The pointer difference prints the index of the failing case.
    EXPECT_FLOAT_EQ(WslAtFlow(header, section, test.FlowIndex, 64), test.Wsl) << &test - cases;
  }
}

TEST(WuaRun, CombinesTheSuitabilitiesByEachMethod) {
  // The gross area is 40000, so the expected values stand for factors of 0.1, 0.464, 0.25 and
  // 0.0333. The geometric mean is the cube root of the standard product: 0.1^(1/3) x 40000 =
  // 18566.4.
  const std::pair<CsfMethod, float> cases[] = {{CsfMethod::kStandard, 4000},
                                               {CsfMethod::kGeometricMean, 18566.4f},
                                               {CsfMethod::kLowestLimit, 10000},
                                               {CsfMethod::kWeightedAverage, 1333.33f}};
  for (const auto& [method, wua] : cases) {
    FlumeProject project;
    project.Job.Methods.CsfMethod = method;
    const FlowWuaTable table = ComputeWua(project.Inputs())->Table;
    EXPECT_FLOAT_EQ(table.GrossAreaTable[0], 40000);
    EXPECT_NEAR(table.WuaTable[0][0], wua, 0.05);
  }
}

TEST(WuaRun, RatesDepthAndVelocityCellByCell) {
  FlumeProject project;
  // The first set rates velocity alone and the second depth alone, as a curve's place in Curves
  // decides its variable. A velocity of 2 on the line from 0 to 8 rates 0.25, and 0.25 x 40000 =
  // 10000.
  project.Library.CurveSets = {{.Curves = {CurvePairs{{0, 0}, {8, 1}}}},
                               {.Curves = {CurvePairs{}, {{0, 0}, {4, 1}}}}};
  project.ResetJob();
  // 160 through 40 x 2 is a velocity of 2.
  EXPECT_NEAR(ComputeWua(project.Inputs())->Table.WuaTable[0][0], 10000, 0.1);

  // At a level of 102 the outer cells are wet over 5 of their 10, at a mean depth of 1, and the
  // inner ones over 10 at a mean depth of 3. That is 30 of wet width, and 2 x (5 x 1/4 + 10 x 3/4)
  // = 17.5 of usable width, each times 1000.
  for (CrossSectionRecord& section : project.Data.Study.Sections) {
    section.Points = BedProfile({104, 100, 98, 100, 104});
  }
  const FlowWuaTable table = ComputeWua(project.Inputs())->Table;
  EXPECT_FLOAT_EQ(table.GrossAreaTable[0], 30000);
  EXPECT_FLOAT_EQ(table.WuaTable[0][1], 17500);
}

TEST(WuaRun, ADrySectionCountsInTheLengthAndAnInactiveOneDoesNot) {
  FlumeProject project;
  // The dry flume adds no area but keeps its 50 of length: 40 x 50 x 1000 / 100 = 20000. Once
  // inactive it leaves the length too, and the divisor falls to 50.
  project.Data.Study.Sections[1].DirectWsls[0] = 0;
  EXPECT_FLOAT_EQ(ComputeWua(project.Inputs())->Table.GrossAreaTable[0], 20000);
  project.Job.Reaches[1].ReachActive = false;
  EXPECT_FLOAT_EQ(ComputeWua(project.Inputs())->Table.GrossAreaTable[0], 40000);
}

TEST(WuaRun, StopsWhenCancelledAndRefusesAnOverflow) {
  FlumeProject project;
  // Returning false from the callback ends the run after the step just reported. That is no error:
  // the result still holds a run, with the one step in it.
  const WuaRun run = *ComputeWua(project.Inputs(), [](auto&, auto) { return false; });
  EXPECT_TRUE(run.Cancelled);
  EXPECT_EQ(run.Steps.size(), 1);

  // 1e38 still fits a float, but times a width of 40 it passes the largest one, about 3.4e38.
  project.Job.Reaches[0].ReachLength = 1e38f;
  EXPECT_EQ(ComputeWua(project.Inputs()).Error(), ErrorCode::kOverflow);
}

TEST(WuaRun, NamesEverythingThatKeepsItFromStarting) {
  using enum RunProblem;
  // With no sections or flows at all, neither the missing method nor the calibration flows are
  // complained of.
  EXPECT_THAT(FindRunProblems({{}, {}, {}}),
              ElementsAre(kNoCurveSets, kNoFlows, kNoActiveSections, kNoReachLength));

  FlumeProject project;
  EXPECT_THAT(FindRunProblems(project.Inputs()), IsEmpty());
  project.Job.Selections = {};
  // The study was calibrated at 160, so a directly entered level cannot serve a flow of 150.
  project.Job.SimulationFlows = {150};
  project.Data.Study.Sections[0].WslMethod = WslMethod::kNone;
  EXPECT_THAT(FindRunProblems(project.Inputs()),
              ElementsAre(kNoCurveSets, kNoWslMethod, kNotCalibrationFlows));
  // A rating gives a level at any flow, so this clears both the missing method and the
  // uncalibrated flow.
  for (auto& section : project.Data.Study.Sections) section.WslMethod = WslMethod::kLogLog;
  EXPECT_THAT(FindRunProblems(project.Inputs()), ElementsAre(kNoCurveSets));

  // Curves in feet would rate depths in metres.
  FlumeProject metric;
  metric.Data.Study.Header.UnitsFlag = Units::kMetric;
  EXPECT_THAT(FindRunProblems(metric.Inputs()), ElementsAre(kMixedUnits));
  metric.Library.CurveLibraryUnits = Units::kMetric;
  EXPECT_THAT(FindRunProblems(metric.Inputs()), IsEmpty());
}

// FieldsAre goes by the order of the members and needs one matcher for each, so a change to the
// fields of ReachRecord has to be made here too.
auto IsReach(bool active, float length, float distance, float weight, float percent) {
  return FieldsAre(active, FloatEq(length), FloatEq(distance), FloatEq(weight), FloatEq(percent));
}

// Stations 0, 100 and 340: the 40 of the fourth, which is off, counts towards the fifth.
TEST(JobReach, ASwitchedOffDistanceGoesToTheNextActiveSectionUpstream) {
  std::vector<ReachRecord> reaches = {{false, 9, 9, 0.5, 9},
                                      {true, 0, 70, 0.5},
                                      {true, 0, 100, 0.5},
                                      {false, 9, 40, 0.5, 9},
                                      {true, 0, 200, 0.9f}};
  // Each gap is split by the weight of its downstream section. The third gets 50 of the 100 below
  // it and 120 of the 240 above it, 170 in all. The 70 of the second is kept but not counted, as
  // no active section lies below it, and the 0.9 of the last has no gap to act on.
  ASSERT_TRUE(RecomputeReach(reaches, ReachCalcType::kDistances));
  EXPECT_THAT(reaches,
              ElementsAre(IsReach(false, 0, 0, 0.5, 0), IsReach(true, 50, 70, 0.5, 50 / 3.4),
                          IsReach(true, 170, 100, 0.5, 170 / 3.4), IsReach(false, 0, 40, 0.5, 0),
                          IsReach(true, 120, 200, 0.9f, 120 / 3.4)));
  // End positions are running sums of the lengths, so the inactive fourth repeats the 220 of the
  // third.
  EXPECT_THAT(EndPositions(reaches), ElementsAre(0, 50, 220, 220, 340));
  EXPECT_THAT(DistancesBetweenActive(reaches), ElementsAre(0, 0, 100, 40, 240));
}

// Whole numbers from a fixed seed.
struct Draw {
  std::mt19937 Random{33};
  int operator()(int low, int high) { return std::uniform_int_distribution(low, high)(Random); }
};

// Two to nine cross-sections, each made by `make`, and on three times in four.
template <typename Make>
std::vector<ReachRecord> DrawReaches(Draw& pick, Make make) {
  std::vector<ReachRecord> reaches(pick(2, 9));
  for (ReachRecord& reach : reaches) {
    reach = make();
    reach.ReachActive = pick(0, 3) != 0;
  }
  return reaches;
}

// Over many reaches: while a cross-section is off, the reach still runs from the first active one
// to the last, and switching it back on gives every value back.
TEST(JobReach, SwitchingASectionOffAndOnKeepsEveryDistance) {
  Draw pick;
  for (int test = 0; test < 300; ++test) {
    std::vector<ReachRecord> reaches = DrawReaches(pick, [&] {
      return ReachRecord{.ReachDistance = static_cast<float>(pick(0, 400)),
                         .ReachWeight = static_cast<float>(pick(0, 4)) / 4};
    });
    if (!RecomputeReach(reaches, ReachCalcType::kDistances)) continue;
    // Taken after the first recomputation, which may itself change the drawn values, such as the
    // distance of the first section.
    const std::vector<ReachRecord> before = reaches;
    const int toggled = pick(0, Count(reaches) - 1);
    // An even number of toggles leaves the section as it began, so the last recomputation must
    // restore everything.
    const int toggles = 2 * pick(1, 3);
    for (int times = 0; times < toggles; ++times) {
      reaches[toggled].ReachActive = !reaches[toggled].ReachActive;
      if (!RecomputeReach(reaches, ReachCalcType::kDistances)) continue;
      const std::vector<int> active = ActiveSections({.Reaches = reaches});
      float span = 0;
      // The sum starts after the first active section, whose own distance lies outside the reach,
      // and takes in the inactive ones between.
      for (int index = active.front() + 1; index <= active.back(); ++index) {
        span += reaches[index].ReachDistance;
      }
      ASSERT_FLOAT_EQ(TotalReachLength({.Reaches = reaches}), span) << test;
      for (int index = 0; index < Count(reaches); ++index) {
        ASSERT_EQ(reaches[index].ReachDistance, before[index].ReachDistance) << test;
      }
    }
    // ContainerEq compares exactly, without a float tolerance, so nothing may drift over repeated
    // toggles.
    ASSERT_THAT(reaches, ::testing::ContainerEq(before)) << test;
  }
}

// Over many reaches by percents: while a cross-section is off it keeps its percent, the active ones
// share out 10 units of reach for each of their percents, and switching it back on gives every
// value back.
TEST(JobReach, SwitchingASectionOffAndOnKeepsEveryPercent) {
  Draw pick;
  for (int test = 0; test < 300; ++test) {
    std::vector<ReachRecord> reaches = DrawReaches(
        pick, [&] { return ReachRecord{.ReachPercent = static_cast<float>(pick(0, 200)) / 4}; });
    if (!RecomputeReach(reaches, ReachCalcType::kPercentages)) continue;
    const std::vector<ReachRecord> before = reaches;
    const int toggled = pick(0, Count(reaches) - 1);
    for (int times = 0; times < 2; ++times) {
      reaches[toggled].ReachActive = !reaches[toggled].ReachActive;
      if (!RecomputeReach(reaches, ReachCalcType::kPercentages)) continue;
      float percents = 0;
      for (int index = 0; index < Count(reaches); ++index) {
        ASSERT_EQ(reaches[index].ReachPercent, before[index].ReachPercent) << test;
        if (reaches[index].ReachActive) percents += reaches[index].ReachPercent;
      }
      // The percents are not scaled to add up to 100: active ones of 20 and 30 alone make a reach
      // of 500.
      ASSERT_FLOAT_EQ(TotalReachLength({.Reaches = reaches}), 10 * percents) << test;
    }
    ASSERT_THAT(reaches, ::testing::ContainerEq(before)) << test;
  }
}

TEST(JobReach, PercentsGiveDistancesThatGiveThemBack) {
  const auto percent = [](float value) { return ReachRecord{true, 0, 0, 0, value}; };
  std::vector<ReachRecord> reaches = {percent(20), percent(30), {}, percent(50), {}};
  const auto expected = ElementsAre(IsReach(true, 200, 0, 1, 20),
                                    IsReach(true, 300, 200, 0.375, 30), IsReach(false, 0, 0, 1, 0),
                                    IsReach(true, 500, 800, 0, 50), IsReach(false, 0, 0, 0, 0));
  // The second pass works on the output of the first. Lengths of 200, 300 and 500 become gaps of
  // 200 and 800; the first section takes the whole lower gap, and the second 300 / 800 = 0.375 of
  // the upper. From those distances and weights the same percents must come out.
  for (ReachCalcType type : {ReachCalcType::kPercentages, ReachCalcType::kDistances}) {
    ASSERT_TRUE(RecomputeReach(reaches, type));
    EXPECT_THAT(reaches, expected);
  }

  // A single active section leaves no gap to share out, so the call is refused, and the old length
  // of 77 must survive.
  std::vector<ReachRecord> alone = {{true, 77, 0, 0.5, 100}, {false, 5, 10, 0.5, 0}};
  EXPECT_FALSE(RecomputeReach(alone, ReachCalcType::kPercentages));
  EXPECT_EQ(alone[0].ReachLength, 77);
}

}  // namespace
}  // namespace vardune::habitat
