// The counts, choices and elevations of a cross-section that follow from its survey.
#pragma once

#include <span>
#include <vector>

#include "toolkit/data/study.h"

namespace vardune {

// HighPoint of a cross-section without points.
constexpr float kNoHighPoint = -99999;

// A calibration set has data when its stage and its given flow are above 0, a velocity set when
// some point's velocity is. False for a set number outside 1..5.
bool HasCalibrationSet(const CrossSectionRecord& section, int set_number);
bool HasVelocitySet(const CrossSectionRecord& section, int set_number);

// In order, the numbers of the calibration sets that have data, of such velocity sets, and of the
// sets that are one or the other.
std::vector<int> CalibrationSetNumbers(const CrossSectionRecord& section);
std::vector<int> VelocitySetNumbers(const CrossSectionRecord& section);
std::vector<int> UsedSetNumbers(const CrossSectionRecord& section);

// Of these set numbers, the one measured at the lowest or the highest given flow, the first of
// equals; 0 when there are none.
enum class FlowExtreme { kLowest, kHighest };
int SetWithGivenFlow(const CrossSectionRecord& section, std::span<const int> set_numbers,
                     FlowExtreme extreme);

// Each of these tells whether it changed something that is worth saving.

// Sets CalSetCount, and CalSet where none is chosen yet.
bool RecountCalibrationSets(Study& study);

// Sets VelSetCount and a usable VelSet; without velocities it turns to depth calibration.
bool RecountVelocitySets(CrossSectionRecord& section);

// Sets Thalweg, LowBank and HighPoint; FillMissingExtremes only while one of them is still 0.
bool UpdateSectionExtremes(CrossSectionRecord& section);
bool FillMissingExtremes(CrossSectionRecord& section);

// A set's calibration stage and its water level are one measurement: where only one of the two was
// entered, the other takes its value.
bool SyncWslAndStages(CrossSectionRecord& section);

// Zeroes the eight log-log fit values of every cross-section.
void ResetSectionSlots(Study& study);

}  // namespace vardune
