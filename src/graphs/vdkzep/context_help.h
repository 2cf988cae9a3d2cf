// VDKZEP's help boxes. Each returns the key that closed it.
#pragma once

#include "platform/keys.h"

namespace vardune::graphs::vdkzep {

constexpr int kListHelp = 9000;
constexpr int kComparisonGraphHelp = 44;

KeyCode ShowFieldHelp(int topic);
KeyCode ShowGraphHelp(int topic);

}  // namespace vardune::graphs::vdkzep
