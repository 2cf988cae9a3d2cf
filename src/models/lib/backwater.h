// The standard step method: from a known level at the starting cross-section, the energy equation
// is solved section by section upstream, from the header's StartXs to its EndXs.
#pragma once

#include <span>
#include <vector>

#include "models/lib/energy_losses.h"
#include "models/lib/section_flow.h"
#include "toolkit/data/study.h"

namespace vardune::models {

// The Manning worksheet and its printout show these numbers.
enum class BackwaterStatusCode {
  kOk = 0,
  kNoFlow = 1,
  kNotEnoughGradient = 6,
  kNoDistance = 7,
  kNoConveyance = 22,
  kExceedsCriticalFlow = 33,
  kNoWettedArea = 44,
  kNoConvergence = 52,  // no level balances
  kFlowsUphill = 66,
  kNoFrictionSlope = 77,
  kNoManning = 88,
  kStartBelowThalweg = 99,
  kRangeNotSet = 111,
  kLevelBelowThalweg = 888,
  kFirstSection = -88,
};

struct CriticalCheck {
  BackwaterStatusCode Status{};  // kOk, kNoWettedArea or kExceedsCriticalFlow
  float CriticalFlow = 0;
  float Froude = 0;  // flow / critical flow
};

CriticalCheck CheckCriticalFlow(const CrossSectionRecord& section, Units units, float flow,
                                double level);

// The working of one cross-section, for the calculation reports.
struct ProfileStep {
  int SectionNumber = 0;
  SectionFlow Flow;
  float CriticalFlow = 0;
  float FrictionSlope = 0;
  float Conveyance = 0;  // K' / n; K' itself where the section has no n
  FrictionLoss Loss;     // from the section below; zeros at the starting section
};

struct Profile {
  float Flow = 0;
  std::vector<float> Levels;       // by section index; 0 where the profile did not reach
  std::vector<ProfileStep> Steps;  // from StartXs up; none for a still pool
  BackwaterStatusCode Status{};
  int FailedSection = 0;   // its number
  CriticalCheck Critical;  // the last one made, or that of the level refused
};

// `roughness_modifier` multiplies every reach Manning n. A flow of 0.01 or less makes still pools.
Profile StepBackwater(const Study& study, float flow, float start_level,
                      float roughness_modifier = 1);

// The same working with every level given (by section index) instead of solved.
Profile TraceGivenLevels(const Study& study, float flow, std::span<const float> levels);

// Whether StartXs and EndXs name a run of the study's cross-sections, and what stands in when not.
bool HasBackwaterRange(const Study& study);
void UseWholeReach(Study& study);
bool InBackwaterRange(const HeaderRecord& header, int section_number);

}  // namespace vardune::models
