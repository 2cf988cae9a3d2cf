/*
 * Turns the distances between cross-sections into positions along the reach and works out the
 * ratios that stretch the view. PlaceSections sums the distances, evens them out if asked, and
 * keeps the sections that have points. Its result feeds FittingDistanceRatio, which weighs the
 * sections' widths against the length they cover. The remaining functions move a ratio by one key
 * press and share the stepping rules of StepUp and StepDown.
 */
#include "import/lib/reach_layout.h"

#include <algorithm>
#include <cmath>

#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::import {
namespace {

constexpr float kFineStep = 0.01F;
constexpr float kUsualStep = 0.1F;
constexpr float kLargestFittingRatio = 10;

// A running sum in which the first section keeps its own distance, even 0. Distances of 0, 100 and
// 0 give 0, 100 and 125 in the rotatable view, and 0, 100 and 150 in the stepped one.
std::vector<double> SurveyedPositions(const Study& study, ViewKind kind) {
  const double stand_in = kind == ViewKind::kRotatable ? 25 : 50;
  std::vector<double> positions;
  for (const CrossSectionRecord& section : study.Sections) {
    const double distance = section.UpstreamDistance;
    positions.push_back(
        positions.empty() ? distance : positions.back() + (distance == 0 ? stand_in : distance));
  }
  return positions;
}

// In the rotatable view a second position of 10 gives a step of 25, 300 stays 300, and 700 falls
// back to 100. The stepped view cuts 700 to 500.
double EqualStep(double second_position, ViewKind kind) {
  if (kind == ViewKind::kStepped)
    return second_position == 0 ? 25 : std::min(second_position, 500.0);
  return second_position > 650 ? 100 : std::max(second_position, 25.0);
}

void SpaceEqually(std::vector<double>& positions, ViewKind kind) {
  if (positions.size() < 2) return;
  // Taken before the loop, which overwrites positions[1].
  const double step = EqualStep(positions[1], kind);
  positions[0] = 0;
  for (std::size_t index = 1; index < positions.size(); ++index) {
    positions[index] = std::nearbyint(positions[index - 1] + step);
  }
}

float DistanceStep(float ratio) { return ratio > 5 ? 0.5F : ratio > 2 ? 0.25F : kUsualStep; }

// Ratios are kept to hundredths, so that a run of steps meets each threshold exactly.
float StepUp(float ratio, float step) {
  // 0.09 goes to 0.1, and 0.1 to 0.2.
  const float larger = RoundTo2Decimals(ratio + (ratio < kUsualStep ? kFineStep : step));
  return larger > kUsualStep ? std::max(larger, 2 * kUsualStep) : larger;
}

float StepDown(float ratio, float step) {
  return RoundTo2Decimals(ratio - (ratio <= kUsualStep ? kFineStep : step));
}

}  // namespace

std::vector<PlacedSection> PlaceSections(const Study& study, ViewKind kind, Spacing spacing) {
  std::vector<double> positions = SurveyedPositions(study, kind);
  if (spacing == Spacing::kEqual) SpaceEqually(positions, kind);
  std::vector<PlacedSection> placed;
  for (int number = 1; number <= study.CrossSectionCount(); ++number) {
    // The positions cover the empty sections too, so number - 1 is the right index and the
    // distance of a skipped section still counts.
    if (!study.Section(number).Points.empty()) placed.push_back({number, positions[number - 1]});
  }
  return placed;
}

float FittingDistanceRatio(const Study& study, std::span<const PlacedSection> sections,
                           ViewKind kind) {
  double width_sum = 0;
  for (const PlacedSection& section : sections) {
    const std::vector<PointRecord>& points = study.Section(section.Number).Points;
    width_sum += double{points.back().Station} - points.front().Station;
  }
  const int count = Count(sections);
  double length = count < 2 ? 0 : sections.back().Position - sections.front().Position;
  // One section, or several at one place, would otherwise mean a division by zero.
  if (length == 0) length = 1;

  // Three sections 160 wide at 0, 100 and 200 give 160 / 100 * 0.25 = 0.4 when rotatable, and 480
  // / 200 * 0.125 = 0.3 when stepped.
  const double ratio = kind == ViewKind::kRotatable && count > 1
                           ? (width_sum / count) / (length / (count - 1)) * 0.25
                           : width_sum / length * 0.125;
  return RoundSignificant(
      static_cast<float>(std::clamp<double>(ratio, kUsualStep, kLargestFittingRatio)), 1);
}

float LargerDistanceRatio(float ratio) { return StepUp(ratio, DistanceStep(ratio)); }

float SmallerDistanceRatio(float ratio, ViewKind kind) {
  const float smaller = std::max(StepDown(ratio, DistanceStep(ratio)), 0.0F);
  // Steps up have no limit, so from far above 10 a single press down lands on 10.
  return kind == ViewKind::kRotatable ? std::min(smaller, kLargestFittingRatio) : smaller;
}

float LargerWidthRatio(float ratio) { return StepUp(ratio, kUsualStep); }

// At 0 the cross-sections would have no width left to show.
float SmallerWidthRatio(float ratio) { return std::max(StepDown(ratio, kUsualStep), kFineStep); }

}  // namespace vardune::import
