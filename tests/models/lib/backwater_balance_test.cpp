// Step-backwater profiles through generated riffle-pool reaches of rectangles, and reach Manning
// values calibrated on rectangles, checked against the energy equation worked out here by hand.
// In a rectangle y deep and b wide, whose walls carry no flow of their own, R = y, so that
//   K' = 1.486 b y^(5/3),   velocity head = Q^2 / (2g b^2 y^2),   y_c = (Q^2 / (g b^2))^(1/3)
// where the flow turns critical.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <utility>

#include "models/lib/backwater.h"
#include "models/lib/backwater_reports.h"
#include "models/lib/balanced_levels.h"
#include "models/lib/reach_manning.h"
#include "models/support/channels.h"

namespace vardune::models {
namespace {

using enum BackwaterStatusCode;

constexpr double kTwoG = 64.34862;
constexpr double kManningConstant = 1.486;
constexpr double kTolerance = 0.001;  // of head, as the run promises
// The run works in single precision, this test in double.
constexpr double kRounding = 2e-4;

struct Rect {
  double Bed = 0;
  double Width = 0;
};

Rect RectOf(const CrossSectionRecord& section) {
  return {section.Points[1].Elevation, section.Points[2].Station - section.Points[1].Station};
}

double CriticalDepth(const Rect& rect, double flow) {
  return std::cbrt(flow * flow / (kTwoG / 2 * rect.Width * rect.Width));
}

double VelocityHead(const Rect& rect, double flow, double level) {
  const double area = rect.Width * (level - rect.Bed);
  return flow * flow / (kTwoG * area * area);
}

// Friction slope x reach length.
double FrictionLoss(const Rect& rect, double manning, double flow, double level, double length) {
  const double conveyance =
      kManningConstant * rect.Width * std::pow(level - rect.Bed, 5.0 / 3) / manning;
  return flow * flow / (conveyance * conveyance) * length;
}

double AverageLoss(int method, double down, double up) {
  const double harmonic = down + up > 0 ? 2 * down * up / (down + up) : 0;
  switch (method) {
    case 1:
      return up > down ? (down + up) / 2 : harmonic;
    case 2:
      return std::sqrt(down * up);
    case 3:
      return harmonic;
    case 4:
      return std::pow((std::sqrt(down) + std::sqrt(up)) / 2, 2);
    case 5:
      return up > down ? 0.215 * down + 0.785 * up : 0.785 * down + 0.215 * up;
    default:
      return (down + up) / 2;
  }
}

// The level that the energy equation asks of section `number`, less `level`, with the section
// below it at `below`.
double EnergyResidual(const Study& study, int number, double flow, double below, double level) {
  const CrossSectionRecord& lower = study.Section(number - 1);
  const CrossSectionRecord& upper = study.Section(number);
  const bool at_sections = study.Header.ManningMethod == ManningMethod::kAtSections;
  const double length = upper.UpstreamDistance;
  const double loss = AverageLoss(
      study.Header.FrictionLossMethod,
      FrictionLoss(RectOf(lower), (at_sections ? lower : upper).ReachManning, flow, below, length),
      FrictionLoss(RectOf(upper), upper.ReachManning, flow, level, length));
  const double gain =
      VelocityHead(RectOf(lower), flow, below) - VelocityHead(RectOf(upper), flow, level);
  const double eddy =
      (gain >= 0 ? upper.ContractionCoefficient : upper.ExpansionCoefficient) * std::abs(gain);
  return below + loss + gain + eddy - upper.ElevationChange - level;
}

// A subcritical level of section `number` that balances, found on a fine scan from its critical
// depth up; 0 when there is none.
double ScanForBalance(const Study& study, int number, double flow, double below) {
  const Rect rect = RectOf(study.Section(number));
  const double lowest = rect.Bed + CriticalDepth(rect, flow);
  double last = EnergyResidual(study, number, flow, below, lowest);
  for (int step = 0; step < 15000; ++step) {
    const double level = lowest + 0.002 * step;
    const double residual = EnergyResidual(study, number, flow, below, level);
    if (std::abs(residual) <= kTolerance - kRounding || (residual > 0) != (last > 0)) return level;
    last = residual;
  }
  return 0;
}

// The depth of the highest level below the critical depth that balances, on a fine scan.
double SupercriticalDepth(const Study& study, int number, double flow, double below) {
  const Rect rect = RectOf(study.Section(number));
  const double critical = CriticalDepth(rect, flow);
  double last = EnergyResidual(study, number, flow, below, rect.Bed + critical);
  for (int step = 0; critical - 0.0005 * step > 0.0005; ++step) {
    const double depth = critical - 0.0005 * step;
    const double residual = EnergyResidual(study, number, flow, below, rect.Bed + depth);
    if ((residual > 0) != (last > 0)) return depth;
    last = residual;
  }
  return 0;
}

// A change of sign of the residual of section `number` from 0.005 to 1 ft above `level`, on a fine
// scan: a higher level that balances; 0 when there is none.
double HigherBalance(const Study& study, int number, double flow, double below, double level) {
  double last = EnergyResidual(study, number, flow, below, level + 0.005);
  for (int step = 1; step <= 2000; ++step) {
    const double higher = level + 0.005 + 0.0005 * step;
    const double residual = EnergyResidual(study, number, flow, below, higher);
    if ((residual > 0) != (last > 0)) return higher;
    last = residual;
  }
  return 0;
}

// Riffles 12 to 45 ft wide with their beds up to 0.6 ft above the line of the reach, and pools 25
// to 70 ft wide whose beds lie 0.5 to 2.5 ft below it, 40 to 200 ft apart. A riffle may stand above
// the water of the pool below it at a low flow. About a third of the sections have their datum
// moved a little.
Study RifflePoolReach(unsigned seed, double slope) {
  std::mt19937 random(seed);
  const auto between = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  std::vector<CrossSectionRecord> sections;
  double line = 100;
  for (int index = 0; index < 8; ++index) {
    const bool riffle = index % 2 == 1;
    const double length = index == 0 ? 0 : between(40, 200);
    line += slope * length;
    const double bed = riffle ? line + between(0, 0.6) : line - between(0.5, 2.5);
    CrossSectionRecord section = Rectangle(
        static_cast<float>(bed), static_cast<float>(riffle ? between(12, 45) : between(25, 70)));
    section.UpstreamDistance = static_cast<float>(length);
    section.ReachManning = static_cast<float>(riffle ? between(0.035, 0.08) : between(0.025, 0.05));
    section.ExpansionCoefficient = random() % 2 == 0 ? 0 : 0.3F;
    section.ContractionCoefficient = random() % 2 == 0 ? 0 : 0.1F;
    if (random() % 3 == 0) section.ElevationChange = static_cast<float>(between(-0.1, 0.1));
    sections.push_back(section);
  }
  return StudyOf(sections, {});
}

// The start level: the normal depth of the reach's slope in the first rectangle with an n of
// 0.04, or a little above the critical depth where that is lower.
float StartLevel(const Study& study, double flow, double slope) {
  const Rect rect = RectOf(study.Section(1));
  const double normal =
      std::pow(flow * 0.04 / (kManningConstant * rect.Width * std::sqrt(slope)), 0.6);
  return static_cast<float>(rect.Bed + std::max(normal, 1.1 * CriticalDepth(rect, flow)));
}

struct Tally {
  int Balanced = 0;
  int Raised = 0;
  int NoBalance = 0;
  int Supercritical = 0;
};

void CheckProfile(const Study& study, const Profile& profile, Tally& tally) {
  const int last = profile.Status == kOk ? study.Header.EndXs : profile.FailedSection - 1;
  for (int number = study.Header.StartXs + 1; number <= last; ++number) {
    const double below = profile.Levels[number - 2];
    const double level = profile.Levels[number - 1];
    const double residual = EnergyResidual(study, number, profile.Flow, below, level);
    const Rect rect = RectOf(study.Section(number));
    SCOPED_TRACE(testing::Message() << "XS " << number << " at " << level);
    EXPECT_GE(level - rect.Bed, CriticalDepth(rect, profile.Flow) * (1 - 1e-4));
    const double level_with_below = below - study.Section(number).ElevationChange;
    if (std::abs(level - level_with_below) < 1e-4) {
      // Water never falls going upstream: the level balances lower, so its residual is negative.
      EXPECT_LE(residual, kTolerance + kRounding);
      ++tally.Raised;
    } else {
      EXPECT_NEAR(residual, 0, kTolerance + kRounding);
      ++tally.Balanced;
    }
    // The level kept is the highest that balances.
    EXPECT_EQ(HigherBalance(study, number, profile.Flow, below, level), 0);
  }
  if (profile.Status == kOk || profile.FailedSection == study.Header.StartXs) return;

  const int failed = profile.FailedSection;
  SCOPED_TRACE(testing::Message() << "refused at XS " << failed);
  EXPECT_EQ(profile.Levels[failed - 1], 0);
  EXPECT_EQ(ScanForBalance(study, failed, profile.Flow, profile.Levels[failed - 2]), 0);
  if (profile.Status == kExceedsCriticalFlow) {
    // The Froude number is that of the highest level that balances, below the critical depth: a
    // change of sign of the residual, or where the residual only touches the balance, the touch.
    const Rect rect = RectOf(study.Section(failed));
    const double critical = CriticalDepth(rect, profile.Flow);
    const double depth = critical / std::pow(profile.Critical.Froude, 2.0 / 3);
    const double below = profile.Levels[failed - 2];
    const double crossing = SupercriticalDepth(study, failed, profile.Flow, below);
    if (std::abs(depth - crossing) > 0.002) {
      EXPECT_GT(depth, crossing);
      EXPECT_LT(depth, critical);
      EXPECT_NEAR(EnergyResidual(study, failed, profile.Flow, below, rect.Bed + depth), 0,
                  kTolerance + kRounding);
    }
    ++tally.Supercritical;
  } else {
    EXPECT_EQ(profile.Status, kNoConvergence);
    // No level balances at all, supercritical ones neither.
    EXPECT_EQ(SupercriticalDepth(study, failed, profile.Flow, profile.Levels[failed - 2]), 0);
    ++tally.NoBalance;
  }
}

// A pool 40 ft wide and 0.5 deep, with an n of 0.03, below a riffle 20 ft wide with an n of 0.04
// whose bed lies at the pool's water, 100 ft upstream. At 5 cfs the pool loses hf1 = 0.0064 ft over
// the reach and has a velocity head of 0.0010 ft; the riffle turns critical 0.125 ft deep. A
// harmonic mean never exceeds 2 hf1, so the riffle could be no deeper than 2 hf1 + 0.0010 =
// 0.0138 ft: no level balances. The arithmetic mean has no such bound.
Study PoolBelowRiffle(int friction) {
  Study study = StudyOf({Rectangle(100, 40), Rectangle(100.5F, 20)}, {5});
  study.Header.FrictionLossMethod = friction;
  study.Section(2).ReachManning = 0.04F;
  return study;
}

TEST(BackwaterBalance, ARiffleThatNoLevelBalancesIsRefused) {
  const Profile harmonic = StepBackwater(PoolBelowRiffle(3), 5, 100.5F);
  EXPECT_EQ(harmonic.Status, kNoConvergence);
  EXPECT_EQ(harmonic.FailedSection, 2);
  EXPECT_EQ(harmonic.Levels, (std::vector<float>{100.5F, 0}));
  EXPECT_EQ(RunFailureText(harmonic), " No convergence in BALCOM at XS 2");
  const Lines report = CalculationReport({.Study = PoolBelowRiffle(3)}, "R", {{harmonic}});
  EXPECT_EQ(report.back(), "No convergence in BALCOM at XS 2");

  const Study study = PoolBelowRiffle(6);
  const Profile arithmetic = StepBackwater(study, 5, 100.5F);
  ASSERT_EQ(arithmetic.Status, kOk);
  EXPECT_NEAR(EnergyResidual(study, 2, 5, 100.5, arithmetic.Levels[1]), 0, kTolerance);
}

// A riffle 20 ft wide whose bed lies 0.0003 ft above the water of the pool below, where the
// friction slope of the pool puts the first trial 0.001 ft above the riffle's bed. At 14 cfs the
// riffle turns critical 0.248 ft deep; its subcritical level balances a little above that.
TEST(BackwaterBalance, TheSubcriticalLevelIsFoundWhereTheSearchStartsAtTheBed) {
  Study study = StudyOf({Rectangle(100, 40), Rectangle(101.5003F, 20)}, {14});
  study.Section(2).ReachManning = 0.04F;
  const Profile profile = StepBackwater(study, 14, 101.5F);
  ASSERT_EQ(profile.Status, kOk) << RunFailureText(profile);
  const Rect riffle = RectOf(study.Section(2));
  EXPECT_GT(profile.Levels[1] - riffle.Bed, CriticalDepth(riffle, 14));
  EXPECT_NEAR(EnergyResidual(study, 2, 14, 101.5, profile.Levels[1]), 0, kTolerance);
}

// Two rectangles, XS 2 recorded in a datum `change` lower than XS 1, with beds at 100 and 100.5 in
// XS 1's datum. At 50 cfs from 104.0, XS 2 20 ft wide and 500 ft upstream balances a little
// higher; 5 ft wide and 10 ft upstream, with no expansion loss, it gains 0.12 ft of velocity head
// and would balance lower, so it is raised level with XS 1. Either way the level in XS 1's datum
// does not depend on the datum of XS 2.
TEST(BackwaterBalance, WaterNeverFallsUpstreamInOneDatum) {
  for (const auto& [width, length] : {std::pair{20.0F, 500.0F}, {5.0F, 10.0F}}) {
    std::optional<double> first;
    for (const float change : {0.0F, -2.0F, 2.0F}) {
      SCOPED_TRACE(testing::Message() << "width " << width << ", change " << change);
      Study study = StudyOf({Rectangle(100), Rectangle(100.5F - change, width)}, {50});
      study.Section(2).ElevationChange = change;
      study.Section(2).UpstreamDistance = length;
      const Profile profile = StepBackwater(study, 50, 104);
      ASSERT_EQ(profile.Status, kOk) << RunFailureText(profile);
      const double level = profile.Levels[1];
      const double residual = EnergyResidual(study, 2, 50, 104, level);
      if (width == 20) {
        EXPECT_GT(level + change, 104.01);
        EXPECT_NEAR(residual, 0, kTolerance);
      } else {
        EXPECT_FLOAT_EQ(level + change, 104);
        EXPECT_LT(residual, -0.1);
      }
      if (!first) first = level + change;
      EXPECT_NEAR(level + change, *first, 2e-5);
    }
  }
}

// Two balances close together, the residual 10 (d - r1)(r2 - d) between them: where the first trial
// lies within the tolerance of the lower one, or a step ends within it of the higher, the search
// still narrows the step to the higher root.
TEST(BackwaterBalance, ABracketWithAnEndWithinTheToleranceIsNarrowedToTheHighestRoot) {
  struct Case {
    double Lower;
    double Higher;
    double First;
  };
  for (const Case& c : {Case{1.0, 1.05, 1.00001}, Case{1.0, 1.0999, 1.00001}, Case{0.95, 1.1, 1.0},
                        Case{1.0, 1.04, 0.99999}}) {
    SCOPED_TRACE(testing::Message() << c.Lower << " and " << c.Higher << " from " << c.First);
    const std::optional<BalancedLevel> found = FindBalancedLevel({
        .Residual =
            [&](double depth) {
              return EnergyTrial{10 * (depth - c.Lower) * (c.Higher - depth), 1};
            },
        .Accepts = [](double) { return true; },
        .FirstDepth = c.First,
    });
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->Accepted);
    EXPECT_NEAR(found->Depth, c.Higher, 1e-4);
  }
}

// A hump of the residual, h - k (d - c)^2, that rises above the balance between two trials of the
// scan, neither within the tolerance: its balances c +- sqrt(h / k) are still found, the higher
// one kept, wherever the hump lies and from a first trial below or above it.
TEST(BackwaterBalance, AHumpBetweenTwoTrialsThatRisesAboveTheBalanceIsFound) {
  int cases = 0;
  for (const auto& [height, curvature] :
       {std::pair{1e-4, 1.3}, {3e-4, 1.3}, {6e-4, 1.3}, {4e-3, 6.0}}) {
    for (int position = 0; position < 100; ++position) {
      const double top = 2 + 0.001 * position;
      for (const double first : {1.9, 2.25}) {
        SCOPED_TRACE(testing::Message() << height << " at " << top << " from " << first);
        const std::optional<BalancedLevel> found = FindBalancedLevel({
            .Residual =
                [&](double depth) {
                  return EnergyTrial{height - curvature * (depth - top) * (depth - top),
                                     0.7 - 0.6 * (depth - 1.5)};
                },
            .Accepts = [](double) { return true; },
            .FirstDepth = first,
            .EddyCoefficient = 0.6,
        });
        ASSERT_TRUE(found);
        EXPECT_TRUE(found->Accepted);
        EXPECT_NEAR(found->Depth, top + std::sqrt(height / curvature), 0.002);
        ++cases;
      }
    }
  }
  EXPECT_EQ(cases, 800);
}

TEST(BackwaterBalance, EveryStoredLevelIsTheHighestThatBalancesAndEveryRefusedFlowHasNone) {
  Tally tally;
  for (const double slope : {0.0008, 0.012}) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
      for (const ManningMethod method :
           {ManningMethod::kAtSections, ManningMethod::kBetweenSections}) {
        for (int friction = 1; friction <= 6; ++friction) {
          Study study = RifflePoolReach(seed, slope);
          study.Header.ManningMethod = method;
          study.Header.FrictionLossMethod = friction;
          PrepareStartingSection(study);
          for (const double flow : {2.0, 6.0, 14.0, 35.0, 110.0, 320.0, 900.0}) {
            SCOPED_TRACE(testing::Message()
                         << "slope " << slope << ", reach " << seed << ", friction-loss method "
                         << friction << ", "
                         << (method == ManningMethod::kAtSections ? "AT" : "BETWEEN") << ", "
                         << flow << " cfs");
            const Profile profile =
                StepBackwater(study, static_cast<float>(flow), StartLevel(study, flow, slope));
            CheckProfile(study, profile, tally);
          }
        }
      }
    }
  }
  // The table reaches every outcome, many times over.
  EXPECT_GT(tally.Balanced, 2000);
  EXPECT_GT(tally.Raised, 20);
  EXPECT_GT(tally.NoBalance, 20);
  EXPECT_GT(tally.Supercritical, 20);
}

