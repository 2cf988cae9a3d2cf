// The flows at which a job's habitat is evaluated.
#pragma once

#include "habitat/habitat_app.h"

namespace vardune::habitat {

// They can be edited only while every cross-section has a rating, which gives a level at any flow.
// Otherwise the most that can be done is to put the calibration flows back.
void EditSimulationFlows(HabitatApp& app);

}  // namespace vardune::habitat
