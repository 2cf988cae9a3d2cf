// The log-log rating of a cross-section through its measured calibration sets.
#pragma once

#include <vector>

#include "hydraulics/lib/log_log_fit.h"
#include "toolkit/data/study.h"

namespace vardune::hydraulics {

// The dual rating is the one through the flows calculated from the measured velocities.
enum class FlowSource { kGiven, kCalculated };

const SetValues& FlowsOf(const CrossSectionRecord& section, FlowSource source);

// Fits the calibration sets whose flow and height above the SZF are above 0; the others (a visit
// at or below the SZF, one without a calculated flow) are left out. kTooFewPairs with fewer than
// two such sets; every other failure is one of RegressQWsl's.
Result<RatingFit, FitError> RegressStageDischarge(const CrossSectionRecord& section,
                                                  FlowSource source);

// Of the errors |measured - predicted| / measured of the sets' flows, in percent.
struct FitStatistics {
  float MeanError = 0;
  float Variance = 0;
  float StandardDeviation = 0;
};

// Over the pairs that RegressStageDischarge fits; all 0 when it fails.
FitStatistics RatingStatistics(const CrossSectionRecord& section, FlowSource source);

struct RegressionOutcome {
  bool Changed = false;      // a stored rating differs from what it was
  bool GivenFailed = false;  // two or more usable pairs, and yet no rating
  bool DualFailed = false;
  bool DualKept = false;   // the dual method on, and fewer than two visits with a calculated flow
  bool GivenKept = false;  // two or more sets, but fewer than two of them above the SZF
  std::vector<int> KeptSections;      // the numbers of those cross-sections, from the whole study
  std::vector<int> KeptDualSections;  // likewise, where the dual rating was kept
};

// Stores the rating, and with `dual` the dual rating. Without two calibration sets all eight
// fields are 0. With them but fewer than two usable pairs, the stored rating (or dual rating) is
// kept as it was, for the rating had not been fitted anew; a fit that fails is stored as zeros.
RegressionOutcome RegressCrossSection(CrossSectionRecord& section, bool dual);

// Every cross-section, with the study's DualSdrMethod.
RegressionOutcome RegressAllStageDischarge(Study& study);

// A kept rating gives heights above the SZF it was fitted with. Where a cross-section's SZF differs
// from the one in `before`, the study that the ratings were fitted on, a rating that `outcome` kept
// would give other levels than it did, so it is cleared.
void ClearKeptRatingsOfMovedSzfs(Study& study, const Study& before, RegressionOutcome& outcome);

RatingFit StoredRating(const CrossSectionRecord& section, FlowSource source);

// The flow that the stored dual rating gives at a level; 0 at or below the SZF.
float DualRatingFlow(const CrossSectionRecord& section, float wsl);

}  // namespace vardune::hydraulics
