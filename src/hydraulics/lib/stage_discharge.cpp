/*
 * Fits log-log ratings to the calibration sets of a cross-section, stores them in the section's
 * record and explains the outcome in words. RegressAllStageDischarge runs RegressCrossSection over
 * the study, which refits the given rating, and the dual one if asked, once there are two sets;
 * RegressionNotices later turns the recorded fates into paragraphs. Given and calculated flows
 * share this path, with FlowSource choosing the flows read and the four fields written.
 * Coefficients of 0 stand for no rating, so clearing one means storing zeros.
 */
#include "hydraulics/lib/stage_discharge.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "toolkit/data/derived_values.h"
#include "toolkit/text/numbers.h"

namespace vardune::hydraulics {
namespace {

// The two vectors run in parallel: index i is the same visit in both.
struct Measurements {
  std::vector<float> Flows;
  std::vector<float> Heights;  // above the SZF
};

// The pairs that a log-log line can pass through.
Measurements MeasurementsOf(const CrossSectionRecord& section, FlowSource source) {
  Measurements measured;
  for (const int set : FittedSets(section, source)) {
    // Sets are numbered from 1, while the arrays are indexed from 0.
    measured.Flows.push_back(FlowsOf(section, source)[set - 1]);
    measured.Heights.push_back(section.CalStage[set - 1] - section.Szf);
  }
  return measured;
}

// Counts the sets whatever their height or calculated flow, so there can be two here and still
// fewer than two in FittedSets.
int CalibrationSetCount(const CrossSectionRecord& section) {
  int count = 0;
  for (int set = 1; set <= kSetCount; ++set) count += HasCalibrationSet(section, set) ? 1 : 0;
  return count;
}

// Tells whether the stored law changed.
bool Store(PowerLaw law, float& coefficient, float& exponent) {
  // Compared exactly and before the fields are overwritten; a refit that gives the same numbers
  // counts as no change.
  const bool changed = coefficient != law.A || exponent != law.B;
  coefficient = law.A;
  exponent = law.B;
  return changed;
}

}  // namespace

const SetValues& FlowsOf(const CrossSectionRecord& section, FlowSource source) {
  return source == FlowSource::kGiven ? section.GivenFlow : section.CalcFlow;
}

std::vector<int> FittedSets(const CrossSectionRecord& section, FlowSource source) {
  std::vector<int> sets;
  for (int set = 1; set <= kSetCount; ++set) {
    const float flow = FlowsOf(section, source)[set - 1];
    const float height = section.CalStage[set - 1] - section.Szf;
    // With an SZF of 10, a stage of 12 gives height 2 and can be fitted, while a stage of 10 gives
    // 0, which has no logarithm.
    if (HasCalibrationSet(section, set) && flow > 0 && height > 0) sets.push_back(set);
  }
  return sets;
}

Result<RatingFit, FitError> RegressStageDischarge(const CrossSectionRecord& section,
                                                  FlowSource source) {
  const Measurements measured = MeasurementsOf(section, source);
  // FittedSets has already removed what FitLogarithms would leave out, so the pairs counted here
  // are the ones fitted.
  if (measured.Flows.size() < 2) return FitError::kTooFewPairs;
  return RegressQWsl(measured.Flows, measured.Heights);
}

FitStatistics RatingStatistics(const CrossSectionRecord& section, FlowSource source) {
  const auto fit = RegressStageDischarge(section, source);
  if (!fit) return {};
  const Measurements measured = MeasurementsOf(section, source);
  double sum = 0, sum_of_squares = 0;
  for (std::size_t i = 0; i < measured.Flows.size(); ++i) {
    const double flow = measured.Flows[i];
    // Where the law has no finite value the prediction counts as 0, an error of 100 percent.
    const double predicted = fit->Flow.At(measured.Heights[i]).value_or(0);
    const double error = std::abs(flow - predicted) / flow * 100;
    sum += error;
    sum_of_squares += error * error;
  }
  const auto count = static_cast<double>(measured.Flows.size());
  const double mean = sum / count;
  // Errors of 10 and 20 percent have mean 15 and variance (500 - 2 * 225) / 1 = 50. The successful
  // fit guarantees at least two pairs, so count - 1 is not 0, and the lower bound keeps a slightly
  // negative rounding result out of the square root.
  const double variance = std::max(0.0, (sum_of_squares - count * mean * mean) / (count - 1));
  return {FiniteOrZero(mean), FiniteOrZero(variance), FiniteOrZero(std::sqrt(variance))};
}

namespace {

// Points into a section's own fields, so it must not outlive the section.
struct RatingFields {
  float* FlowA;
  float* FlowB;
  float* StageA;
  float* StageB;
};

RatingFields FieldsOf(CrossSectionRecord& section, FlowSource source) {
  if (source == FlowSource::kGiven) {
    return {&section.LogLogFlowA, &section.LogLogFlowB, &section.LogLogStageA,
            &section.LogLogStageB};
  }
  return {&section.DualLogLogFlowA, &section.DualLogLogFlowB, &section.DualLogLogStageA,
          &section.DualLogLogStageB};
}

bool StoreRating(CrossSectionRecord& section, FlowSource source, const RatingFit& rating) {
  const RatingFields fields = FieldsOf(section, source);
  // Both results are taken before they are combined, for || on the calls themselves would skip the
  // second Store whenever the first reports a change.
  const bool flow_changed = Store(rating.Flow, *fields.FlowA, *fields.FlowB);
  const bool stage_changed = Store(rating.Stage, *fields.StageA, *fields.StageB);
  return flow_changed || stage_changed;
}

// Whether the stored rating still puts every visit above the SZF at its measured level. Without
// such a visit nothing shows that it holds.
bool GivesBackItsVisits(const CrossSectionRecord& section, FlowSource source) {
  const Measurements measured = MeasurementsOf(section, source);
  const PowerLaw stage = StoredRating(section, source).Stage;
  if (measured.Flows.empty() || stage.A == 0) return false;
  for (std::size_t i = 0; i < measured.Flows.size(); ++i) {
    const std::optional<float> height = stage.At(measured.Flows[i]);
    // With a tolerance of 0.01, a measured height of 1.50 is given back by 1.505 but not by 1.52.
    // The negated test also refuses a NaN difference.
    if (!height || !(std::abs(*height - measured.Heights[i]) <= kKeptRatingTolerance)) {
      return false;
    }
  }
  return true;
}

bool HasStoredRating(const CrossSectionRecord& section, FlowSource source) {
  const RatingFit rating = StoredRating(section, source);
  // A coefficient that is not 0 in either direction is enough; the exponents are not looked at.
  return rating.Flow.A != 0 || rating.Stage.A != 0;
}

// Fits one of the two ratings anew, or judges the one stored where it cannot be.
RatingOutcome Refit(CrossSectionRecord& section, FlowSource source, bool& changed) {
  // The fit is tried first, and a stored rating is judged only when there are too few pairs.
  // `changed` is raised but not reset, so one flag can serve both ratings.
  const auto fit = RegressStageDischarge(section, source);
  if (fit) {
    changed |= StoreRating(section, source, *fit);
    return {RatingFate::kFitted};
  }
  // There were enough visits, so the stored rating is not tested against them: it is replaced by
  // zeros, and the error is kept for the notice.
  if (fit.Error() != FitError::kTooFewPairs) {
    changed |= StoreRating(section, source, {});
    return {RatingFate::kFailed, fit.Error()};
  }
  if (!HasStoredRating(section, source)) return {RatingFate::kNotFitted};
  if (GivesBackItsVisits(section, source)) return {RatingFate::kKept};
  changed |= StoreRating(section, source, {});
  return {RatingFate::kCleared};
}

}  // namespace

RegressionOutcome RegressCrossSection(CrossSectionRecord& section, bool dual) {
  RegressionOutcome outcome;
  if (CalibrationSetCount(section) < 2) {
    for (const FlowSource source : {FlowSource::kGiven, FlowSource::kCalculated}) {
      // Must be read before StoreRating clears the fields, or kDropped would be reported as kNone.
      const bool stored = HasStoredRating(section, source);
      // The dual rating is cleared here even when `dual` is false.
      outcome.Changed |= StoreRating(section, source, {});
      (source == FlowSource::kGiven ? outcome.Given : outcome.Dual).Fate =
          stored ? RatingFate::kDropped : RatingFate::kNone;
    }
    return outcome;
  }
  outcome.Given = Refit(section, FlowSource::kGiven, outcome.Changed);
  // With `dual` false the dual fields stay as stored and the fate stays kLeft, which yields no
  // notice.
  if (dual) outcome.Dual = Refit(section, FlowSource::kCalculated, outcome.Changed);
  return outcome;
}

std::vector<int> StudyRegression::Numbers(FlowSource source, RatingFate fate) const {
  std::vector<int> numbers;
  for (std::size_t index = 0; index < Sections.size(); ++index) {
    const RegressionOutcome& one = Sections[index];
    if ((source == FlowSource::kGiven ? one.Given : one.Dual).Fate == fate) {
      numbers.push_back(static_cast<int>(index) + 1);
    }
  }
  return numbers;
}

StudyRegression RegressAllStageDischarge(Study& study) {
  StudyRegression all;
  for (CrossSectionRecord& section : study.Sections) {
    // One outcome for each section in study order; Numbers relies on this to turn an index into a
    // section number.
    all.Sections.push_back(RegressCrossSection(section, study.Header.DualSdrMethod));
    all.Changed |= all.Sections.back().Changed;
  }
  return all;
}

std::string FitFailureReason(FitError error, FlowSource source) {
  const std::string flow = source == FlowSource::kGiven ? "Given Flow" : "Calculated Flow";
  switch (error) {
    case FitError::kTooFewPairs:
      return source == FlowSource::kGiven
                 ? "fewer than two Calibration Stages stand above the SZF."
                 : "fewer than two Calibration Stages with a Calculated Flow stand above the SZF.";
    case FitError::kDegenerate:
      return "every Calibration Stage stands at the same level, so no flow can be told from it.";
    case FitError::kZeroExponent:
      return "every " + flow + " is the same, so no level can be told from it.";
    case FitError::kBadCoefficient:
      return "the coefficient is too large (check the SZF).";
    default:
      return "the numbers overflow.";
  }
}

namespace {

void AddRatingNotices(const StudyRegression& regression, FlowSource source,
                      std::vector<std::string>& notices) {
  const std::string rating = source == FlowSource::kGiven
                                 ? "   The Log/Log regression coefficients of XS #"
                                 : "   The Dual-SDR regression coefficients of XS #";
  const std::string too_few = FitFailureReason(FitError::kTooFewPairs, source);
  // Sections that share a fate are named together in one paragraph; a fate that no section met
  // adds nothing.
  const auto add = [&](RatingFate fate, const std::string& what) {
    const std::vector<int> numbers = regression.Numbers(source, fate);
    if (!numbers.empty()) notices.push_back(rating + NumberListText(numbers) + what);
  };
  add(RatingFate::kKept, " were not recalculated: " + too_few +
                             " The coefficients calculated before are kept, for they still give "
                             "back the Stages above the SZF.");
  add(RatingFate::kCleared, " were cleared: " + too_few +
                                " The coefficients calculated before no longer give back the "
                                "Stages measured.");
  add(RatingFate::kDropped,
      " were cleared: the cross-section has fewer than two Calibration Stages with a Given Flow.");
  // A section without calculated flows never had a dual rating to lose.
  if (source == FlowSource::kGiven)
    add(RatingFate::kNotFitted, " could not be calculated: " + too_few);
  // Each failure has its own reason, so each section is named by itself.
  for (const int number : regression.Numbers(source, RatingFate::kFailed)) {
    const RegressionOutcome& one = regression.Sections[number - 1];
    const FitError error = (source == FlowSource::kGiven ? one.Given : one.Dual).Error;
    notices.push_back(rating + NumberText(number) +
                      " could not be calculated: " + FitFailureReason(error, source));
  }
}

}  // namespace

std::vector<std::string> RegressionNotices(const StudyRegression& regression) {
  std::vector<std::string> notices;
  // The notices on the given flows come before those on the dual ratings.
  AddRatingNotices(regression, FlowSource::kGiven, notices);
  AddRatingNotices(regression, FlowSource::kCalculated, notices);
  return notices;
}

RatingFit StoredRating(const CrossSectionRecord& section, FlowSource source) {
  if (source == FlowSource::kGiven) {
    return {{section.LogLogFlowA, section.LogLogFlowB},
            {section.LogLogStageA, section.LogLogStageB}};
  }
  return {{section.DualLogLogFlowA, section.DualLogLogFlowB},
          {section.DualLogLogStageA, section.DualLogLogStageB}};
}

float DualRatingFlow(const CrossSectionRecord& section, float wsl) {
  const float height = wsl - section.Szf;
  if (height <= 0) return 0;
  // A cleared dual rating gives 0 as well, and so does a law that overflows at this height.
  return PowerLaw{section.DualLogLogFlowA, section.DualLogLogFlowB}.At(height).value_or(0);
}

}  // namespace vardune::hydraulics
