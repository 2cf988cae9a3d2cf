// One flow passing one cross-section, as the step-backwater method sees it. The channel is split
// at every survey point, so that a shallow overbank does not drag down the main channel.
#pragma once

#include "toolkit/data/study.h"

namespace vardune::models {

// Worked out for a Manning n of 1: the true conveyance is UnitConveyance / n and the true friction
// slope n^2 UnitFrictionSlope. All but Level are 0 when the level is not above the thalweg. The
// level is held in double precision, and the geometry worked from the depths below it, so that
// the water does not depend on the datum of the survey. The water under an overhanging bank is
// counted once.
struct SectionFlow {
  double Level = 0;
  float Area = 0;
  float UnitConveyance = 0;     // K' = sum of k A R^(2/3)
  float UnitFrictionSlope = 0;  // (Q / K')^2
  float VelocityHead = 0;       // alpha V^2 / 2g
};

SectionFlow ComputeConveyance(const CrossSectionRecord& section, Units units, float flow,
                              double level);

// The flow at which a compound section turns critical at this level; 0 when it is dry.
float CriticalFlow(const CrossSectionRecord& section, Units units, double level);

}  // namespace vardune::models
