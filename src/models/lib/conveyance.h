// The channel-conveyance rating of one cross-section: Q = C A R^m, with C calibrated at one
// measured stage and flow, and bent by the section's BETA.
#pragma once

#include "toolkit/data/study.h"

namespace vardune::models {

struct ConveyanceRating {
  const CrossSectionRecord* Section = nullptr;  // must outlive the rating
  float Exponent = 0;                           // m: 0.667 for Manning, 0.5 for Chezy
  bool WeightedRadius = false;
  BetaAdjustment Adjustment{};
  float Beta = 0;       // or the median substrate size
  float SzfRadius = 0;  // taken off every hydraulic radius
  float CalibrationStage = 0;
  float CalibrationFlow = 0;
  float CalibrationRadius = 0;  // less SzfRadius
  float Coefficient = 0;        // C; 0 when the calibration stage carries no flow
};

// `set_number` is 1..5.
ConveyanceRating CalibrateConveyanceXs(const HeaderRecord& header,
                                       const CrossSectionRecord& section, int set_number);

// 0 where the channel carries none. A discharge adjustment that does not settle is left out. The
// level is taken in double precision, as the level search works.
float ConveyanceFlowAtWsl(const ConveyanceRating& rating, double level);

enum class RatingStatus {
  kOk = 0,
  kCalibrationRadiusTooSmall = -2,
  kRadiusTooSmall = -11,
  kBetaUnsettled = -88,
  kBetaDiverged = -99,
};

struct RatedFlow {
  float Flow = 0;
  float CriticalFlow = 0;  // sqrt(g A^3 / T)
  RatingStatus Status{};
};

// The same flow for a graph of the rating: it says what went wrong, and does not stop at the SZF.
RatedFlow RateLevel(const ConveyanceRating& rating, Units units, float level);

// Twice the section's depth above its thalweg. A modelled level above this is not believed.
float HighestCredibleLevel(const CrossSectionRecord& section);

// A substrate size is not negative; any other BETA lies within -1..1.
bool IsValidBeta(BetaAdjustment adjustment, float beta);

}  // namespace vardune::models
