// DRELLO's help boxes.
#pragma once

#include "toolkit/ui/ui.h"

namespace vardune::graphs::drello {

// Sets Ui::ShowFieldHelp and Ui::ShowGraphHelp.
void InstallHelp(Ui& ui);

}  // namespace vardune::graphs::drello