// A rectangle 30 ft wide 2 ft deep below one of another width, its datum moved, standing a little
// above or below it: the friction head that the reach needs is worked out here, and both methods
// call the reach uphill exactly where it is not above 0. Where they calibrate, the n they give
// averages the two ends' losses to that head.
// Chokes: rectangles 10 and 23.5 ft wide 9 ft apart, the upper one's bed up to a foot higher or
// lower, with a contraction coefficient of 0.6, where two balances may lie close together.
TEST(BackwaterBalance, AtAChokeTheStoredLevelIsTheHighestThatBalances) {
  Tally tally;
  for (const auto& [down, up] : {std::pair{10.0F, 23.5F}, {23.5F, 10.0F}}) {
    for (const float rise : {-1.0F, -0.5F, 0.0F, 0.5F, 1.0F}) {
      for (const float expansion : {0.0F, 0.3F}) {
        for (int friction = 1; friction <= 6; ++friction) {
          Study study = StudyOf({Rectangle(100, down), Rectangle(100 + rise, up)}, {});
          study.Section(2).UpstreamDistance = 9;
          study.Section(2).ContractionCoefficient = 0.6F;
          study.Section(2).ExpansionCoefficient = expansion;
          study.Header.FrictionLossMethod = friction;
          for (int step = 0; step < 10; ++step) {
            const float flow = 250 + 20.0F * static_cast<float>(step);
            for (const float start : {103.5F, 104.0F, 104.5F, 105.0F}) {
              SCOPED_TRACE(testing::Message()
                           << down << " ft below " << up << " ft, rise " << rise << ", expansion "
                           << expansion << ", friction-loss method " << friction << ", " << flow
                           << " cfs from " << start);
              CheckProfile(study, StepBackwater(study, flow, start), tally);
            }
          }
        }
      }
    }
  }
  EXPECT_GT(tally.Balanced, 500);
  EXPECT_GT(tally.Supercritical, 200);
}

