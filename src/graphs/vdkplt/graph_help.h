// The help boxes of VDKPLT's graphs.
#pragma once

#include "platform/keys.h"

namespace vardune::graphs::vdkplt {

enum HelpTopic : int {
  kLongProfileHelp = 1,
  kFlowProfileHelp = 2,
  kCrossSectionHelp = 3,
  kVafHelp = 4,
  kRatingHelp = 5,
};

// Waits for a key and returns it.
KeyCode ShowGraphHelp(int topic);

}  // namespace vardune::graphs::vdkplt
