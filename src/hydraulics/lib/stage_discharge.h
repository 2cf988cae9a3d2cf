// The log-log rating of a cross-section through its measured calibration sets.
#pragma once

#include <string>
#include <vector>

#include "hydraulics/lib/log_log_fit.h"
#include "toolkit/data/study.h"

namespace vardune::hydraulics {

// The dual rating is the one through the flows calculated from the measured velocities.
enum class FlowSource { kGiven, kCalculated };

const SetValues& FlowsOf(const CrossSectionRecord& section, FlowSource source);

// The calibration sets (numbered from 1) whose flow and height above the SZF are above 0: those
// that a rating is fitted through.
std::vector<int> FittedSets(const CrossSectionRecord& section, FlowSource source);

// Fits the FittedSets; the others (a visit at or below the SZF, one without a calculated flow) are
// left out. kTooFewPairs with fewer than two such sets; every other failure is RegressQWsl's own.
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

// What a regression did with one of a section's two ratings.
enum class RatingFate {
  kLeft,       // not asked: the dual rating while the dual method is off
  kFitted,     // fitted anew on the visits
  kNone,       // fewer than two calibration sets, and no rating stored
  kDropped,    // fewer than two calibration sets: the rating stored before is cleared
  kKept,       // fewer than two visits above the SZF, and the rating still gives them back
  kCleared,    // fewer than two visits above the SZF, and the rating no longer gives them back
  kNotFitted,  // fewer than two visits above the SZF, and no rating to keep
  kFailed,     // the fit failed (Error says why); the rating is 0
};

struct RatingOutcome {
  RatingFate Fate = RatingFate::kLeft;
  FitError Error = FitError::kNone;
};

// Of one cross-section.
struct RegressionOutcome {
  bool Changed = false;  // a stored rating differs from what it was
  RatingOutcome Given;
  RatingOutcome Dual;
};

// A rating that cannot be fitted anew is kept only while it gives back, within this height, the
// level of every visit that stands above the SZF (a level in the study's units).
constexpr float kKeptRatingTolerance = 0.01F;

// Stores the rating, and with `dual` the dual rating. Without two calibration sets all eight
// fields are 0. With them but fewer than two visits above the SZF, the rating cannot be fitted
// anew: it is kept while it gives back those visits within kKeptRatingTolerance, and cleared
// otherwise, as it is when no visit stands above the SZF. A fit that fails is stored as zeros.
RegressionOutcome RegressCrossSection(CrossSectionRecord& section, bool dual);

// Of every cross-section, by index.
struct StudyRegression {
  bool Changed = false;
  std::vector<RegressionOutcome> Sections;

  // The numbers of the cross-sections whose rating (or dual rating) met this fate.
  std::vector<int> Numbers(FlowSource source, RatingFate fate) const;
  bool Any(FlowSource source, RatingFate fate) const { return !Numbers(source, fate).empty(); }
};

// Every cross-section, with the study's DualSdrMethod.
StudyRegression RegressAllStageDischarge(Study& study);

// Why a fit failed, in the river's terms: the clause that follows "could not be calculated: ".
std::string FitFailureReason(FitError error, FlowSource source);

// Paragraphs that name every cross-section whose rating was kept, cleared (also for want of two
// calibration sets), not fitted or failed, and why; of the dual ratings, those kept, cleared or
// failed. None when every rating was fitted, or had neither two calibration sets nor a rating.
std::vector<std::string> RegressionNotices(const StudyRegression& regression);

RatingFit StoredRating(const CrossSectionRecord& section, FlowSource source);

// The flow that the stored dual rating gives at a level; 0 at or below the SZF.
float DualRatingFlow(const CrossSectionRecord& section, float wsl);

}  // namespace vardune::hydraulics