// The same choke with the wide section's bed 2.5 ft up: from 321.72 cfs the residual rises just
// above the balance in a hump a few thousandths of a foot wide, so that its two balances lie
// closer together than the short parts of a step. At 321.72 cfs from 104.0 they are 104.5695 and
// 104.5731 (a fine scan of the energy equation above), and 104.5374, a level within the tolerance
// below both, is not the highest that balances. Between the two the residual stays within a
// thousandth of the tolerance, so any level there is as good as the crossing.
TEST(BackwaterBalance, TwoBalancesCloserThanAShortPartOfAStepAreBothSeen) {
  Study study = StudyOf({Rectangle(100, 10), Rectangle(102.5F, 23.5F)}, {});
  study.Section(2).UpstreamDistance = 9;
  study.Section(2).ContractionCoefficient = 0.6F;
  const Profile issue = StepBackwater(study, 321.72F, 104);
  ASSERT_EQ(issue.Status, kOk);
  EXPECT_GE(issue.Levels[1], 104.5695);
  EXPECT_LE(issue.Levels[1], 104.5736);
  Tally tally;
  for (int step = 0; step <= 40; ++step) {
    const float flow = 321.7F + 0.01F * static_cast<float>(step);
    for (const float start : {103.98F, 104.0F, 104.02F}) {
      SCOPED_TRACE(testing::Message() << flow << " cfs from " << start);
      CheckProfile(study, StepBackwater(study, flow, start), tally);
    }
  }
  EXPECT_GT(tally.Balanced, 60);

  // A quarter of the size, 10.05 cfs from 100.98: the residual rises 0.004 above the balance
  // between two trials 0.1 apart, with its balances at 101.1005 and 101.1783, both subcritical
  // (the critical depth is 0.4497 ft over the bed at 100.625).
  Study small = StudyOf({Rectangle(100, 2.5F), Rectangle(100.625F, 5.875F)}, {});
  small.Section(2).UpstreamDistance = 2.25F;
  small.Section(2).ContractionCoefficient = 0.6F;
  const Profile quarter = StepBackwater(small, 10.05F, 100.98F);
  ASSERT_EQ(quarter.Status, kOk);
  EXPECT_NEAR(quarter.Levels[1], 101.1783, 0.0005);
}

