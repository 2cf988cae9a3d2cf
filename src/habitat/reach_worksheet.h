// The worksheet in which a job's cross-sections are switched on and off, and weighted.
#pragma once

#include "habitat/habitat_app.h"

namespace vardune::habitat {

void EditReachSetup(HabitatApp& app);

}  // namespace vardune::habitat
