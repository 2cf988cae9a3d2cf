/*
 * Fits straight lines by least squares and turns lines fitted to base-10 logarithms into power
 * laws. FitLogarithms filters the pairs and calls FitLine, and AsPowerLaw then narrows the line to
 * floats. FitPowerLaw gives one law, while RegressQWsl fits flow on height and inverts that line,
 * so both directions describe the same curve. Failures travel back as a FitError.
 */
#include "hydraulics/lib/log_log_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vardune::hydraulics {
namespace {

constexpr double kLogCoefficientLimit = 30;

// False for NaN as well as infinity, since a comparison with NaN fails.
bool FitsSingle(double value) { return std::abs(value) <= std::numeric_limits<float>::max(); }

// The line log y = Intercept + Slope log x as a power law.
Result<PowerLaw, FitError> AsPowerLaw(Line line) {
  const double coefficient = std::pow(10.0, line.Intercept);
  if (!FitsSingle(coefficient) || !FitsSingle(line.Slope)) return FitError::kArithmetic;
  const PowerLaw law{static_cast<float>(coefficient), static_cast<float>(line.Slope)};
  // A coefficient such as 10 ^ -50 is a valid double but becomes 0 as a float, and the law would
  // then be 0 everywhere.
  if (law.A == 0) return FitError::kArithmetic;
  return law;
}

Result<Line, FitError> FitLogarithms(std::span<const float> x, std::span<const float> y) {
  std::vector<LinePoint> points;
  for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
    if (x[i] > 0 && y[i] > 0)
      points.push_back({std::log10(double{x[i]}), std::log10(double{y[i]})});
  }
  if (points.size() < 2) return FitError::kTooFewPairs;
  const std::optional<Line> line = FitLine(points);
  if (!line) return FitError::kDegenerate;
  if (line->Intercept >= kLogCoefficientLimit) return FitError::kBadCoefficient;
  return *line;
}

}  // namespace

std::optional<float> PowerLaw::At(float x) const {
  const float y = A * std::pow(x, B);
  if (!std::isfinite(y)) return std::nullopt;
  return y;
}

std::optional<Line> FitLine(std::span<const LinePoint> points) {
  if (points.empty()) return std::nullopt;
  // Sums are taken about the first point, so that equal values cancel exactly.
  const LinePoint origin = points.front();
  double sum_x = 0, sum_y = 0, sum_xx = 0, sum_yy = 0, sum_xy = 0;
  for (const LinePoint& point : points) {
    const double x = point.X - origin.X;
    const double y = point.Y - origin.Y;
    sum_x += x;
    sum_y += y;
    sum_xx += x * x;
    sum_yy += y * y;
    sum_xy += x * y;
  }
  const auto count = static_cast<double>(points.size());
  const double spread_x = sum_xx - sum_x * sum_x / count;
  const double spread_y = sum_yy - sum_y * sum_y / count;
  // Written as a negation so that a NaN spread is refused too.
  if (!(spread_x > 0)) return std::nullopt;
  const double slope = (sum_xy - sum_x * sum_y / count) / spread_x;
  // For (0,1), (1,3), (2,5) the spread of x is 2 and the slope (10 - 6) / 2 = 2, so the intercept
  // is 1 + 2 - 2 * 1 = 1.
  return Line{origin.Y + sum_y / count - slope * (origin.X + sum_x / count), slope,
              spread_y > 0 ? slope * slope * spread_x / spread_y : 1};
}

Result<PowerLaw, FitError> FitPowerLaw(std::span<const float> x, std::span<const float> y) {
  const Result<Line, FitError> line = FitLogarithms(x, y);
  if (!line) return line.Error();
  return AsPowerLaw(*line);
}

Result<RatingFit, FitError> RegressQWsl(std::span<const float> flows,
                                        std::span<const float> heights) {
  const Result<Line, FitError> line = FitLogarithms(heights, flows);
  if (!line) return line.Error();
  if (line->Slope == 0) return FitError::kZeroExponent;
  const auto flow = AsPowerLaw(*line);
  // Solving log flow = I + S log height for the height gives -I / S and 1 / S: intercept 2 and
  // slope 2, or 100 height ^ 2, turn into 0.1 flow ^ 0.5.
  const auto stage = AsPowerLaw({-line->Intercept / line->Slope, 1 / line->Slope});
  if (!flow || !stage) return FitError::kArithmetic;
  return RatingFit{*flow, *stage};
}

}  // namespace vardune::hydraulics
