// The note that QUENTAL leaves when it starts DRELLO, and finds again when DRELLO starts it.
#pragma once

#include <string>

#include "platform/disk/result.h"

namespace vardune::flowseries {

struct OverlayHandoff {
  std::string SetupFileName;
  std::string DataPath;
};

// Missing lines are empty. Reading leaves the file in place.
Result<OverlayHandoff> ReadOverlayHandoff();
Status WriteOverlayHandoff(const OverlayHandoff& handoff);

}  // namespace vardune::flowseries
