// Starting the graph and the comparison program, and taking up the job again when they return.
#pragma once

#include "habitat/habitat_app.h"
#include "habitat/lib/habitat_handoff.h"

namespace vardune::habitat {

// Both return only when the program was not started.
void StartGraphProgram(HabitatApp& app, HabitatTask graph);
void StartCompareProgram(HabitatApp& app);

// Loads the job that the habitat hand-off names, with its results, and removes the hand-off.
// Returns what PELDOR had left for.
HabitatTask ResumeJob(HabitatApp& app);

}  // namespace vardune::habitat
