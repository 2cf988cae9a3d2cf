// MORLEX's menu bar.
#pragma once

#include "hydraulics/morlex.h"
#include "toolkit/shell/menu.h"

namespace vardune::hydraulics {

// Valid as long as `app` is.
MenuBar BuildMenus(Morlex& app);

}  // namespace vardune::hydraulics
