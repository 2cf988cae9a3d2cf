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

Measurements MeasurementsOf(const CrossSectionRecord& section, FlowSource source) {
  Measurements measured;
  for (int set = 0; set < kSetCount; ++set) {
    if (!HasCalibrationSet(section, set + 1)) continue;
    measured.Flows.push_back(FlowsOf(section, source)[set]);
    measured.Heights.push_back(section.CalStage[set] - section.Szf);
  }
  return measured;
}

bool AllPositive(const std::vector<float>& values) {
  return std::ranges::all_of(values, [](float value) { return value > 0; });
}

// Tells whether the stored law changed.
bool Store(PowerLaw law, float& coefficient, float& exponent) {
  const bool changed = coefficient != law.A || exponent != law.B;
  coefficient = law.A;
  exponent = law.B;
  return changed;
}

// Whether more than one set has a calculated flow, without which no dual rating is tried.
bool HasCalculatedFlows(const CrossSectionRecord& section) {
  return std::ranges::count_if(section.CalcFlow, [](float flow) { return flow > 0; }) > 1;
}

}  // namespace

const SetValues& FlowsOf(const CrossSectionRecord& section, FlowSource source) {
  return source == FlowSource::kGiven ? section.GivenFlow : section.CalcFlow;
}

Result<RatingFit, FitError> RegressStageDischarge(const CrossSectionRecord& section,
                                                  FlowSource source) {
  const Measurements measured = MeasurementsOf(section, source);
  if (measured.Flows.size() < 2) return FitError::kTooFewPairs;
  if (!AllPositive(measured.Flows) || !AllPositive(measured.Heights)) return FitError::kArithmetic;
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
  const auto given = RegressStageDischarge(section, FlowSource::kGiven);
  const RatingFit rating = given.ValueOr({});
  outcome.GivenFailed = given.Error() == FitError::kArithmetic;
  outcome.Changed |= Store(rating.Flow, section.LogLogFlowA, section.LogLogFlowB);
  outcome.Changed |= Store(rating.Stage, section.LogLogStageA, section.LogLogStageB);
  if (!dual && given.Error() != FitError::kTooFewPairs) return outcome;

  const auto calculated = RegressStageDischarge(section, FlowSource::kCalculated);
  const RatingFit dual_rating = calculated.ValueOr({});
  outcome.DualFailed = calculated.Error() == FitError::kArithmetic && HasCalculatedFlows(section);
  outcome.Changed |= Store(dual_rating.Flow, section.DualLogLogFlowA, section.DualLogLogFlowB);
  outcome.Changed |= Store(dual_rating.Stage, section.DualLogLogStageA, section.DualLogLogStageB);
  return outcome;
}

RegressionOutcome RegressAllStageDischarge(Study& study) {
  RegressionOutcome all;
  for (CrossSectionRecord& section : study.Sections) {
    const RegressionOutcome one = RegressCrossSection(section, study.Header.DualSdrMethod);
    all.Changed |= one.Changed;
    all.GivenFailed |= one.GivenFailed;
    all.DualFailed |= one.DualFailed;
  }
  return all;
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
