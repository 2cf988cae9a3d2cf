// The step-backwater method run backwards: from measured levels at two neighbouring
// cross-sections to the reach Manning n that the energy equation needs.
#pragma once

#include <span>
#include <vector>

#include "models/lib/backwater.h"
#include "platform/disk/result.h"
#include "toolkit/data/study.h"

namespace vardune::models {

using ManningResult = Result<float, BackwaterStatusCode>;

// The reach from cross-section `UpstreamSection` (a number) down to its neighbour.
struct MeasuredReach {
  int UpstreamSection = 0;
  float Flow = 0;
  float DownstreamLevel = 0;
  float UpstreamLevel = 0;
};

// The n of the upstream section, given that of the downstream one.
ManningResult CalibrateManningAt(const Study& study, const MeasuredReach& reach,
                                 float downstream_manning);

// One n for the whole reach.
ManningResult CalibrateManningBetween(const Study& study, const MeasuredReach& reach);

// Between cross-sections the starting section has no n; at cross-sections its n is given, so
// locked.
void PrepareStartingSection(Study& study);

// Calibrates every unlocked section above StartXs by the header's method; one that fails gets an n
// of 0. `levels` and the codes returned go by section index.
std::vector<BackwaterStatusCode> CalibrateReachManning(Study& study, float flow,
                                                       std::span<const float> levels);

// Each n is calculated from the measured level of the section below, so the profile gives every
// section its measured level back only while it reaches the section below at that level too. A
// locked n that does not fit breaks this for its row and the rows above it.
constexpr float kMissedLevelTolerance = 0.005F;  // in the study's units

// The numbers of the sections of the run, StartXs to EndXs, whose profile level misses the
// measured one by more than kMissedLevelTolerance. Rows without either level are not judged.
// Both spans go by section index.
std::vector<int> SectionsMissingTheirLevels(const Study& study, std::span<const float> measured,
                                            std::span<const float> profile);

}  // namespace vardune::models
