// The list of exceedance percentiles that reports and graphs show.
#pragma once

#include <vector>

#include "toolkit/ui/ui.h"

namespace vardune::flowseries {

// Tells whether anything was changed; an empty list gets the five defaults, which is a change. The
// list comes back ascending.
bool EditPercentiles(Ui& ui, std::vector<int>& percentiles);

}  // namespace vardune::flowseries
