/*
 * Fits a relation between flow and height above the SZF to the backwater or conveyance levels of
 * each section, and stores its two coefficients in the section. Both regressions share FitLevels
 * and hand failures to a callback that decides whether to go on. FlowsLeftOutOfConveyanceFit reads
 * the stored coefficient, so it is of use only after RegressConveyanceWsls.
 */
#include "models/lib/level_fits.h"

#include <vector>

#include "hydraulics/lib/calibration_flows.h"
#include "hydraulics/lib/log_log_fit.h"
#include "models/lib/backwater.h"
#include "toolkit/text/numbers.h"

namespace vardune::models {
namespace {

using hydraulics::FitError;

FitError FitLevels(const HeaderRecord& header, const FlowValues& levels, float szf,
                   float& coefficient, float& exponent) {
  std::vector<float> heights;
  for (int flow = 0; flow < header.CalibrationFlowCount; ++flow) {
    // A level of 0 means none and has to stay 0; with an SZF of 95 the subtraction would make it a
    // height of -95.
    heights.push_back(levels[flow] == 0 ? 0 : levels[flow] - szf);
  }
  const auto fit = hydraulics::RegressQWsl(hydraulics::CalibrationFlowList(header), heights);
  // After a failure both values come from an empty fit, so the section does not keep its former
  // relation.
  coefficient = fit.ValueOr({}).Stage.A;
  exponent = fit.ValueOr({}).Stage.B;
  return fit.Error();
}

std::string Reason(FitError error, const std::string& bad_coefficient) {
  switch (error) {
    case FitError::kTooFewPairs:
    case FitError::kDegenerate:
      return "Less than two Q/WSL pairs.";
    case FitError::kBadCoefficient:
      return bad_coefficient;
    default:
      return "Error" + NumberText(static_cast<int>(error));
  }
}

}  // namespace

void RegressBackwaterWsls(Study& study, const hydraulics::WslTable& table,
                          const FitFailureObserver& failed) {
  // Without a range of cross-sections there are no profiles, and so no fits.
  const bool has_range = HasBackwaterRange(study);
  // Sections outside the range lose their old fit, and without a range that is all of them.
  for (int number = 1; number <= study.CrossSectionCount(); ++number) {
    if (has_range && InBackwaterRange(study.Header, number)) continue;
    study.Section(number).BackwaterFitA = study.Section(number).BackwaterFitB = 0;
  }
  if (!has_range) return;
  for (int number = study.Header.StartXs; number <= study.Header.EndXs; ++number) {
    CrossSectionRecord& section = study.Section(number);
    const FitError error = FitLevels(study.Header, table.Backwater[number - 1], section.Szf,
                                     section.BackwaterFitA, section.BackwaterFitB);
    if (error == FitError::kNone) continue;
    // Stopping here leaves the later sections with the fits they had before.
    if (!failed(number, Reason(error, "Bad A coefficient (check your SZF)"))) return;
  }
}

void RegressConveyanceWsls(Study& study, const hydraulics::WslTable& table,
                           const ActiveSections& active, const FitFailureObserver& failed) {
  for (int number = 1; number <= study.CrossSectionCount(); ++number) {
    // An inactive section keeps its stored fit.
    if (!active[number - 1]) continue;
    CrossSectionRecord& section = study.Section(number);
    const FitError error = FitLevels(study.Header, table.Conveyance[number - 1], section.Szf,
                                     section.ConveyanceFitA, section.ConveyanceFitB);
    // Levels that do not move with the flow have no relation, and that is no error.
    const bool flat = error == FitError::kDegenerate || error == FitError::kZeroExponent;
    if (error == FitError::kNone || flat) continue;
    if (!failed(number, Reason(error, "Bad A coefficient."))) return;
  }
}

std::vector<int> FlowsLeftOutOfConveyanceFit(const Study& study, const hydraulics::WslTable& table,
                                             int number) {
  const CrossSectionRecord& section = study.Section(number);
  std::vector<int> left_out;
  // A coefficient of 0 stands for no fit, from which no flow can be left out.
  if (section.ConveyanceFitA == 0) return left_out;
  for (int flow = 0; flow < study.Header.CalibrationFlowCount; ++flow) {
    const float level = table.Conveyance[number - 1][flow];
    // The test for 0 is needed on its own, because a missing level would pass as above an SZF that
    // is negative. The list holds flow indexes counted from 0.
    if (level == 0 || !(level > section.Szf)) left_out.push_back(flow);
  }
  return left_out;
}

}  // namespace vardune::models
