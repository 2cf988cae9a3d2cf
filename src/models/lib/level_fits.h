// The relation level = A flow ^ B + SZF through a model's levels, which gives a level at any flow.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hydraulics/lib/wsl_table.h"
#include "models/lib/conveyance_run.h"
#include "toolkit/data/study.h"

namespace vardune::models {

// Told why a section, by number, has no fit. False leaves the remaining sections as they are.
using FitFailureObserver = std::function<bool(int section, const std::string& reason)>;

// Both store their fits in the records, and zeros for one that fails. Flows without a level above
// the SZF take no part.
void RegressBackwaterWsls(Study& study, const hydraulics::WslTable& table,
                          const FitFailureObserver& failed);
void RegressConveyanceWsls(Study& study, const hydraulics::WslTable& table,
                           const ActiveSections& active, const FitFailureObserver& failed);

// The calibration flows, by index, that the section's stored conveyance fit leaves out for want of
// a level above the SZF; none when it has no fit.
std::vector<int> FlowsLeftOutOfConveyanceFit(const Study& study, const hydraulics::WslTable& table,
                                             int number);

}  // namespace vardune::models
