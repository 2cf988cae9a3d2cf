/*
 * Checks the feeding factor of cells against a plain scan written out here. FindFeeding does the
 * search once, and ApplyFeedingStation turns its findings into factors for any station that
 * SearchesAlike accepts, multiplying them into the suitability of the cells. PlainSideFactor and
 * PlainFactors do the same work cell by cell without sharing, and the results must be equal to the
 * last bit. Smaller tests with factors worked out by hand cover both directions and the initial
 * velocity.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "habitat/lib/feeding_station.h"
#include "support/habitat_fixtures.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

using ::testing::FloatNear;
using ::testing::Pointwise;

constexpr auto kAbove = VelocityScanMethod::kAtOrAbove;
constexpr auto kBelow = VelocityScanMethod::kAtOrBelow;
constexpr auto kZero = VelocityLimitMethod::kZero;
constexpr auto kPartial = VelocityLimitMethod::kProcessInitialVelocity;

// The factor of one side as the method states it: look for VLIM from the cell towards the bank,
// and failing that take the velocity in reach that comes nearest to it.
float PlainSideFactor(const FeedingStation& station, const std::vector<float>& stations,
                      const std::vector<float>& velocities, int from, int step) {
  const int count = Count(stations);
  const auto holds = [&](int index) { return index >= 0 && index < count; };
  const auto passes = [&](float velocity, float threshold) {
    return station.Scan == kAbove ? velocity >= threshold : velocity <= threshold;
  };
  // The distance is measured from the starting cell and includes its end. It is absolute because
  // stations run backwards under an overhanging bank.
  const auto in_reach = [&](float x) {
    return std::abs(x - stations[from]) <= station.SearchDistance;
  };
  // The search starts at the cell itself, which may already pass, and goes on to the bank even
  // beyond the reach, since the crossing before a far cell may still be near enough.
  int found = from;
  while (holds(found) && !passes(velocities[found], station.VelocityLimit)) found += step;
  if (holds(found)) {
    if (in_reach(stations[found])) return 1;
    // A find at the starting cell is 0 away and has already returned 1, so before is at worst the
    // starting cell and stays inside the row.
    const int before = found - step;
    // The limit may be crossed between two cells. With velocities 2, 3 and 4 at stations 10, 20
    // and 30 and a limit of 3.5, the crossing is at 25: from station 10 a reach of 15 gives 1, a
    // reach of 14 does not.
    if (in_reach(stations[before]) &&
        in_reach(InterpolateLinear(stations[found], velocities[found], stations[before],
                                   velocities[before], station.VelocityLimit))) {
      return 1;
    }
  }
  // A range of 0 has to be caught here, as it is the divisor below.
  const float range = station.VelocityLimit - station.InitialVelocity;
  if (station.IfNotFound == kZero || range == 0) return 0;
  // Starting from the initial velocity keeps the factor at 0 when no cell in reach gets past it.
  float best = station.InitialVelocity;
  // The walk ends at the first cell out of reach, even if an overhang brings a later one back
  // within the distance.
  for (int cell = from; holds(cell) && in_reach(stations[cell]); cell += step) {
    if (passes(velocities[cell], best)) best = velocities[cell];
  }
  // For an initial velocity of 2.5, a limit of 6.5 and a best velocity of 4 this is 1.5 / 4 =
  // 0.375. When scanning downwards both differences are negative and the quotient is still
  // positive.
  return (best - station.InitialVelocity) / range;
}

std::vector<float> PlainFactors(const FeedingStation& station, const std::vector<float>& stations,
                                const std::vector<float>& velocities,
                                const std::vector<float>& csfs) {
  const int count = Count(stations);
  std::vector<float> factors(count);
  for (int cell = 0; cell < count; ++cell) {
    // An unsuitable cell keeps the factor 0 and is not searched from.
    if (csfs[cell] <= 0) continue;
    if (cell > 0) factors[cell] = PlainSideFactor(station, stations, velocities, cell, -1);
    // The better side counts, so the right one is skipped once the left has given 1. The outermost
    // cells look one way only.
    if (cell + 1 < count && factors[cell] < 1) {
      factors[cell] =
          std::max(factors[cell], PlainSideFactor(station, stations, velocities, cell, +1));
    }
  }
  return factors;
}

// Every station is applied with the findings of another that searches alike but differs in V0 and
// in what it does when VLIM is not found, so nothing of the one leaks into the other.
TEST(FeedingStation, SharedFindingsGiveWhatThePlainScanGives) {
  const std::vector<std::vector<float>> station_rows = {
      {0, 10, 20, 30, 40, 50, 60, 70},
      {0, 5, 5, 10, 15, 15, 15, 20},   // equal stations, 5 apart: reaches met exactly
      {0, 10, 8, 20, 30, 28, 40, 50},  // the bank overhangs twice
      {0, 2.5f, 7.5f, 10, 20, 22.5f, 25, 35},
  };
  const std::vector<std::vector<float>> velocity_rows = {
      {1, 2, 3, 4, 5, 4, 3, 2},
      {0.5f, 0.5f, 0.9f, 0.2f, 0.9f, 0.1f, 0.7f, 0.3f},  // VLIM never reached
      {3, -4, 2, 0, 3, 3, -1, 0.5f},                     // eddies, and VLIM met exactly
      {2, 2, 2, 2, 2, 2, 2, 2},
  };
  const std::vector<float> csfs = {0.5f, 0.2f, 0, 1, 0.7f, 0.4f, 0, 0.9f};
  const struct {
    float SearchDistance;
    float VelocityLimit;
  } searches[] = {{10, 3}, {5, 2}, {15, 2.5f}, {2.5f, 3}, {100, 4}, {7.5f, 0.9f}};
  // Among these are values equal to most of the limits, where the range is 0, values beyond a
  // limit and a negative one.
  const float initial_velocities[] = {0, 1, 0.5f, 2, 2.5f, 3, 4, -2};

  for (const std::vector<float>& stations : station_rows) {
    std::vector<PointRecord> points;
    for (float station : stations) points.push_back({.Station = station});
    for (const std::vector<float>& velocities : velocity_rows) {
      std::vector<CellRecord> cells;
      for (int cell = 0; cell < Count(stations); ++cell) {
        cells.push_back({.Velocity = velocities[cell], .Csf = csfs[cell]});
      }
      for (const auto& search : searches) {
        for (const VelocityScanMethod scan : {kAbove, kBelow}) {
          // The 9 is an initial velocity that none of the tested stations has, so a finding that
          // depended on it would show up as a wrong factor.
          const FeedingStation finder{scan, kZero, search.SearchDistance, search.VelocityLimit, 9};
          const FeedingFindings findings = FindFeeding(finder, points, cells);
          for (const VelocityLimitMethod if_not_found : {kZero, kPartial}) {
            for (const float v0 : initial_velocities) {
              const FeedingStation station{scan, if_not_found, search.SearchDistance,
                                           search.VelocityLimit, v0};
              ASSERT_TRUE(SearchesAlike(station, finder));
              // Rating multiplies Csf in place, so each station needs a new copy of the unrated
              // cells.
              std::vector<CellRecord> rated = cells;
              ApplyFeedingStation(station, findings, rated);
              const std::vector<float> expected = PlainFactors(station, stations, velocities, csfs);
              for (int cell = 0; cell < Count(cells); ++cell) {
                // The comparison is exact. A change in the order of the arithmetic on either side
                // can break it even where the method stays the same.
                EXPECT_EQ(rated[cell].FeedingFactor, expected[cell])
                    << "cell " << cell << " of stations " << &stations - station_rows.data()
                    << ", velocities " << &velocities - velocity_rows.data() << ", search "
                    << &search - searches << ", V0 " << v0;
                EXPECT_EQ(rated[cell].Csf, csfs[cell] * expected[cell]);
              }
            }
          }
        }
      }
    }
  }
}

TEST(FeedingStation, SearchesAlikeOnlyWithTheSameScanDistanceAndLimit) {
  const FeedingStation station{kAbove, kZero, 10, 2, 0.5f};
  // The stations differ in what happens without a find and in the initial velocity, and may still
  // share findings.
  EXPECT_TRUE(SearchesAlike(station, {kAbove, kPartial, 10, 2, 1}));
  EXPECT_FALSE(SearchesAlike(station, {kBelow, kZero, 10, 2, 0.5f}));
  EXPECT_FALSE(SearchesAlike(station, {kAbove, kZero, 12, 2, 0.5f}));
  EXPECT_FALSE(SearchesAlike(station, {kAbove, kZero, 10, 2.5f, 0.5f}));
}

TEST(FeedingStation, LooksBothWaysAlike) {
  const struct {
    FeedingStation Station;
    std::vector<float> Factors;  // of cells 10 apart with the velocities 1 to 5
  } cases[] = {
      {{kAbove, kZero, 10, 4}, {0, 0, 1, 1, 1}},
      {{kAbove, kZero, 15, 3.5}, {0, 1, 1, 1, 1}},  // 3.5 is crossed at station 25
      {{kAbove, kZero, 14, 3.5}, {0, 0, 1, 1, 1}},
      {{kAbove, kZero, 5, 3.5}, {0, 0, 1, 1, 1}},
      {{kAbove, kPartial, 10, 6.5, 2.5}, {0, 0.125, 0.375, 0.625, 0.625}},
      {{kAbove, kPartial, 10, 9, 9}, {0, 0, 0, 0, 0}},
      {{kBelow, kPartial, 10, 1, 3.5}, {1, 1, 0.6f, 0.2f, 0}},
  };
  for (const auto& test : cases) {
    for (const bool mirrored : {false, true}) {
      std::vector<CellRecord> cells;
      for (float velocity : {1, 2, 3, 4, 5}) cells.push_back({.Velocity = velocity, .Csf = 0.5});
      // The points are evenly spaced, so reversing the cells alone mirrors the section. Reversing
      // them again after the rating lets both directions use the same expected factors.
      if (mirrored) std::ranges::reverse(cells);
      ApplyFeedingStation(test.Station, BedProfile({0, 0, 0, 0, 0}), cells);
      if (mirrored) std::ranges::reverse(cells);
      std::vector<float> factors;
      for (const CellRecord& cell : cells) factors.push_back(cell.FeedingFactor);
      EXPECT_THAT(factors, Pointwise(FloatNear(1e-4f), test.Factors))
          << "case " << &test - cases << (mirrored ? ", mirrored" : "");
      EXPECT_FLOAT_EQ(cells[2].Csf, 0.5f * cells[2].FeedingFactor);
    }
  }
}

TEST(FeedingStation, TakesAMissingInitialVelocityFromTheCurve) {
  const CurveSetRecord set{.Curves = {CurvePairs{{0, 0}, {0.3f, 0}, {0.7f, 0.1f}, {2, 1}}}};
  // The first pair with a suitability above 0 counts, at 0.7, not the 0.3 from which the line
  // starts to rise. A velocity given in the station goes before the curve.
  EXPECT_EQ(InitialVelocity({}, set), 0.7f);
  EXPECT_EQ(InitialVelocity({.V0 = 0.2f}, set), 0.2f);
}

}  // namespace
}  // namespace vardune::habitat
