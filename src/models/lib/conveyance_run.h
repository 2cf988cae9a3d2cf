// Channel-conveyance levels of the active cross-sections at every calibration flow.
#pragma once

#include <functional>
#include <vector>

#include "hydraulics/lib/wsl_table.h"
#include "models/lib/conveyance_search.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/data/study.h"

namespace vardune::models {

// By section index: whether it takes part.
using ActiveSections = std::vector<bool>;

// Sections go by number. Any of these may be empty.
struct ConveyanceObserver {
  std::function<void(int section, ConveyanceStatusCode)> Finished{};
  // The section's CalSet has no stage or no flow. True skips it, false cancels the run.
  std::function<bool(int section)> Uncalibrated{};
  // The section has no CalSet to use at all, and takes no part.
  std::function<void(int section)> Skipped{};
  CancelCheck Cancelled{};
};

// Replaces all conveyance levels and clears the fits through them. Inactive and skipped sections
// and failed flows get no level. Returns false, with nothing changed, when it was cancelled.
bool ProcessConveyanceWsls(Study& study, hydraulics::WslTable& table, const ActiveSections& active,
                           const ConveyanceObserver& observer = {});

// The number of the calibration set with that given flow; 1 for a section without sets.
int CalibrationSetAt(const CrossSectionRecord& section, FlowExtreme extreme);

}  // namespace vardune::models
