// The feeding-station worksheet: search distance, velocity limit and initial velocity of every
// curve set, and the two methods that hold for them all.
#pragma once

#include "habitat/habitat_app.h"

namespace vardune::habitat {

// Switches the method on and changes app.Job; asking to save is left to the caller.
void EditFeedingStation(HabitatApp& app);

}  // namespace vardune::habitat
