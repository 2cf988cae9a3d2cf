/*
 * Runs a step-backwater profile for each requested flow and turns the results into water levels or
 * roughness modifiers. Profiles carry no flow index, so callers and the functions here match them
 * by position: storing takes position as the table's flow column, and calibration pairs position
 * with the list from GivenStageFlowIndices. The header's modifiers are both input to the profiles
 * and output of the calibration, so new profiles are needed before levels reflect modifiers that
 * have just been calibrated.
 */
#include "models/lib/backwater_run.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/log_log_fit.h"
#include "hydraulics/lib/wsl_resets.h"
#include "models/lib/calibration_levels.h"
#include "toolkit/text/texts.h"

namespace vardune::models {
namespace {

// Measured over computed depth above the SZF, or 0. Of two sets at one flow the last counts.
float DepthRatio(const CrossSectionRecord& section, float flow, float level) {
  // A level equal to the SZF would divide by zero. One between the thalweg and the SZF passes here
  // and gives a negative ratio, which the caller drops.
  if (level < section.Thalweg || level == section.Szf) return 0;
  float ratio = 0;
  for (int set = 0; set < kSetCount; ++set) {
    if (section.GivenFlow[set] == flow && section.CalStage[set] > section.Szf) {
      // With an SZF of 10, a measured stage of 12 and a computed level of 11.6, the ratio is 2 /
      // 1.6 = 1.25: the profile runs too shallow.
      ratio = (section.CalStage[set] - section.Szf) / (level - section.Szf);
    }
  }
  return ratio;
}

float ModifierFromDepths(const Study& study, const Profile& profile) {
  float sum = 0;
  float count = 0;
  // The starting section is left out because its level is an input to the profile, not a result of
  // the roughness.
  for (int number = study.Header.StartXs + 1; number <= study.Header.EndXs; ++number) {
    const float ratio = DepthRatio(study.Section(number), profile.Flow, profile.Levels[number - 1]);
    if (ratio <= 0) continue;
    sum += ratio;
    ++count;
  }
  // Ratios of 1.1 and 1.3 have a mean of 1.2 and give a modifier of 1.728. With no usable ratio,
  // or a cube too large for a float, the modifier is 1 and leaves n unchanged.
  const float mean = count > 0 ? sum / count : 1;
  return std::isfinite(mean * mean * mean) ? mean * mean * mean : 1;
}

std::optional<FlowValues> SmoothedModifiers(const HeaderRecord& header, hydraulics::PowerLaw law) {
  const std::optional<float> calibration_flow = ManningCalibrationFlow(header);
  // Without a valid calibration flow this is 1, so the shift below cancels out and the law's own
  // values stand.
  const std::optional<float> at_calibration = calibration_flow ? law.At(*calibration_flow) : 1;
  FlowValues modifiers = header.Rmods;
  for (const int index : AllFlowIndices(header)) {
    // One flow that the law cannot evaluate rejects the whole set. The work is done on a copy, so
    // the header is never left half smoothed.
    const std::optional<float> modifier = law.At(header.CalibrationFlows[index]);
    if (!modifier || !at_calibration) return std::nullopt;
    // The law is shifted by a difference, not scaled: 1.3 at this flow and 1.1 at the calibration
    // flow give 1.2.
    modifiers[index] = (*modifier - *at_calibration) + 1;
  }
  return modifiers;
}

}  // namespace

std::optional<std::vector<Profile>> ComputeProfilesForFlows(const Study& study,
                                                            std::span<const int> flow_indices,
                                                            const ProfileObserver& observer) {
  const HeaderRecord& header = study.Header;
  std::vector<Profile> profiles;
  for (const int index : flow_indices) {
    const float modifier = header.Rmods[index] == 0 ? 1 : header.Rmods[index];
    profiles.push_back(
        StepBackwater(study, header.CalibrationFlows[index], header.StartWsls[index], modifier));
    // The observer is asked after the last profile too, and a refusal there also discards all that
    // were computed.
    if (observer && !observer(profiles.back())) return std::nullopt;
  }
  return profiles;
}

std::vector<int> AllFlowIndices(const HeaderRecord& header) {
  std::vector<int> indices(header.CalibrationFlowCount);
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

std::vector<int> GivenStageFlowIndices(const Study& study) {
  if (!HasBackwaterRange(study)) return {};
  const HeaderRecord& header = study.Header;
  std::vector<int> indices = AllFlowIndices(header);
  std::erase_if(indices, [&](int index) {
    const float flow = header.CalibrationFlows[index];
    // A stage of zero or less counts as not measured.
    return flow <= 0 || hydraulics::FindCalibrationStage(study.Section(header.StartXs), flow) <= 0;
  });
  return indices;
}

std::vector<int> SectionsBelowSzf(const Study& study, const Profile& profile) {
  std::vector<int> numbers;
  if (profile.Status != BackwaterStatusCode::kOk) return numbers;
  for (int number = study.Header.StartXs; number <= study.Header.EndXs; ++number) {
    if (profile.Levels[number - 1] < study.Section(number).Szf) numbers.push_back(number);
  }
  return numbers;
}

std::vector<int> SectionsAboveTop(const Study& study, const Profile& profile) {
  std::vector<int> numbers;
  for (const ProfileStep& step : profile.Steps) {
    if (step.Flow.Level > study.Section(step.SectionNumber).HighPoint) {
      numbers.push_back(step.SectionNumber);
    }
  }
  return numbers;
}

void StoreBackwaterLevels(Study& study, hydraulics::WslTable& table,
                          std::span<const Profile> profiles) {
  // This and the clearing of the table come before the range check, so a study without a valid
  // range still loses its old fits and levels.
  hydraulics::ResetBackwaterRegression(study);
  // A level from an older run, of a section that this run leaves out, is not this run's.
  table.Backwater = {};
  if (!HasBackwaterRange(study)) return;
  for (int flow = 0; flow < Count(profiles); ++flow) {
    for (int index = study.Header.StartXs - 1; index < study.Header.EndXs; ++index) {
      table.Backwater[index][flow] = profiles[flow].Levels[index];
    }
    // For a failed profile SectionsBelowSzf returns nothing, so its levels stay as they were
    // copied, without being raised.
    for (const int number : SectionsBelowSzf(study, profiles[flow])) {
      table.Backwater[number - 1][flow] = study.Section(number).Szf;
    }
  }
}

bool FillUnsetRoughnessModifiers(HeaderRecord& header) {
  const FlowValues before = header.Rmods;
  std::ranges::replace(header.Rmods, 0.0F, 1.0F);
  return header.Rmods != before;
}

bool CalibrateRoughnessModifiers(Study& study, std::span<const Profile> profiles) {
  HeaderRecord& header = study.Header;
  const std::vector<int> indices = GivenStageFlowIndices(study);
  std::vector<float> flows;
  std::vector<float> modifiers;
  for (int i = 0; i < Count(indices); ++i) {
    if (profiles[i].Status != BackwaterStatusCode::kOk) continue;
    // Indices count from 0 and the header's flow number from 1: index 2 is flow number 3.
    const bool calibrated = indices[i] + 1 == header.ManningCalibrationFlow;
    flows.push_back(profiles[i].Flow);
    modifiers.push_back(calibrated ? 1 : ModifierFromDepths(study, profiles[i]));
    // Stored before the fit, so that the cubes remain if no law is found.
    header.Rmods[indices[i]] = modifiers.back();
  }
  const auto law = hydraulics::FitPowerLaw(flows, modifiers);
  const std::optional<FlowValues> smoothed = law ? SmoothedModifiers(header, *law) : std::nullopt;
  if (smoothed) header.Rmods = *smoothed;
  return smoothed.has_value();
}

}  // namespace vardune::models
