// Weighted usable area as a continuous function of flow, through the points of a table.
#pragma once

#include <array>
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

struct HabitatCurve {
  std::vector<float> Joints;       // The table's flows but the first and the last.
  std::vector<CurvePiece> Pieces;  // The end pieces go on beyond the table.
};

enum class CurveFault { kNone, kTooFewFlows, kFlowsNotAscending };

// Inner pieces are lines or cubics by `interpolation`; the two end pieces are lines or parabolas by
// `extrapolation`, and parabolas need three flows.
Result<HabitatCurve, CurveFault> FitHabitatCurve(std::span<const float> flows,
                                                 std::span<const float> wuas,
                                                 CurveMethod interpolation,
                                                 CurveMethod extrapolation);

// For the active curve set.
Result<HabitatCurve, CurveFault> FitHabitatCurve(const SeriesSetup& setup);

// The WUA at each flow, never below 0. kOverflow when one does not fit a float.
Result<Series> RateFlows(const HabitatCurve& curve, std::span<const float> flows);

}  // namespace vardune::flowseries
