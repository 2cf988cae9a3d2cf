// Choosing how a cross-section's velocities are calibrated, within what its data allow.
#pragma once

#include <vector>

#include "toolkit/data/derived_values.h"
#include "toolkit/data/study.h"

namespace vardune::hydraulics {

// The sets that VelSet may name: the calibration sets under depth calibration, else those with
// velocities.
std::vector<int> UsableSets(const CrossSectionRecord& section);

// Recounts the velocity sets and gives a section without a method the simplest one that it can
// use. Tells whether anything changed.
bool CompleteVelocitySetup(CrossSectionRecord& section);

// `wanted`, or the next simpler method for which the section has the velocities.
VelocityMethod FeasibleMethod(const CrossSectionRecord& section, VelocityMethod wanted);

// Of the sets with velocities, the one measured at that flow; VelSet when there is none.
int VelocitySetAt(const CrossSectionRecord& section, FlowExtreme extreme);

}  // namespace vardune::hydraulics
