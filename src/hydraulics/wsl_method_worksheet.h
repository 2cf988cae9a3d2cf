// The worksheet in which each cross-section gets its way of finding water-surface levels.
#pragma once

#include "hydraulics/morlex.h"

namespace vardune::hydraulics {

// However it is left, every section's DirectWsls then hold the levels of its method.
void ChooseWslMethods(Morlex& app);

}  // namespace vardune::hydraulics
