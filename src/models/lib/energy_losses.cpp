/*
 * Averages the friction losses at the two ends of a reach by one of six methods, and can also
 * solve that average for the upstream loss. AverageFrictionLoss, UpstreamLossFor and
 * LeastAverageLoss each switch on the method and have to agree: a change to one mean needs the
 * matching change in its inverse and in its lower limit. VelocityAndEddyHead stands apart and
 * deals with the change in velocity head.
 */
#include "models/lib/energy_losses.h"

#include <cmath>

namespace vardune::models {
namespace {

// The unit slope holds for a Manning value of 1, and friction slope grows with the square of that
// value.
float FrictionSlope(const ReachEnd& end) {
  return end.Manning * end.Manning * end.Flow.UnitFrictionSlope;
}

// The elliptical average leans towards the larger of the two losses.
constexpr float kLesserWeight = 0.215F;
constexpr float kGreaterWeight = 1 - kLesserWeight;

float HarmonicMean(float first, float second) {
  // Two losses of 0 would otherwise give 0 / 0.
  const float sum = first + second;
  return sum == 0 ? 0 : 2 * first * second / sum;
}

float EllipticalMean(float downstream, float upstream) {
  // Losses of 1 downstream and 2 upstream give 0.215 x 1 + 0.785 x 2 = 1.785, and so do the same
  // losses the other way round.
  const float weight = upstream > downstream ? kLesserWeight : kGreaterWeight;
  return weight * downstream + (1 - weight) * upstream;
}

// 2 d u / (d + u) = a
float HarmonicUpstream(float downstream, float average) {
  // A harmonic mean stays below twice either loss, so an average of 2 d or more has no solution
  // and gives 0. For d = 1 and an average of 1.5 the result is 1.5 / 0.5 = 3.
  const float divisor = 2 * downstream - average;
  return divisor > 0 ? average * downstream / divisor : 0;
}

// L (mean of n Q / K')^2, the square of the mean of the square roots of the two losses.
float HecLoss(float downstream, float upstream) {
  const float root = 0.5F * (std::sqrt(downstream) + std::sqrt(upstream));
  return root * root;
}

}  // namespace

FrictionAverage FrictionAverageOf(const HeaderRecord& header) {
  const auto method = static_cast<FrictionAverage>(header.FrictionLossMethod);
  // This range check relies on the method values running from 1 to 6 without a gap.
  const bool known =
      method >= FrictionAverage::kHarmonicOrArithmetic && method <= FrictionAverage::kArithmetic;
  return known ? method : FrictionAverage::kArithmetic;
}

std::string_view FrictionAverageName(FrictionAverage method) {
  switch (method) {
    case FrictionAverage::kHarmonicOrArithmetic:
      return "Harmonic/Arithmetic Mean combination.";
    case FrictionAverage::kGeometric:
      return "Geometric Mean.";
    case FrictionAverage::kHarmonic:
      return "Harmonic Mean.";
    case FrictionAverage::kHec:
      return "HEC Friction Loss Equation.";
    case FrictionAverage::kElliptical:
      return "Elliptical Shape.";
    case FrictionAverage::kArithmetic:
      break;
  }
  return "Arithmetic Mean.";
}

FrictionLoss AverageFrictionLoss(FrictionAverage method, const ReachEnd& downstream,
                                 const ReachEnd& upstream, float length) {
  const float lower = FrictionSlope(downstream) * length;
  const float upper = FrictionSlope(upstream) * length;
  FrictionLoss loss{.Downstream = lower, .Upstream = upper, .Average = 0.5F * (lower + upper)};
  switch (method) {
    case FrictionAverage::kHarmonicOrArithmetic:
      // The average already holds the arithmetic mean, which stands when the upstream loss is the
      // larger.
      if (upper <= lower) loss.Average = HarmonicMean(lower, upper);
      break;
    case FrictionAverage::kGeometric:
      loss.Average = std::sqrt(lower * upper);
      break;
    case FrictionAverage::kHarmonic:
      loss.Average = HarmonicMean(lower, upper);
      break;
    case FrictionAverage::kHec:
      loss.Average = HecLoss(lower, upper);
      break;
    case FrictionAverage::kElliptical:
      loss.Average = EllipticalMean(lower, upper);
      break;
    case FrictionAverage::kArithmetic:
      break;
  }
  return loss;
}

float UpstreamLossFor(FrictionAverage method, float downstream, float average) {
  // Every average lies between the two losses, so the upstream one is the larger exactly when the
  // average is above the downstream one; that settles the branch of the two-sided averages.
  const bool larger_above = average > downstream;
  switch (method) {
    case FrictionAverage::kHarmonicOrArithmetic:
      // With 2 downstream, an average of 3 gives 4 by the arithmetic branch, and an average of 1.6
      // gives 3.2 / 2.4 = 1.33 by the harmonic one.
      return larger_above ? 2 * average - downstream : HarmonicUpstream(downstream, average);
    case FrictionAverage::kGeometric:
      // With no loss downstream the geometric mean is 0 whatever the upstream loss, so there is
      // nothing to solve for.
      return downstream > 0 ? average * average / downstream : 0;
    case FrictionAverage::kHarmonic:
      return HarmonicUpstream(downstream, average);
    case FrictionAverage::kHec: {
      const float root = 2 * std::sqrt(average) - std::sqrt(downstream);
      // Below a quarter of the downstream loss the root is negative, and squaring it would turn an
      // impossible average into a positive loss.
      return root > 0 ? root * root : 0;
    }
    case FrictionAverage::kElliptical: {
      const float weight = larger_above ? kLesserWeight : kGreaterWeight;
      return (average - weight * downstream) / (1 - weight);
    }
    case FrictionAverage::kArithmetic:
      break;
  }
  return 2 * average - downstream;
}

float LeastAverageLoss(FrictionAverage method, float downstream) {
  switch (method) {
    case FrictionAverage::kHarmonicOrArithmetic:
    case FrictionAverage::kGeometric:
    case FrictionAverage::kHarmonic:
      return 0;
    case FrictionAverage::kHec:
      return downstream / 4;
    case FrictionAverage::kElliptical:
      return kGreaterWeight * downstream;
    case FrictionAverage::kArithmetic:
      break;
  }
  return downstream / 2;
}

float VelocityAndEddyHead(const CrossSectionRecord& upstream_section, const SectionFlow& downstream,
                          const SectionFlow& upstream) {
  // Velocity heads of 0.5 downstream and 0.3 upstream with a contraction coefficient of 0.1 give
  // 0.2 + 0.02 = 0.22. The other way round, with an expansion coefficient of 0.3, they give -0.2 +
  // 0.06 = -0.14.
  const float gain = downstream.VelocityHead - upstream.VelocityHead;
  const float coefficient =
      gain >= 0 ? upstream_section.ContractionCoefficient : upstream_section.ExpansionCoefficient;
  return gain + coefficient * std::abs(gain);
}

}  // namespace vardune::models
