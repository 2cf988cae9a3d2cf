// The substrate or cover codes of the study, and which of them each curve set rates.
#pragma once

#include "habitat/habitat_app.h"

namespace vardune::habitat {

// The study's own worksheet. Results that were computed with the old codes or names are dropped.
void EditAttributes(HabitatApp& app);

// Matches the attribute curves in use to the study's attributes by name, and asks about the rest.
void AssignAttributes(HabitatApp& app);

}  // namespace vardune::habitat
