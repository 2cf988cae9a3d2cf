// Where the cross-sections stand along the reach in a three-dimensional view, and the ratios by
// which that view is stretched.
#pragma once

#include <span>
#include <vector>

#include "toolkit/data/study.h"

namespace vardune::import {

// The rotatable view shows the channel; the stepped one does not turn, and shows the velocities.
enum class ViewKind { kRotatable, kStepped };

enum class Spacing { kSurveyed, kEqual };

struct PlacedSection {
  int Number = 0;
  double Position = 0;  // upstream along the reach, in the study's units
};

// The cross-sections that have points. A distance of 0 gets a stand-in that keeps two of them
// apart; equal spacing takes its step from the position of the second cross-section.
std::vector<PlacedSection> PlaceSections(const Study& study, ViewKind kind, Spacing spacing);

// The factor for the positions with which a view opens: 0.1 to 10, of one significant digit. It
// sets neighbours a quarter (stepped: about an eighth) of the mean width apart.
float FittingDistanceRatio(const Study& study, std::span<const PlacedSection> sections,
                           ViewKind kind);

// One key press up or down. The steps grow with the ratio.
float LargerDistanceRatio(float ratio);
float SmallerDistanceRatio(float ratio, ViewKind kind);
float LargerWidthRatio(float ratio);
float SmallerWidthRatio(float ratio);

}  // namespace vardune::import
