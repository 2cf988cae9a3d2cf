/*
 * Works out what follows from a section's survey: which sets hold data, which of them to calibrate
 * with, and its elevation extremes. HasCalibrationSet and HasVelocitySet are the two tests on
 * which the counting, listing and choosing rest. Set numbers run from 1, with 0 for none, while
 * the arrays are indexed from 0. The functions that update a section compare old and new values so
 * that a caller can tell whether to save.
 */
#include "toolkit/data/derived_values.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace vardune {
namespace {

using SetTest = bool (*)(const CrossSectionRecord&, int);

bool IsSetNumber(int number) { return number >= 1 && number <= kSetCount; }

int CountSets(const CrossSectionRecord& section, SetTest has_data) {
  int count = 0;
  for (int set = 1; set <= kSetCount; ++set) count += has_data(section, set) ? 1 : 0;
  return count;
}

// The first of the sets with data that was measured at the highest stage; 0 when there is none.
int HighestStageSet(const CrossSectionRecord& section, SetTest has_data) {
  int highest = 0;
  float highest_stage = 0;
  for (int set = 1; set <= kSetCount; ++set) {
    // The strict comparison keeps the first of equal stages and passes over a stage of 0: stages
    // 2.1, 3.4 and 3.4 give set 2.
    if (has_data(section, set) && section.CalStage[set - 1] > highest_stage) {
      highest = set;
      highest_stage = section.CalStage[set - 1];
    }
  }
  return highest;
}

// Leaves a VelSet that has velocities alone. Otherwise it prefers the calibration set in use, if
// that has velocities too, and then the velocity set with the highest stage.
bool ChooseVelocitySet(CrossSectionRecord& section) {
  if (HasVelocitySet(section, section.VelSet)) return false;
  const bool has_cal_set = HasCalibrationSet(section, section.CalSet);
  section.VelSet = has_cal_set && HasVelocitySet(section, section.CalSet)
                       ? section.CalSet
                       : HighestStageSet(section, HasVelocitySet);
  // With no usable calibration set, CalSet follows the velocity set just chosen, provided that set
  // has a stage and a flow.
  if (!has_cal_set && HasCalibrationSet(section, section.VelSet)) section.CalSet = section.VelSet;
  return section.VelSet != 0;
}

// For depth calibration VelSet names a calibration set, so it is tested for a stage and a flow,
// not for velocities.
bool ChooseDepthSet(CrossSectionRecord& section) {
  if (HasCalibrationSet(section, section.VelSet)) return false;
  const int set = HasCalibrationSet(section, section.CalSet)
                      ? section.CalSet
                      : HighestStageSet(section, HasCalibrationSet);
  return std::exchange(section.VelSet, set) != set;
}

std::vector<int> SetsPassingAny(const CrossSectionRecord& section, auto... tests) {
  std::vector<int> numbers;
  for (int number = 1; number <= kSetCount; ++number) {
    // A set that passes several tests is still listed once.
    if ((tests(section, number) || ...)) numbers.push_back(number);
  }
  return numbers;
}

}  // namespace

bool HasCalibrationSet(const CrossSectionRecord& section, int set_number) {
  // The range test must come first, since it guards the indexing after it; that is why callers may
  // pass an unset 0.
  return IsSetNumber(set_number) && section.CalStage[set_number - 1] > 0 &&
         section.GivenFlow[set_number - 1] > 0;
}

bool HasVelocitySet(const CrossSectionRecord& section, int set_number) {
  return IsSetNumber(set_number) &&
         std::ranges::any_of(section.Points, [&](const PointRecord& point) {
           return point.Velocities[set_number - 1] > 0;
         });
}

std::vector<int> CalibrationSetNumbers(const CrossSectionRecord& section) {
  return SetsPassingAny(section, HasCalibrationSet);
}

std::vector<int> VelocitySetNumbers(const CrossSectionRecord& section) {
  return SetsPassingAny(section, HasVelocitySet);
}

std::vector<int> UsedSetNumbers(const CrossSectionRecord& section) {
  return SetsPassingAny(section, HasCalibrationSet, HasVelocitySet);
}

