// The table of how the velocities of each cross-section are calibrated.
#pragma once

#include "hydraulics/morlex.h"

namespace vardune::hydraulics {

// It first gives a method to each cross-section that has none, and saves that.
void EditVelocitySetupTable(Morlex& app);

}  // namespace vardune::hydraulics
