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

}  // namespace vardune::models
