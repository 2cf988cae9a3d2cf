#include "hydraulics/lib/stage_discharge.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "toolkit/data/derived_values.h"
#include "toolkit/text/numbers.h"

namespace vardune::hydraulics {
namespace {

struct Measurements {
  std::vector<float> Flows;
  std::vector<float> Heights;  // above the SZF
};

// The pairs that a log-log line can pass through: the calibration sets with a flow and a height
// above 0.
Measurements MeasurementsOf(const CrossSectionRecord& section, FlowSource source) {
  Measurements measured;
  for (int set = 0; set < kSetCount; ++set) {
    const float flow = FlowsOf(section, source)[set];
    const float height = section.CalStage[set] - section.Szf;
    if (!HasCalibrationSet(section, set + 1) || !(flow > 0) || !(height > 0)) continue;
    measured.Flows.push_back(flow);
    measured.Heights.push_back(height);
  }
  return measured;
}

int CalibrationSetCount(const CrossSectionRecord& section) {
  int count = 0;
  for (int set = 1; set <= kSetCount; ++set) count += HasCalibrationSet(section, set) ? 1 : 0;
  return count;
}

// Tells whether the stored law changed.
bool Store(PowerLaw law, float& coefficient, float& exponent) {
  const bool changed = coefficient != law.A || exponent != law.B;
  coefficient = law.A;
  exponent = law.B;
  return changed;
}

}  // namespace

const SetValues& FlowsOf(const CrossSectionRecord& section, FlowSource source) {
  return source == FlowSource::kGiven ? section.GivenFlow : section.CalcFlow;
}

Result<RatingFit, FitError> RegressStageDischarge(const CrossSectionRecord& section,
                                                  FlowSource source) {
  const Measurements measured = MeasurementsOf(section, source);
  if (measured.Flows.size() < 2) return FitError::kTooFewPairs;
  const auto fit = RegressQWsl(measured.Flows, measured.Heights);
  if (!fit) return FitError::kArithmetic;
  return fit;
}

FitStatistics RatingStatistics(const CrossSectionRecord& section, FlowSource source) {
  const auto fit = RegressStageDischarge(section, source);
  if (!fit) return {};
  const Measurements measured = MeasurementsOf(section, source);
  double sum = 0, sum_of_squares = 0;
  for (std::size_t i = 0; i < measured.Flows.size(); ++i) {
    const double flow = measured.Flows[i];
    const double predicted = fit->Flow.At(measured.Heights[i]).value_or(0);
    const double error = std::abs(flow - predicted) / flow * 100;
    sum += error;
    sum_of_squares += error * error;
  }
  const auto count = static_cast<double>(measured.Flows.size());
  const double mean = sum / count;
  const double variance = std::max(0.0, (sum_of_squares - count * mean * mean) / (count - 1));
  return {FiniteOrZero(mean), FiniteOrZero(variance), FiniteOrZero(std::sqrt(variance))};
}

RegressionOutcome RegressCrossSection(CrossSectionRecord& section, bool dual) {
  RegressionOutcome outcome;
  const auto store = [&outcome](const RatingFit& rating, float& flow_a, float& flow_b,
                                float& stage_a, float& stage_b) {
    outcome.Changed |= Store(rating.Flow, flow_a, flow_b);
    outcome.Changed |= Store(rating.Stage, stage_a, stage_b);
  };
  if (CalibrationSetCount(section) < 2) {
    store({}, section.LogLogFlowA, section.LogLogFlowB, section.LogLogStageA, section.LogLogStageB);
    store({}, section.DualLogLogFlowA, section.DualLogLogFlowB, section.DualLogLogStageA,
          section.DualLogLogStageB);
    return outcome;
  }

  const auto given = RegressStageDischarge(section, FlowSource::kGiven);
  outcome.GivenKept = given.Error() == FitError::kTooFewPairs;
  outcome.GivenFailed = !given && !outcome.GivenKept;
  if (!outcome.GivenKept) {
    store(given.ValueOr({}), section.LogLogFlowA, section.LogLogFlowB, section.LogLogStageA,
          section.LogLogStageB);
  }
  if (!dual) return outcome;

  const auto calculated = RegressStageDischarge(section, FlowSource::kCalculated);
  outcome.DualKept = calculated.Error() == FitError::kTooFewPairs;
  if (outcome.DualKept) return outcome;
  outcome.DualFailed = !calculated;
  store(calculated.ValueOr({}), section.DualLogLogFlowA, section.DualLogLogFlowB,
        section.DualLogLogStageA, section.DualLogLogStageB);
  return outcome;
}

RegressionOutcome RegressAllStageDischarge(Study& study) {
  RegressionOutcome all;
  for (std::size_t index = 0; index < study.Sections.size(); ++index) {
    const RegressionOutcome one =
        RegressCrossSection(study.Sections[index], study.Header.DualSdrMethod);
    all.Changed |= one.Changed;
    all.GivenFailed |= one.GivenFailed;
    all.DualFailed |= one.DualFailed;
    all.GivenKept |= one.GivenKept;
    if (one.GivenKept) all.KeptSections.push_back(static_cast<int>(index) + 1);
    if (one.DualKept) all.KeptDualSections.push_back(static_cast<int>(index) + 1);
  }
  return all;
}

void ClearKeptRatingsOfMovedSzfs(Study& study, const Study& before, RegressionOutcome& outcome) {
  const auto moved = [&](int number) {
    return number <= before.CrossSectionCount() &&
           study.Section(number).Szf != before.Section(number).Szf;
  };
  for (const int number : outcome.KeptSections) {
    if (!moved(number)) continue;
    CrossSectionRecord& section = study.Section(number);
    outcome.Changed |= Store({}, section.LogLogFlowA, section.LogLogFlowB);
    outcome.Changed |= Store({}, section.LogLogStageA, section.LogLogStageB);
  }
  for (const int number : outcome.KeptDualSections) {
    if (!moved(number)) continue;
    CrossSectionRecord& section = study.Section(number);
    outcome.Changed |= Store({}, section.DualLogLogFlowA, section.DualLogLogFlowB);
    outcome.Changed |= Store({}, section.DualLogLogStageA, section.DualLogLogStageB);
  }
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
  return PowerLaw{section.DualLogLogFlowA, section.DualLogLogFlowB}.At(height).value_or(0);
}

}  // namespace vardune::hydraulics
