// VDKREG's help on the stage-discharge worksheet and on its graph.
#pragma once

#include "toolkit/ui/ui.h"

namespace vardune::models::vdkreg {

constexpr int kRegressionGraphTopic = 2;

KeyCode ShowFieldHelp(const Ui& ui, int topic);
KeyCode ShowGraphHelp(int topic);

}  // namespace vardune::models::vdkreg
