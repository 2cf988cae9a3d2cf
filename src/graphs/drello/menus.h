// DRELLO's menu bar and status panel.
#pragma once

#include "graphs/lib/overlay.h"
#include "toolkit/shell/menu.h"

namespace vardune::graphs::drello {

MenuBar BuildMenus(Ui& ui, Overlay& overlay);

}  // namespace vardune::graphs::drello
