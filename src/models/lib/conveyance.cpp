/*
 * Rates one cross-section by calibrating a coefficient at a known stage and then turning other
 * levels into flows with it. CalibrateConveyanceXs has to run first, because the two rating
 * functions read nothing but the ConveyanceRating that it fills. Both pass a level through the
 * same wetted geometry, the radius or substrate correction and then the discharge correction.
 * ConveyanceFlowAtWsl returns a bare flow, while RateLevel keeps the status and adds the critical
 * flow.
 */
#include "models/lib/conveyance.h"

#include <cmath>

#include "hydraulics/lib/geometry.h"
#include "toolkit/text/numbers.h"

namespace vardune::models {
namespace {

using hydraulics::HydraulicGeometry;

constexpr float kManningExponent = 0.667F;
constexpr float kChezyExponent = 0.5F;
constexpr float kSubstrateFactor = 2.42F;
constexpr float kSettledShare = 0.005F;
constexpr int kMaxSubstitutions = 52;
// A graph gives up on a growing flow much sooner than the level search does, so RateLevel can
// report kBetaDiverged where ConveyanceFlowAtWsl still goes on substituting.
constexpr float kRunawayFlow = 1e20F;
constexpr float kRunawayGraphFlow = 1e10F;

float Gravity(Units units) { return units == Units::kUs ? 32.2F : 9.81F; }

// With the radius at the SZF taken off.
HydraulicGeometry GeometryAt(const ConveyanceRating& rating, double level) {
  HydraulicGeometry wet = hydraulics::ComputeHydraulicGeometry(
      rating.Section->Points, level,
      rating.WeightedRadius ? hydraulics::RadiusKind::kConveyanceWeighted
                            : hydraulics::RadiusKind::kAreaOverPerimeter);
  wet.HydraulicRadius -= rating.SzfRadius;
  return wet;
}

// A bed of stones of size d is relatively smoother under deeper water.
float SubstrateRatio(float radius, float calibration_radius, float size) {
  const float submergence = kSubstrateFactor * radius / size;
  const float calibration_submergence = kSubstrateFactor * calibration_radius / size;
  // At a submergence of 1 the logarithm is 0, so the calibration value, which is the divisor, must
  // be strictly above 1. With radius 1, calibration radius 2 and size 0.242 the submergences are
  // 10 and 20, and the ratio is 1.122 x 1 / 1.301, about 0.86.
  if (submergence < 1 || calibration_submergence <= 1) return 0;
  return std::pow(calibration_radius / radius, 1.0F / 6) * SafeLog10(submergence) /
         SafeLog10(calibration_submergence);
}

// C A R^m, with C adjusted by radius or substrate. The radius is above 0.
float UnadjustedFlow(const ConveyanceRating& rating, const HydraulicGeometry& wet) {
  // C is 0 when the calibration radius is not above 0, so this return also keeps that radius out
  // of the divisions below.
  if (rating.Coefficient == 0) return 0;
  const float radius = wet.HydraulicRadius;
  float coefficient = rating.Coefficient;
  if (rating.Beta != 0 && rating.Adjustment == BetaAdjustment::kHydraulicRadius) {
    coefficient *= std::pow(radius / rating.CalibrationRadius, rating.Beta);
  } else if (rating.Beta != 0 && rating.Adjustment == BetaAdjustment::kSubstrateSize) {
    coefficient *= SubstrateRatio(radius, rating.CalibrationRadius, rating.Beta);
  }
  return FiniteOrZero(wet.Area * std::pow(radius, rating.Exponent) * coefficient);
}

// Solves Q = Q0 (Q / Qcal)^beta by repeated substitution; Q0 stands when that fails.
RatedFlow AdjustForDischarge(const ConveyanceRating& rating, float unadjusted, float runaway) {
  if (rating.Adjustment != BetaAdjustment::kDischarge || rating.Beta == 0 || unadjusted == 0) {
    return {.Flow = unadjusted};
  }
  // With Q0 = 100, Qcal = 50 and beta = 0.5 the flow runs 141, 168, 183 and so on towards 200, and
  // settles near 199.5 in the eighth round.
  float flow = unadjusted;
  for (int round = 0; round < kMaxSubstitutions && flow > 0; ++round) {
    const float next = unadjusted * std::pow(flow / rating.CalibrationFlow, rating.Beta);
    // The negated comparison also catches a NaN, which `next > runaway` would let through.
    if (!(next <= runaway)) return {.Flow = unadjusted, .Status = RatingStatus::kBetaDiverged};
    if (std::abs(next - flow) <= kSettledShare * next) return {.Flow = next};
    flow = next;
  }
  // A flow that has shrunk to 0 counts as no flow with status kOk, not as unsettled.
  if (flow == 0) return {};
  return {.Flow = unadjusted, .Status = RatingStatus::kBetaUnsettled};
}

}  // namespace

ConveyanceRating CalibrateConveyanceXs(const HeaderRecord& header,
                                       const CrossSectionRecord& section, int set_number) {
  ConveyanceRating rating{.Section = &section,
                          .Exponent = header.ConveyanceEquation == ConveyanceEquation::kManning
                                          ? kManningExponent
                                          : kChezyExponent,
                          .WeightedRadius = header.UseWeightedAreaRadius,
                          .Adjustment = header.BetaAdjustmentType,
                          .Beta = section.ConveyanceBeta,
                          .CalibrationStage = section.CalStage.at(set_number - 1),
                          .CalibrationFlow = section.GivenFlow.at(set_number - 1)};
  // SzfRadius is still 0 during this call, so the full radius at the SZF comes back. It must be
  // set before the calibration geometry is taken, or C would rest on a radius that the later
  // levels do not use.
  if (header.ReduceRadiusAtSzf) rating.SzfRadius = GeometryAt(rating, section.Szf).HydraulicRadius;
  const HydraulicGeometry wet = GeometryAt(rating, rating.CalibrationStage);
  rating.CalibrationRadius = wet.HydraulicRadius;
  // At the calibration stage the radius and discharge corrections are both 1, so the rating passes
  // through the calibration flow whatever their beta is.
  if (wet.Area > 0 && wet.HydraulicRadius > 0) {
    rating.Coefficient = FiniteOrZero(rating.CalibrationFlow /
                                      (wet.Area * std::pow(wet.HydraulicRadius, rating.Exponent)));
  }
  return rating;
}

float ConveyanceFlowAtWsl(const ConveyanceRating& rating, double level) {
  if (level < rating.Section->Szf) return 0;
  const HydraulicGeometry wet = GeometryAt(rating, level);
  // A radius reduced to 0 or below must not reach the power function; the negated test stops a NaN
  // as well.
  if (!(wet.HydraulicRadius > 0)) return 0;
  return AdjustForDischarge(rating, UnadjustedFlow(rating, wet), kRunawayFlow).Flow;
}

RatedFlow RateLevel(const ConveyanceRating& rating, Units units, float level) {
  const HydraulicGeometry wet = GeometryAt(rating, level);
  if (!(wet.HydraulicRadius > 0)) return {.Status = RatingStatus::kRadiusTooSmall};
  RatedFlow rated = AdjustForDischarge(rating, UnadjustedFlow(rating, wet), kRunawayGraphFlow);
  // This status replaces one from the discharge adjustment, since without a calibration radius C
  // is 0 and the flow means nothing.
  if (rating.CalibrationRadius <= 0) rated.Status = RatingStatus::kCalibrationRadiusTooSmall;
  rated.CriticalFlow = FiniteOrZero(wet.Area * std::sqrt(Gravity(units) * wet.MeanDepth));
  return rated;
}

float HighestCredibleLevel(const CrossSectionRecord& section) {
  return 2 * section.HighPoint - section.Thalweg;
}

bool IsValidBeta(BetaAdjustment adjustment, float beta) {
  return adjustment == BetaAdjustment::kSubstrateSize ? beta >= 0 : std::abs(beta) <= 1;
}

}  // namespace vardune::models