int SetWithGivenFlow(const CrossSectionRecord& section, std::span<const int> set_numbers,
                     FlowExtreme extreme) {
  // The minimum or maximum of an empty range is undefined, so this case is answered first.
  if (set_numbers.empty()) return 0;
  const auto given_flow = [&](int number) { return section.GivenFlow[number - 1]; };
  return extreme == FlowExtreme::kLowest ? std::ranges::min(set_numbers, {}, given_flow)
                                         : std::ranges::max(set_numbers, {}, given_flow);
}

bool RecountCalibrationSets(Study& study) {
  bool changed = false;
  for (CrossSectionRecord& section : study.Sections) {
    const int count = CountSets(section, HasCalibrationSet);
    if (std::exchange(section.CalSetCount, count) != count) changed = true;
    if (section.CalSet != 0) continue;
    // Takes the highest-numbered set with data: with data in sets 1 and 3, it stops at 3. Without
    // any data it stops at 1, so CalSet does not stay 0.
    section.CalSet = kSetCount;
    while (section.CalSet > 1 && !HasCalibrationSet(section, section.CalSet)) --section.CalSet;
  }
  return changed;
}

bool RecountVelocitySets(CrossSectionRecord& section) {
  const int count = CountSets(section, HasVelocitySet);
  const bool recounted = std::exchange(section.VelSetCount, count) != count;
  if (section.VelocityMethod != VelocityMethod::kDepth && count == 0) {
    // Cleared so that ChooseDepthSet chooses afresh, starting from CalSet, and does not keep the
    // number left from the velocity method.
    section.VelSet = 0;
    section.VelocityMethod = VelocityMethod::kDepth;
  }
  // Must read the method after the step above, which may just have turned it to depth.
  const bool chosen = section.VelocityMethod == VelocityMethod::kDepth ? ChooseDepthSet(section)
                                                                       : ChooseVelocitySet(section);
  return recounted || chosen;
}

bool UpdateSectionExtremes(CrossSectionRecord& section) {
  // The tuple holds copies, so it keeps the old values while the fields are overwritten.
  const auto before = std::tuple(section.Thalweg, section.LowBank, section.HighPoint);
  if (section.Points.empty()) {
    section.Thalweg = 0;
    section.LowBank = 0;
    section.HighPoint = kNoHighPoint;
  } else {
    const auto [lowest, highest] = std::ranges::minmax(section.Points, {}, &PointRecord::Elevation);
    section.Thalweg = lowest.Elevation;
    // The banks are the first and last points: elevations 98.2, 91.0 and 97.5 give a low bank of
    // 97.5, a thalweg of 91.0 and a high point of 98.2.
    section.LowBank = std::min(section.Points.front().Elevation, section.Points.back().Elevation);
    section.HighPoint = highest.Elevation;
  }
  return before != std::tuple(section.Thalweg, section.LowBank, section.HighPoint);
}

// Takes 0 to mean not yet filled in. An elevation that really is 0 is worked out again at each
// call, but reports no change when the result is the same.
bool FillMissingExtremes(CrossSectionRecord& section) {
  return (section.Thalweg == 0 || section.LowBank == 0 || section.HighPoint == 0) &&
         UpdateSectionExtremes(section);
}

bool SyncWslAndStages(CrossSectionRecord& section) {
  bool changed = false;
  for (int set = 0; set < kSetCount; ++set) {
    float& level = section.SetWsl[set];
    float& stage = section.CalStage[set];
    // Skips a pair when both are 0 or both are entered, so two entered values that differ are left
    // as they are.
    if ((level == 0) == (stage == 0)) continue;
    // Level 0 and stage 3.2 both become 3.2, and likewise the other way round.
    level = stage = level == 0 ? stage : level;
    changed = true;
  }
  return changed;
}

void ResetSectionSlots(Study& study) {
  for (CrossSectionRecord& section : study.Sections) {
    section.LogLogFlowA = section.LogLogFlowB = 0;
    section.LogLogStageA = section.LogLogStageB = 0;
    section.DualLogLogFlowA = section.DualLogLogFlowB = 0;
    section.DualLogLogStageA = section.DualLogLogStageB = 0;
  }
}

}  // namespace vardune