TEST(BackwaterBalance, BothCalibrationsRefuseExactlyTheReachesThatWouldFlowUphill) {
  constexpr double kFlow = 80;
  constexpr double kManningBelow = 0.035;
  int uphill = 0;
  int calibrated = 0;
  for (const float change : {-0.3F, -0.1F, 0.0F, 0.1F, 0.3F}) {
    for (const float rise : {-0.2F, -0.05F, 0.0F, 0.05F, 0.2F}) {
      for (const float width : {12.0F, 20.0F, 45.0F}) {
        for (int friction = 1; friction <= 6; ++friction) {
          SCOPED_TRACE(testing::Message() << "change " << change << ", rise " << rise << ", width "
                                          << width << ", friction-loss method " << friction);
          Study study = StudyOf({Rectangle(100, 30), Rectangle(100.2F, width)}, {});
          study.Header.FrictionLossMethod = friction;
          CrossSectionRecord& upper = study.Section(2);
          upper.ElevationChange = change;
          upper.ExpansionCoefficient = 0.3F;
          upper.ContractionCoefficient = 0.1F;
          const float level = 102 + rise;
          const double gain = VelocityHead(RectOf(study.Section(1)), kFlow, 102) -
                              VelocityHead(RectOf(upper), kFlow, level);
          const double eddy = (gain >= 0 ? 0.1 : 0.3) * std::abs(gain);
          const double needed = static_cast<double>(level) + change - 102 - gain - eddy;
          const double lower_unit = FrictionLoss(RectOf(study.Section(1)), 1, kFlow, 102, 100);
          const double upper_unit = FrictionLoss(RectOf(upper), 1, kFlow, level, 100);

          const MeasuredReach reach{2, static_cast<float>(kFlow), 102, level};
          const ManningResult at = CalibrateManningAt(study, reach, kManningBelow);
          const ManningResult between = CalibrateManningBetween(study, reach);
          if (needed <= 0) {
            EXPECT_EQ(at.Error(), kFlowsUphill);
            EXPECT_EQ(between.Error(), kFlowsUphill);
            ++uphill;
            continue;
          }
          ASSERT_TRUE(between) << static_cast<int>(between.Error());
          EXPECT_NEAR(*between * *between * AverageLoss(friction, lower_unit, upper_unit), needed,
                      needed * 1e-3);
          EXPECT_NE(at.Error(), kFlowsUphill);
          if (!at) continue;
          const double lower_loss = kManningBelow * kManningBelow * lower_unit;
          EXPECT_NEAR(AverageLoss(friction, lower_loss, *at * *at * upper_unit), needed,
                      needed * 1e-3);
          ++calibrated;
        }
      }
    }
  }
  EXPECT_GT(uphill, 50);
  EXPECT_GT(calibrated, 100);
}

}  // namespace
}  // namespace vardune::models
