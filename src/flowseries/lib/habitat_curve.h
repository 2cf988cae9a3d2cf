// Weighted usable area as a continuous function of flow, through the points of a table.
#pragma once

#include <array>
#include <limits>
#include <span>
#include <vector>

#include "flowseries/lib/setup.h"
#include "platform/disk/result.h"

namespace vardune::flowseries {

// The line, parabola or cubic through two, three or four points, in Newton's form:
//   WUA(q) = c0 + (q - q0) (c1 + (q - q1) (c2 + (q - q2) c3))
// Powers of q itself would cancel badly at large flows that lie close together.
struct CurvePiece {
  std::array<double, 4> Flows{};
  std::array<double, 4> Coefficients{};
};

// Beyond the table the end pieces go on, but never above the table's gross area at that end:
// there is no more usable area than wetted area.
struct HabitatCurve {
  std::vector<float> Joints;       // The table's flows but the first and the last.
  std::vector<CurvePiece> Pieces;  // The end pieces go on beyond the table.
  float LowestFlow = 0;            // The table's first and last flows.
  float HighestFlow = 0;
  double LowCeiling = kNoCeiling;  // The gross areas there; none where the table gives none.
  double HighCeiling = kNoCeiling;

  static constexpr double kNoCeiling = std::numeric_limits<double>::infinity();
};

enum class CurveFault { kNone, kTooFewFlows, kFlowsNotAscending };

// Inner pieces are lines or cubics by `interpolation`; the two end pieces are lines or parabolas by
// `extrapolation`, and parabolas need three flows.
// A gross area of 0, or none, sets no ceiling.
Result<HabitatCurve, CurveFault> FitHabitatCurve(std::span<const float> flows,
                                                 std::span<const float> wuas,
                                                 CurveMethod interpolation,
                                                 CurveMethod extrapolation,
                                                 std::span<const float> gross_areas = {});

// For the active curve set.
Result<HabitatCurve, CurveFault> FitHabitatCurve(const SeriesSetup& setup);

// The WUA at each flow, never below 0. kOverflow when one does not fit a float.
Result<Series> RateFlows(const HabitatCurve& curve, std::span<const float> flows);

// How many of the flows lie below and above the table, and the farthest of them.
struct TableReach {
  float TableLowest = 0;  // The table's first and last flows.
  float TableHighest = 0;
  int Below = 0;
  int Above = 0;
  float Lowest = 0;
  float Highest = 0;
  bool Ceiled = false;  // The table gives a gross area at each end.
  bool operator==(const TableReach&) const = default;
};

TableReach ReachBeyondTable(const HabitatCurve& curve, std::span<const float> flows);

}  // namespace vardune::flowseries
