// VDKMSQ's help on its worksheet and its graph.
#pragma once

#include "toolkit/ui/ui.h"

namespace vardune::models::vdkmsq {

namespace topic {

constexpr int kRatingGraph = 1;
constexpr int kCalibrationSet = 1802;
constexpr int kBeta = 1803;
constexpr int kActive = 1804;

}  // namespace topic

KeyCode ShowFieldHelp(const Ui& ui, int topic);
KeyCode ShowGraphHelp(int topic);

}  // namespace vardune::models::vdkmsq
