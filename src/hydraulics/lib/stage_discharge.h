// The log-log rating of a cross-section through its measured calibration sets.
#pragma once

#include "hydraulics/lib/log_log_fit.h"
#include "toolkit/data/study.h"

namespace vardune::hydraulics {

// The dual rating is the one through the flows calculated from the measured velocities.
enum class FlowSource { kGiven, kCalculated };

const SetValues& FlowsOf(const CrossSectionRecord& section, FlowSource source);

// kTooFewPairs with fewer than two calibration sets. Every other failure is kArithmetic, among
// them a set whose stage is not above the SZF or whose calculated flow is missing.
Result<RatingFit, FitError> RegressStageDischarge(const CrossSectionRecord& section,
                                                  FlowSource source);

// Of the errors |measured - predicted| / measured of the sets' flows, in percent.
struct FitStatistics {
  float MeanError = 0;
  float Variance = 0;
  float StandardDeviation = 0;
};

// All 0 when RegressStageDischarge fails.
FitStatistics RatingStatistics(const CrossSectionRecord& section, FlowSource source);

struct RegressionOutcome {
  bool Changed = false;      // a stored rating differs from what it was
  bool GivenFailed = false;  // two or more sets, and yet no rating
  bool DualFailed = false;
};

// Stores the rating, and with `dual` the dual rating; one that can't be made is stored as zeros.
RegressionOutcome RegressCrossSection(CrossSectionRecord& section, bool dual);

// Every cross-section, with the study's DualSdrMethod.
RegressionOutcome RegressAllStageDischarge(Study& study);

RatingFit StoredRating(const CrossSectionRecord& section, FlowSource source);

// The flow that the stored dual rating gives at a level; 0 at or below the SZF.
float DualRatingFlow(const CrossSectionRecord& section, float wsl);

}  // namespace vardune::hydraulics
