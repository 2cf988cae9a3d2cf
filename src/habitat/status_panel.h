// What PELDOR shows below its menu bar.
#pragma once

#include "habitat/habitat_app.h"

namespace vardune::habitat {

void DrawStatusPanel(const HabitatApp& app);

// Edits the job's notes where the panel shows them.
void EditJobNotes(HabitatApp& app);

}  // namespace vardune::habitat
