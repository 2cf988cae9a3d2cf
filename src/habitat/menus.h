// PELDOR's menu bar.
#pragma once

#include <optional>

#include "habitat/habitat_app.h"
#include "habitat/lib/habitat_handoff.h"
#include "toolkit/shell/menu.h"

namespace vardune::habitat {

MenuBar BuildMenus(HabitatApp& app);

// The entry from which the program for this task was started.
std::optional<MenuPosition> ResumePosition(HabitatTask task);

}  // namespace vardune::habitat
