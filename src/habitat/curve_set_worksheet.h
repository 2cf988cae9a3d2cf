// The worksheet in which curve sets and their variables are switched on and off.
#pragma once

#include "habitat/habitat_app.h"

namespace vardune::habitat {

void EditCurveSetsAndVariables(HabitatApp& app);

}  // namespace vardune::habitat
