/*
 * Fits a chain of polynomials through a table of flows and usable areas, rates flows with it, and
 * counts the flows that lie outside the table. FitHabitatCurve checks the flows first, then makes
 * one piece for each gap between neighbouring flows, so there is one piece more than there are
 * joints. RateFlows relies on that count when it turns a position among the joints into the index
 * of a piece.
 */
#include "flowseries/lib/habitat_curve.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace vardune::flowseries {
namespace {

constexpr int kLinePoints = 2;
constexpr int kParabolaPoints = 3;
constexpr int kCubicPoints = 4;

// The coefficients are the divided differences of the points.
CurvePiece FitPiece(std::span<const float> flows, std::span<const float> wuas) {
  CurvePiece piece;
  std::ranges::copy(flows, piece.Flows.begin());
  std::ranges::copy(wuas, piece.Coefficients.begin());
  for (int order = 1; order < Count(flows); ++order) {
    // The points go from last to first because each step still needs the lower-order value of the
    // point before. For flows 10, 20, 40 with areas 100, 300, 400, order 1 leaves 100, 20, 5, and
    // order 2 turns the last into (5 - 20) / (40 - 10) = -0.5.
    for (int point = Count(flows) - 1; point >= order; --point) {
      piece.Coefficients[point] = (piece.Coefficients[point] - piece.Coefficients[point - 1]) /
                                  (piece.Flows[point] - piece.Flows[point - order]);
    }
  }
  return piece;
}

double Evaluate(const CurvePiece& piece, double flow) {
  double wua = 0;
  // Works from the innermost bracket outwards. A line or a parabola leaves its last coefficients
  // at 0, so those terms add nothing.
  for (int term = kCubicPoints - 1; term >= 0; --term) {
    wua = piece.Coefficients[term] + (flow - piece.Flows[term]) * wua;
  }
  return wua;
}

}  // namespace

Result<HabitatCurve, CurveFault> FitHabitatCurve(std::span<const float> flows,
                                                 std::span<const float> wuas,
                                                 CurveMethod interpolation,
                                                 CurveMethod extrapolation,
                                                 std::span<const float> gross_areas) {
  const int end_points = extrapolation == CurveMethod::kLinear ? kLinePoints : kParabolaPoints;
  if (Count(flows) < end_points) return CurveFault::kTooFewFlows;
  // Equal neighbours are refused too, as they would make FitPiece divide by zero.
  if (std::ranges::adjacent_find(flows, std::greater_equal()) != flows.end()) {
    return CurveFault::kFlowsNotAscending;
  }

  const auto ceiling = [&](std::size_t flow) {
    return flow < gross_areas.size() && gross_areas[flow] > 0 ? double{gross_areas[flow]}
                                                              : HabitatCurve::kNoCeiling;
  };
  HabitatCurve curve{.Joints = {flows.begin() + 1, flows.end() - 1},
                     .LowestFlow = flows.front(),
                     .HighestFlow = flows.back(),
                     .LowCeiling = ceiling(0),
                     .HighCeiling = ceiling(flows.size() - 1)};
  const auto add_piece = [&](int first, int count) {
    curve.Pieces.push_back(FitPiece(flows.subspan(first, count), wuas.subspan(first, count)));
  };
  const int last_piece = Count(flows) - 2;
  for (int piece = 0; piece <= last_piece; ++piece) {
    // With two flows the only piece is both first and last, and this branch takes it.
    if (piece == 0) {
      add_piece(0, end_points);
    } else if (piece == last_piece) {
      add_piece(Count(flows) - end_points, end_points);
    } else if (interpolation == CurveMethod::kLinear) {
      add_piece(piece, kLinePoints);
    } else {
      // The cubic over a gap takes one more point on either side. Both exist, because the end gaps
      // are handled above. With five flows, piece 1 uses points 0 to 3.
      add_piece(piece - 1, kCubicPoints);
    }
  }
  return curve;
}

Result<HabitatCurve, CurveFault> FitHabitatCurve(const SeriesSetup& setup) {
  const int index = setup.ActiveCurveSet - 1;
  // A set-up without an active curve set has no areas to fit, and callers get the same fault as
  // for a short table.
  if (index < 0 || index >= Count(setup.Wua.CurveSets)) return CurveFault::kTooFewFlows;
  return FitHabitatCurve(setup.Wua.Flows, setup.Wua.CurveSets[index].Wua, setup.InterpolationMethod,
                         setup.ExtrapolationMethod, setup.Wua.GrossAreas);
}

Result<Series> RateFlows(const HabitatCurve& curve, std::span<const float> flows) {
  Series wuas;
  wuas.reserve(flows.size());
  for (const float flow : flows) {
    // A flow on a joint belongs to the piece that ends there.
    const auto piece = std::ranges::lower_bound(curve.Joints, flow) - curve.Joints.begin();
    double wua = Evaluate(curve.Pieces[piece], flow);
    if (flow < curve.LowestFlow) wua = std::min(wua, curve.LowCeiling);
    if (flow > curve.HighestFlow) wua = std::min(wua, curve.HighCeiling);
    // Written as a negation so that a NaN fails as well. Negative areas pass and become 0 below.
    if (!(wua <= std::numeric_limits<float>::max())) return ErrorCode::kOverflow;
    wuas.push_back(static_cast<float>(std::max(0.0, wua)));
  }
  return wuas;
}

TableReach ReachBeyondTable(const HabitatCurve& curve, std::span<const float> flows) {
  TableReach reach{.TableLowest = curve.LowestFlow,
                   .TableHighest = curve.HighestFlow,
                   .Lowest = curve.LowestFlow,
                   .Highest = curve.HighestFlow,
                   .Ceiled = curve.LowCeiling != HabitatCurve::kNoCeiling &&
                             curve.HighCeiling != HabitatCurve::kNoCeiling};
  for (const float flow : flows) {
    if (flow < curve.LowestFlow) ++reach.Below;
    if (flow > curve.HighestFlow) ++reach.Above;
    // Both extremes start at the table's own ends, so they stay there when no flow lies beyond.
    reach.Lowest = std::min(reach.Lowest, flow);
    reach.Highest = std::max(reach.Highest, flow);
  }
  return reach;
}

}  // namespace vardune::flowseries
