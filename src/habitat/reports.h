// The entries of PELDOR's Reports menu.
#pragma once

#include "habitat/habitat_app.h"

namespace vardune::habitat {

void ReportJobFile(const HabitatApp& app);

// One curve set after another, as the user picks them, with their points.
void ReportCurveSets(HabitatApp& app);
void ReportCurveFileSummary(const HabitatApp& app);

}  // namespace vardune::habitat
