#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "fielddata/lib/bed_elevations.h"
#include "fielddata/lib/calculated_flows.h"
#include "fielddata/lib/formula.h"
#include "fielddata/lib/meter_velocities.h"
#include "fielddata/lib/wetted_geometry.h"
#include "support/trapezoid.h"

namespace vardune::fielddata {
namespace {

const MeterTable kMeters = {{{"Cup", "0.1+2.2*R/T"}, {"Broken", "R/0"}, {"Blank", ""}}};

TEST(Formula, Values) {
  const std::pair<const char*, float> cases[] = {{"2+3*4", 14},         {"2^3^2", 64},
                                                 {"10-2*3", 4},         {"7.6\\2", 4},
                                                 {"2*-3", -6},          {"((2))", 2},
                                                 {"3+(0-2)^2", 7},      {"3-2^2", -1},
                                                 {"-2^2", 4},           {"2^-1", 0.5f},
                                                 {"exp(1)", 2.718282f}, {"SQR(R-4) + TAN(0)", 6},
                                                 {"1.5D2-1E+1", 140},   {"ATN(T/44)*4", 3.141593f},
                                                 {"0.1+2.2*R/T", 2.1f}, {" ", 0}};
  for (const auto& [formula, value] : cases) {
    EXPECT_NEAR(EvaluateFormula(formula, 40, 44).value_or(-99), value, 1e-6) << formula;
  }
}

TEST(Formula, Errors) {
  for (const char* formula : {"LOG(0)", "SQR(-1)", "1/0", "1\\.2", "*2", "(1+2", "1+2)", "2R",
                              "2(3)", "2*r", "SQRT(4)", "10^39", "(0-8)^.5", "2+", "."}) {
    EXPECT_FALSE(EvaluateFormula(formula, 40, 44)) << formula;
  }
}

TEST(MeterVelocities, FlowsWithAndWithoutAngles) {
  CrossSectionRecord section{.Points = {{0, 103}, {4, 100, 0, {2.1f}}, {14, 100}, {18, 103}},
                             .CalStage = {103}};
  RawPoints raw(4);
  raw[1].Sets[0] = {.MeterNo = 1, .At = {{{40, 44, 60}}}};
  raw[2].Sets[0].At = {{{.Vel = 2}, {.Vel = 3}, {.Vel = 1}}};
  const SetSummary summary = ComputeMeterVelocities(section, raw, kMeters)[0];
  EXPECT_NEAR(summary.FlowWithoutAngles, 73.8, 1e-3);
  EXPECT_NEAR(summary.FlowWithAngles, 54.9, 1e-3);
  EXPECT_NEAR(summary.MeanWithoutAngles, 2.05, 1e-4);
  EXPECT_NEAR(ComputeWettedGeometry(section.Points, 103).HydraulicRadius, 2.43, 0.005);

  // Without readings the data file's velocity stands.
  EXPECT_NEAR(ComputeMeterVelocities(section, RawPoints(4), kMeters)[0].FlowWithAngles, 37.8, 1e-3);
  raw[1].Sets[0].MeterNo = 2;
  EXPECT_TRUE(ComputeMeterVelocities(section, raw, kMeters)[0].FormulaError);
}

TEST(MeterVelocities, AReadingOfZeroLowersOnlyTheVerticalsOwnMean) {
  const SetReadings readings{.MeterNo = 3, .At = {{{.Vel = 1}, {10, 40}}}};
  const VerticalVelocities vertical = ComputeVerticalVelocities(readings, kMeters, true);
  EXPECT_EQ(vertical.Velocity, 0.5f);
  EXPECT_EQ(vertical.WithoutAngles, 1);
}

// Many verticals whose depths were each read whole with the cup meter (0.1 + 2.2 R / T), read in
// part, typed, or left empty, over a velocity that an earlier reading left behind: each depth's
// velocity is the cup's, 0, or the typed one, never the one left behind.
TEST(MeterVelocities, AVelocityWorkedOutFromAReadingFollowsTheReading) {
  enum Kind { kWhole, kRevsOnly, kTimeOnly, kWithoutMeter, kTyped, kEmpty, kKinds };
  std::mt19937 random(21);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution(low, high)(random);
  };
  for (int test = 0; test < 2000; ++test) {
    SetReadings readings{.MeterNo = 1};
    std::array<float, kMeasuringDepths> expected{};
    bool without_meter = false;
    for (int depth = 0; depth < kMeasuringDepths; ++depth) {
      const int revs = pick(1, 300);
      const auto time = static_cast<float>(pick(100, 900)) / 10;
      const auto left_behind = static_cast<float>(pick(1, 500)) / 100;
      DepthReading& reading = readings.At[depth];
      switch (pick(0, kKinds - 1)) {
        case kWhole:
          reading = {revs, time, 0, left_behind};
          expected[depth] = 0.1f + 2.2f * static_cast<float>(revs) / time;
          break;
        case kRevsOnly:
          reading = {.Revs = revs, .Vel = left_behind};
          break;
        case kTimeOnly:
          reading = {.Time = time, .Vel = left_behind};
          break;
        case kWithoutMeter:
          reading = {revs, time, 0, left_behind};
          without_meter = true;
          break;
        case kTyped:
          reading = {.Vel = left_behind};
          expected[depth] = left_behind;
          break;
        default:
          break;
      }
    }
    if (without_meter) {
      readings.MeterNo = 0;
      for (int depth = 0; depth < kMeasuringDepths; ++depth) {
        if (readings.At[depth].Revs != 0) expected[depth] = 0;
      }
    }
    const VerticalVelocities vertical = ComputeVerticalVelocities(readings, kMeters, false);
    for (int depth = 0; depth < kMeasuringDepths; ++depth) {
      EXPECT_NEAR(vertical.DepthVelocities[depth], expected[depth], 1e-5) << test << " " << depth;
    }
  }
}

TEST(CalculatedFlows, CountHalfOfEachBankTriangle) {
  Study study = TrapezoidStudy();
  study.Sections[0].Szf = 90;
  EXPECT_TRUE(RecalcAllFlows(study));
  EXPECT_EQ(study.Sections[0].CalcFlow, (SetValues{0, 90}));
  EXPECT_EQ(study.Sections[0].Szf, 98);
  EXPECT_FALSE(RecalcAllFlows(study));
}

// The trapezoid hung from a profiler's stage of 1000, as an import leaves it, then brought down to
// its true datum: the water still stands 2 over the bed and runs 90 through it.
TEST(DatumShift, KeepsTheDepthsAndSoTheFlows) {
  constexpr float kHung = 901.06403F;
  CrossSectionRecord section = TrapezoidSection();
  for (PointRecord& point : section.Points) point.Elevation += kHung;
  for (float& stage : section.CalStage) stage += kHung;
  ASSERT_EQ(section.Points[1].Elevation, 999.06403F);
  ShiftSection(section, 0.00017F, -900, true);
  EXPECT_NEAR(section.Points[1].Elevation, 99.06403, 3e-5);  // half a float's step at 999
  EXPECT_EQ(section.Points[1].Station, 10.00017F);
  EXPECT_NEAR(section.CalStage[1], 101.06403, 6e-5);
  EXPECT_NEAR(ComputeCalculatedFlows(section)[1], 90, 1e-3);
}

// A study near 2000 moved below its datum and back, as a second shift mends a first: the levels
// go down and come back with the bed, whatever their sign, so the depths and the flow stay (90,
// as above). A level not measured (0) and a missing height of instrument stay without a value.
TEST(DatumShift, TakesLevelsBelowTheDatumAndBack) {
  CrossSectionRecord section = TrapezoidSection();
  for (PointRecord& point : section.Points) point.Elevation += 1900;
  section.CalStage = section.SetWsl = {1999, 2000, 2002};
  section.Szf = 1998;
  ShiftSection(section, 0, -2001, true);
  EXPECT_EQ(section.Points[1].Elevation, -3);
  EXPECT_EQ(section.CalStage[1], -1);
  EXPECT_EQ(section.SetWsl[2], 1);
  EXPECT_EQ(section.CalStage[3], 0);
  EXPECT_EQ(section.HeightOfInstrument, 0);
  ShiftSection(section, 0, 2001, true);
  EXPECT_EQ(section.Points[1].Elevation, 1998);
  EXPECT_EQ(section.CalStage[1], 2000);
  EXPECT_EQ(section.SetWsl[0], 1999);
  EXPECT_EQ(section.Szf, 1998);
  EXPECT_NEAR(ComputeCalculatedFlows(section)[1], 90, 1e-3);
}

// Survey points as an import leaves them, at any datum, moved by a typed X- and Y-change: each
// point moves by just that, the levels go with them when asked, and the flows stay.
TEST(DatumShift, MovesEveryPointByItsAmount) {
  std::mt19937 random(31);
  const auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution(low, high)(random);
  };
  const auto typed = [&](double low, double high) {  // as a "######.##" field holds it
    return static_cast<float>(std::round(uniform(low, high) * 100) / 100);
  };
  for (int test = 0; test < 200; ++test) {
    CrossSectionRecord section;
    const double datum = uniform(-50, 5000);
    double station = uniform(-100, 100);
    for (int point = 0; point < 12; ++point) {
      const double depth = point == 0 || point == 11 ? -1 : uniform(0.1, 3);
      section.Points.push_back({static_cast<float>(station), static_cast<float>(datum - depth)});
      for (float& velocity : section.Points.back().Velocities) {
        velocity = static_cast<float>(uniform(0.1, 3));
      }
      station += uniform(0.3, 7);
    }
    section.CalStage =
        section.SetWsl = {static_cast<float>(datum), static_cast<float>(datum - 0.05)};
    section.Szf = static_cast<float>(datum - 2);
    const CrossSectionRecord before = section;
    const SetValues flows = ComputeCalculatedFlows(section);
    const float across = typed(-50, 50);
    const float up = typed(-datum, 100);
    ShiftSection(section, across, up, true);
    for (int point = 0; point < section.PointCount(); ++point) {
      const PointRecord& was = before.Points[point];
      EXPECT_EQ(section.Points[point].Station, static_cast<float>(double{was.Station} + across));
      EXPECT_EQ(section.Points[point].Elevation, static_cast<float>(double{was.Elevation} + up))
          << test << " " << point;
    }
    EXPECT_EQ(section.CalStage[0], static_cast<float>(double{before.CalStage[0]} + up));
    EXPECT_EQ(section.Szf, static_cast<float>(double{before.Szf} + up));
    EXPECT_EQ(section.CalStage[2], 0);  // a set not measured stays without a level
    for (int set = 0; set < 2; ++set) {
      EXPECT_NEAR(ComputeCalculatedFlows(section)[set], flows[set], 2e-4 * flows[set]) << test;
    }
  }
}

TEST(BestSzf, StraightensTheRating) {
  CrossSectionRecord section{
      .CalStage = {103, 105, 109}, .GivenFlow = {40, 160, 640}, .Thalweg = 100};
  EXPECT_EQ(FindBestSzf(section), 101);
  section.GivenFlow[2] = 0;
  EXPECT_EQ(FindBestSzf(section), 100);
  section.GivenFlow[1] = 0;
  EXPECT_FALSE(FindBestSzf(section));
}

}  // namespace
}  // namespace vardune::fielddata
