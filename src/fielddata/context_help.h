// The help boxes of TANBRIK's worksheets and graphs, by topic number; for Ui::ShowFieldHelp and
// Ui::ShowGraphHelp. Each waits for a key and returns it.
#pragma once

#include "platform/keys.h"

namespace vardune::fielddata {

KeyCode ShowFieldHelp(int topic);
KeyCode ShowGraphHelp(int topic);

}  // namespace vardune::fielddata
