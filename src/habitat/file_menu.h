// The entries of PELDOR's File menu. A load that fails or is cancelled changes nothing.
#pragma once

#include "habitat/habitat_app.h"

namespace vardune::habitat {

void PickJobFile(HabitatApp& app);
void PickDataFile(HabitatApp& app);
void PickCurveLibrary(HabitatApp& app);
void ConfirmClearAll(HabitatApp& app);

// For a study that was just loaded: starts a job with its defaults, and offers the job file of the
// same name instead.
void OfferDefaultJobFile(HabitatApp& app);

}  // namespace vardune::habitat
