// The help boxes of VDKHBG's graphs.
#pragma once

#include "platform/keys.h"

namespace vardune::graphs::vdkhbg {

enum HelpTopic : int {
  kFlowWuaHelp = 1,
  kCrossSectionHelp = 2,
  kPlanViewHelp = 3,
};

// Waits for a key and returns it.
KeyCode ShowGraphHelp(int topic);

}  // namespace vardune::graphs::vdkhbg
