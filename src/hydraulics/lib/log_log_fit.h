// Least squares on the logarithms of two quantities: the suite's one curve fit.
#pragma once

#include <optional>
#include <span>

#include "platform/disk/result.h"

namespace vardune::hydraulics {

// y = A x ^ B
struct PowerLaw {
  float A = 0;
  float B = 0;

  // None where the law has no finite value.
  std::optional<float> At(float x) const;
};

// Messages quote these numbers.
enum class FitError {
  kNone = 0,
  kTooFewPairs = -1,
  kArithmetic = -2,
  kBadCoefficient = -30,  // log10 A is 30 or more
  kDegenerate = -99,      // every x is the same
  kZeroExponent = -299,   // the flow does not change with the height, so there is no inverse
};

// Regresses log y on log x. Pairs with an x or a y that is not above 0 are left out.
Result<PowerLaw, FitError> FitPowerLaw(std::span<const float> x, std::span<const float> y);

// A rating curve both ways; a height is a level less the stage of zero flow (SZF).
struct RatingFit {
  PowerLaw Flow;   // flow = a height ^ b
  PowerLaw Stage;  // height = A flow ^ B
};

// Fits the flows on the heights with FitPowerLaw and inverts the result.
Result<RatingFit, FitError> RegressQWsl(std::span<const float> flows,
                                        std::span<const float> heights);

// A straight line through points: y = Intercept + Slope x.
struct Line {
  double Intercept = 0;
  double Slope = 0;
  double Determination = 1;  // r squared; 1 when the line misses no point
};

struct LinePoint {
  double X = 0;
  double Y = 0;
};

// Regresses y on x. None unless the points have two different x.
std::optional<Line> FitLine(std::span<const LinePoint> points);

}  // namespace vardune::hydraulics
