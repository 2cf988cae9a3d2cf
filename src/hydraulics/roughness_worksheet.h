// The worksheet of one cross-section's roughness and velocity at each vertical, at the flow to
// which it is calibrated.
#pragma once

#include "hydraulics/morlex.h"

namespace vardune::hydraulics {

void EditRoughnessWorksheet(Morlex& app);

}  // namespace vardune::hydraulics
