// Calculate WUA: a run, its result files and its text table.
#pragma once

#include "habitat/habitat_app.h"

namespace vardune::habitat {

// Tells the user everything that keeps a run from starting; true when nothing does.
bool CheckRunData(const HabitatApp& app);

// The three runs compute the same, and differ only in their table. Each returns true when it has
// made the results current and saved them.
bool RunWuaSummary(HabitatApp& app);
bool RunWuaCellDetails(HabitatApp& app);
bool RunWuaXsSummaries(HabitatApp& app);

}  // namespace vardune::habitat
