#include "models/lib/backwater.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "hydraulics/lib/geometry.h"
#include "models/lib/backwater_reports.h"
#include "models/lib/backwater_run.h"
#include "models/lib/reach_manning.h"
#include "models/support/channels.h"

namespace vardune::models {
namespace {

using testing::Contains;
using testing::Each;
using testing::FloatNear;
using testing::Pointwise;
using Levels = std::vector<float>;
using enum BackwaterStatusCode;

constexpr auto kBothMethods = {ManningMethod::kAtSections, ManningMethod::kBetweenSections};
const Levels kUniformLevels = {102, 102.1F, 102.2F};

TEST(Backwater, UniformFlowRunsParallelToTheBed) {
  for (const ManningMethod method : kBothMethods) {
    for (const int friction : {0, 1, 2, 3, 4, 5, 6}) {
      Study study = UniformReach();
      study.Header.ManningMethod = method;
      study.Header.FrictionLossMethod = friction;
      PrepareStartingSection(study);
      const Profile profile = StepBackwater(study, kUniformFlow, 102);
      EXPECT_THAT(profile.Levels, Pointwise(FloatNear(2e-4F), kUniformLevels));
      EXPECT_NEAR(profile.Steps.back().FrictionSlope, 0.001, 1e-6);
      EXPECT_NEAR(profile.Steps.back().CriticalFlow, 320.87, 0.05);
      EXPECT_THAT(StepBackwater(study, 49.73F, 102, 2).Levels,
                  Pointwise(FloatNear(2e-4F), kUniformLevels));
    }
  }
}

// A 30 ft rectangle with n 0.035 on a bed slope of 0.002, its reaches of different lengths. The
// walls carry no flow of their own, so R is the depth, and Manning's equation gives the normal
// depth y = (Q n / (1.486 b S^(1/2)))^(3/5) at every cross-section.
TEST(Backwater, PrismaticChannelAtNormalDepthWithEveryAverage) {
  constexpr double kFlow = 600;
  constexpr double kManning = 0.035;
  constexpr double kSlope = 0.002;
  constexpr double kWidth = 30;
  const double depth = std::pow(kFlow * kManning / (1.486 * kWidth * std::sqrt(kSlope)), 0.6);
  std::vector<CrossSectionRecord> sections;
  Levels normal;
  double bed = 100;
  for (const double length : {0, 200, 500, 350, 800, 150}) {
    bed += kSlope * length;
    sections.push_back(Rectangle(static_cast<float>(bed), kWidth));
    sections.back().UpstreamDistance = static_cast<float>(length);
    sections.back().ReachManning = kManning;
    normal.push_back(static_cast<float>(bed + depth));
  }
  for (const ManningMethod method : kBothMethods) {
    for (int friction = 1; friction <= 6; ++friction) {
      SCOPED_TRACE(testing::Message() << "friction-loss method " << friction << ", between "
                                      << (method == ManningMethod::kBetweenSections));
      Study study = StudyOf(sections, {kFlow});
      study.Header.ManningMethod = method;
      study.Header.FrictionLossMethod = friction;
      PrepareStartingSection(study);
      EXPECT_THAT(StepBackwater(study, kFlow, normal[0]).Levels,
                  Pointwise(FloatNear(0.005F), normal));

      for (int number = 2; number <= study.CrossSectionCount(); ++number) {
        study.Section(number).ReachManning = 0;
      }
      EXPECT_THAT(CalibrateReachManning(study, kFlow, normal), Each(kOk));
      for (int number = 2; number <= study.CrossSectionCount(); ++number) {
        EXPECT_NEAR(study.Section(number).ReachManning, kManning, kManning / 100) << number;
      }
    }
  }
}

TEST(Backwater, MetricUnitsUseTheirOwnConstants) {
  Study study = UniformReach();
  study.Header.UnitsFlag = Units::kMetric;
  const Profile profile = StepBackwater(study, kUniformFlow / 1.486F, 102);
  EXPECT_THAT(profile.Levels, Pointwise(FloatNear(2e-4F), kUniformLevels));
  EXPECT_NEAR(profile.Steps[0].CriticalFlow, 40 * std::sqrt(9.80675 * 2), 0.01);
}

// A main channel 10 wide and 4 deep beside an overbank 40 wide and 0.5 deep.
TEST(Backwater, CompoundSectionWeighsItsSubsections) {
  CrossSectionRecord section = Rectangle(100);
  section.Points = {{0, 110}, {0, 100}, {10, 100}, {10, 103.5F}, {50, 103.5F}, {50, 110}};
  const auto alpha = [](double rise) {
    const double main = 4 + rise, bank = 0.5 + rise, area = 10 * main + 40 * bank;
    const double sum = 10 * std::pow(main, 5.0 / 3) + 40 * std::pow(bank, 5.0 / 3);
    return area * area * (10 * std::pow(main, 3) + 40 * std::pow(bank, 3)) / std::pow(sum, 3);
  };
  const double two_g = 64.34862;
  EXPECT_NEAR(ComputeConveyance(section, Units::kUs, 120, 104).VelocityHead, alpha(0) * 4 / two_g,
              1e-5);

  // The specific energy W + alpha Q^2 / (2g A^2) is least at the critical flow.
  const auto unit_head = [&](double rise) { return alpha(rise) / std::pow(60 + 50 * rise, 2); };
  const double rate = (unit_head(1e-4) - unit_head(-1e-4)) / 2e-4;
  EXPECT_NEAR(CriticalFlow(section, Units::kUs, 104), std::sqrt(-two_g / rate), 0.05);
}

// A bank that overhangs from station 6 back to 4: at 107 the water bounded by the bed is 2.4 over
// the upper bank, less the 9 under the slant from (6, 105) to (4, 100) that the bank holds, plus
// 26 x 7 over the bed, and it stands from station 3.6 to 30.
TEST(Backwater, WaterUnderAnOverhangingBankCountsOnce) {
  CrossSectionRecord section = Rectangle(100);
  section.Points = {{0, 110}, {6, 105}, {4, 100}, {30, 100}, {30, 110}};
  EXPECT_NEAR(ComputeConveyance(section, Units::kUs, 100, 107).Area, 175.4, 1e-4);
  const hydraulics::HydraulicGeometry wet =
      hydraulics::ComputeHydraulicGeometry(section.Points, 107);
  EXPECT_NEAR(wet.Area, 175.4, 1e-4);
  EXPECT_NEAR(wet.TopWidth, 26.4, 1e-4);
  // Below the tip at 105 the slant holds soil above it: 1.6 x 4 / 2 of the 26 x 4 over the bed.
  EXPECT_NEAR(ComputeConveyance(section, Units::kUs, 100, 104).Area, 100.8, 1e-4);
}

TEST(Backwater, AveragesTheFrictionLoss) {
  const ReachEnd mild{{.UnitFrictionSlope = 0.01F}};
  const ReachEnd steep{{.UnitFrictionSlope = 0.01F}, 2};
  struct Case {
    int Method;
    float SteeperAbove;
    float SteeperBelow;
  };
  for (const Case& c : {Case{1, 2.5F, 1.6F}, Case{2, 2, 2}, Case{3, 1.6F, 1.6F},
                        Case{4, 2.25F, 2.25F}, Case{5, 3.355F, 3.355F}, Case{6, 2.5F, 2.5F}}) {
    const auto method = static_cast<FrictionAverage>(c.Method);
    EXPECT_NEAR(AverageFrictionLoss(method, mild, steep, 100).Average, c.SteeperAbove, 1e-5);
    EXPECT_NEAR(AverageFrictionLoss(method, steep, mild, 100).Average, c.SteeperBelow, 1e-5);
  }
}

// The calibration solves each average for the upstream loss, on either side of the downstream one.
// No upstream loss gives a harmonic mean of 2 hf1 or more, an elliptical one of 0.785 hf1 or less,
// or a HEC one of hf1 / 4 or less.
TEST(Backwater, EachAverageGivesBackTheUpstreamLoss) {
  for (int method = 1; method <= 6; ++method) {
    const auto average = static_cast<FrictionAverage>(method);
    for (const float upstream : {0.25F, 1.0F, 4.0F}) {
      const float mean = AverageFrictionLoss(average, {{.UnitFrictionSlope = 1}},
                                             {{.UnitFrictionSlope = upstream}}, 1)
                             .Average;
      EXPECT_NEAR(UpstreamLossFor(average, 1, mean), upstream, 1e-5) << method;
    }
  }
  EXPECT_LE(UpstreamLossFor(FrictionAverage::kHarmonic, 1, 2), 0);
  EXPECT_LE(UpstreamLossFor(FrictionAverage::kElliptical, 1, 0.78F), 0);
  EXPECT_LE(UpstreamLossFor(FrictionAverage::kHec, 1, 0.25F), 0);
  EXPECT_LE(UpstreamLossFor(FrictionAverage::kGeometric, 0, 1), 0);
}

TEST(Backwater, NamesTheSectionWhereItFails) {
  struct Case {
    std::function<void(Study&)> Spoil;
    float Flow;
    float Start;
    BackwaterStatusCode Status;
    int Section;
  };
  const auto none = [](Study&) {};
  const std::vector<Case> cases = {
      {none, 400, 102, kExceedsCriticalFlow, 1},
      {none, 50, 99, kStartBelowThalweg, 1},
      {none, 50, 100, kNoConveyance, 1},
      {[](Study& s) { s.Header.EndXs = 4; }, 50, 102, kRangeNotSet, 1},
      {[](Study& s) { s.Section(3).ReachManning = 0; }, 50, 102, kNoManning, 3},
      {[](Study& s) { s.Section(2).Points.clear(); }, 50, 102, kNoConveyance, 2},
      // A slot of no width carries nothing at any level.
      {[](Study& s) {
         s.Section(2).Points = {{5, 110}, {5, 100.1F}, {5, 110}};
       },
       50, 102, kNoConveyance, 2},
      {[](Study& s) { s.Section(2).ReachManning = 1e30F; }, 50, 102, kNoConvergence, 2},
      {[](Study& s) {
         s.Header.StartXs = 3;
         s.Header.ManningMethod = ManningMethod::kBetweenSections;
       },
       50, 102, kNoConveyance, 3},
  };
  for (const Case& c : cases) {
    Study study = UniformReach();
    c.Spoil(study);
    const Profile profile = StepBackwater(study, c.Flow, c.Start);
    EXPECT_EQ(profile.Status, c.Status);
    EXPECT_EQ(profile.FailedSection, c.Section);
    EXPECT_EQ(profile.Levels[c.Section - 1], 0);
  }
}

// A pool stands level with the one below it, its elevation change taken into account: XS 2 in a
// datum 0.5 lower holds the water at 100.15 + 0.5, and XS 3 stands level with it.
TEST(Backwater, NoFlowMakesPoolsLevelInOneDatum) {
  Study study = UniformReach();
  EXPECT_EQ(StepBackwater(study, 0.01F, 100.15F).Levels, (Levels{100.15F, 100.15F, 100.2F}));
  study.Section(2).ElevationChange = -0.5F;
  EXPECT_EQ(StepBackwater(study, 0.01F, 100.15F).Levels, (Levels{100.15F, 100.65F, 100.65F}));
  study.Section(2).ElevationChange = 0.5F;
  EXPECT_EQ(StepBackwater(study, 0.01F, 100.15F).Levels, (Levels{100.15F, 100.1F, 100.2F}));
}

TEST(ReachManning, UniformFlowGivesBackItsN) {
  for (const ManningMethod method : kBothMethods) {
    Study study = UniformReach();
    study.Header.ManningMethod = method;
    study.Section(2).ReachManning = study.Section(3).ReachManning = 0;
    EXPECT_THAT(CalibrateReachManning(study, kUniformFlow, kUniformLevels), Each(kOk));
    EXPECT_NEAR(study.Section(2).ReachManning, 0.03, 2e-5);
    EXPECT_NEAR(study.Section(3).ReachManning, 0.03, 2e-5);
  }
}

TEST(ReachManning, CalibratedValuesReproduceTheMeasuredLevels) {
  const Levels measured = {102, 102.2F, 102.35F, 102.6F};
  for (const ManningMethod method : kBothMethods) {
    for (int friction = 1; friction <= 6; ++friction) {
      SCOPED_TRACE(testing::Message() << "friction-loss method " << friction);
      Study study = StudyOf(
          {Rectangle(100), Rectangle(100.1F, 30), Rectangle(100.2F, 16), Rectangle(100.3F, 24)},
          {});
      study.Header.ManningMethod = method;
      study.Header.FrictionLossMethod = friction;
      study.Section(4).ElevationChange = 0.05F;
      for (CrossSectionRecord& section : study.Sections) {
        section.ExpansionCoefficient = section.ContractionCoefficient = 0.5F;
      }
      EXPECT_THAT(CalibrateReachManning(study, 100, measured), Each(kOk));
      EXPECT_THAT(StepBackwater(study, 100, 102).Levels, Pointwise(FloatNear(0.002F), measured));
    }
  }
}

// A pool 60 ft wide above a chute 10 ft wide, 100 ft apart: 100 cfs at 102 and 102.53 leave the
// reach a friction head H = 0.53 - (V^2 / 2g down - V^2 / 2g up), less than half the loss hf1 that
// the chute's n of 0.03 gives over the reach. The arithmetic and elliptical averages cannot come
// down to H; the others can, with the upstream loss that their own inverse gives.
TEST(ReachManning, APoolAboveAChuteIsSolvedByEveryAverageThatCanReachItsLoss) {
  constexpr double kFlow = 100;
  constexpr double kLength = 100;
  const auto conveyance = [](double width, double depth) {
    return 1.486 * width * depth * std::pow(depth, 2.0 / 3);
  };
  const auto head = [](double width, double depth) {
    return kFlow * kFlow / (64.34862 * width * width * depth * depth);
  };
  const double lower_loss = std::pow(0.03 * kFlow / conveyance(10, 2), 2) * kLength;
  const double needed = 0.53 - (head(10, 2) - head(60, 2.43));
  const double unit_upper = std::pow(kFlow / conveyance(60, 2.43), 2) * kLength;
  ASSERT_LT(needed, lower_loss / 2);
  const double harmonic = needed * lower_loss / (2 * lower_loss - needed);
  const double hec = std::pow(2 * std::sqrt(needed) - std::sqrt(lower_loss), 2);
  const std::vector<double> upper_losses = {harmonic, needed * needed / lower_loss, harmonic, hec};

  const Levels measured = {102, 102.53F};
  for (int friction = 1; friction <= 6; ++friction) {
    SCOPED_TRACE(testing::Message() << "friction-loss method " << friction);
    Study study = StudyOf({Rectangle(100, 10), Rectangle(100.1F, 60)}, {});
    study.Header.FrictionLossMethod = friction;
    const ManningResult manning =
        CalibrateManningAt(study, {2, static_cast<float>(kFlow), 102, 102.53F}, 0.03F);
    if (friction >= 5) {
      EXPECT_EQ(manning.Error(), kNotEnoughGradient);
      continue;
    }
    ASSERT_TRUE(manning);
    const double expected = std::sqrt(upper_losses[friction - 1] / unit_upper);
    EXPECT_NEAR(*manning, expected, expected / 500);
    study.Section(2).ReachManning = *manning;
    EXPECT_THAT(StepBackwater(study, static_cast<float>(kFlow), 102).Levels,
                Pointwise(FloatNear(0.002F), measured));
  }
}

// The uniform reach at kUniformFlow, 2 ft deep at XS 1, with the datum of XS 2 moved. Raised 0.20,
// a level 0.05 below the one downstream (1.85 deep) still leaves the reach a friction head of
// H = 0.15 + (V^2 / 2g up - V^2 / 2g down) = 0.1662 ft; lowered 0.30, a rise of 0.10 (2 deep)
// leaves H = -0.20: the water would flow uphill. Both methods judge the fall with the elevation
// change.
TEST(ReachManning, BothMethodsCountTheElevationChangeInTheFall) {
  const double flow = kUniformFlow;
  const auto unit_loss = [&](double depth) {
    return std::pow(flow / (1.486 * 20 * std::pow(depth, 5.0 / 3)), 2) * 100;
  };
  const auto head = [&](double depth) { return flow * flow / (64.34862 * 400 * depth * depth); };
  const double needed = 0.15 + head(1.85) - head(2);
  const double lower_loss = 0.03 * 0.03 * unit_loss(2);
  ASSERT_NEAR(needed, 0.1662, 5e-5);
  ASSERT_GT(needed, lower_loss);  // so the combined average is the arithmetic mean

  Study study = UniformReach();
  study.Section(2).ElevationChange = 0.2F;
  const MeasuredReach below{2, kUniformFlow, 102, 101.95F};
  const ManningResult at = CalibrateManningAt(study, below, 0.03F);
  ASSERT_TRUE(at) << static_cast<int>(at.Error());
  EXPECT_NEAR(*at, std::sqrt((2 * needed - lower_loss) / unit_loss(1.85)), 1e-4);
  const ManningResult between = CalibrateManningBetween(study, below);
  ASSERT_TRUE(between);
  EXPECT_NEAR(*between, std::sqrt(needed / ((unit_loss(2) + unit_loss(1.85)) / 2)), 1e-4);

  study.Section(2).ElevationChange = -0.3F;
  const MeasuredReach above{2, kUniformFlow, 102, 102.1F};
  EXPECT_EQ(CalibrateManningAt(study, above, 0.03F).Error(), kFlowsUphill);
  EXPECT_EQ(CalibrateManningBetween(study, above).Error(), kFlowsUphill);
}

TEST(ReachManning, RefusesWhatCannotBeCalibrated) {
  Study study = UniformReach();
  const auto at = [&](MeasuredReach reach, float manning = 0.03F) {
    return CalibrateManningAt(study, reach, manning).Error();
  };
  EXPECT_EQ(at({1, 50, 102, 102.1F}), kFirstSection);
  EXPECT_EQ(at({2, 0, 102, 102.1F}), kNoFlow);
  EXPECT_EQ(at({2, 400, 102, 102.1F}), kExceedsCriticalFlow);
  EXPECT_EQ(at({2, 50, 102, 100}), kNoWettedArea);
  EXPECT_EQ(at({2, 50, 102, 101.9F}), kFlowsUphill);
  // At 0.05 below, the arithmetic mean of the losses cannot come down to the 0.1 ft of fall.
  study.Header.FrictionLossMethod = 6;
  EXPECT_EQ(at({2, kUniformFlow, 102, 102.1F}, 0.05F), kNotEnoughGradient);
  EXPECT_EQ(CalibrateManningBetween(study, {2, 50, 102, 101.9F}).Error(), kFlowsUphill);
  study.Header.FrictionLossMethod = 3;
  EXPECT_EQ(at({2, kUniformFlow, 102, 102.1F}, 0.01F), kNoFrictionSlope);

  study.Section(2).ManningLocked = true;
  study.Section(2).ReachManning = 0.04F;
  study.Section(3).UpstreamDistance = 0;
  EXPECT_EQ(CalibrateReachManning(study, kUniformFlow, kUniformLevels),
            (std::vector{kOk, kOk, kNoDistance}));
  EXPECT_EQ(study.Section(2).ReachManning, 0.04F);
  EXPECT_EQ(study.Section(3).ReachManning, 0);
}

// Walls 10 ft high hold 1,704 cfs no lower than 11 ft deep at the slope of 0.001 (Manning, with R
// the depth): the profile stands a foot above every section's highest point, and says so.
TEST(BackwaterReports, NameEveryLevelAboveTheTopOfItsSection) {
  CommonDataSet data{.Study = UniformReach()};
  const Profile over = StepBackwater(data.Study, 1704, 111);
  ASSERT_EQ(over.Status, kOk);
  EXPECT_NEAR(over.Levels[2], 111.2, 0.01);
  EXPECT_EQ(SectionsAboveTop(data.Study, over), (std::vector{1, 2, 3}));
  const Lines report = CalculationReport(data, "R", {{over}});
  EXPECT_THAT(report, Contains("XS 2 FLUME --- WSL 111.10 above highest point 110.10"));
  EXPECT_EQ(AboveTopLines(data.Study, over).size(), 3U);
  // 99 cfs stands 2 ft deep, within the walls.
  EXPECT_THAT(AboveTopLines(data.Study, StepBackwater(data.Study, kUniformFlow, 102)),
              testing::IsEmpty());
}

// V^2 / 2g = 0.0961, K' = 1.486 x 40 x 2^(2/3) = 94.4 and K' / n = 3145.2.
TEST(BackwaterReports, ShowTheWorkingAndWhereItStops) {
  CommonDataSet data{.Study = UniformReach()};
  data.Study.Header.ManningMethod = ManningMethod::kBetweenSections;
  PrepareStartingSection(data.Study);
  const Levels levels = {102, 102.1F, 100};
  const Lines lines =
      CalibrationReport(data, "R", TraceGivenLevels(data.Study, kUniformFlow, levels));
  EXPECT_THAT(lines, Contains("  1    102.000     320.87  ------  ------  ------  0.0961  ------ "
                              "0.001000      40.0       94.4"));
  EXPECT_THAT(lines, Contains("  2    102.100     320.87  0.1000  0.1000  0.1000  0.0961  0.0961 "
                              "0.001000      40.0     3145.2"));
  EXPECT_THAT(lines, Contains("CALCULATION ERROR at XS: 3"));
  EXPECT_EQ(lines.back(), "Calibration WSL less then Thalweg.");
}

}  // namespace
}  // namespace vardune::models
