// VDKZEP's menu bar and status panel.
#pragma once

#include "graphs/vdkzep/comparison.h"
#include "toolkit/shell/menu.h"

namespace vardune::graphs::vdkzep {

MenuBar BuildMenus(Comparison& app);

}  // namespace vardune::graphs::vdkzep
