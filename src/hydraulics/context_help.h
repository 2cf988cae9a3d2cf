// What F1 shows in MORLEX's worksheets and on its graphs.
#pragma once

#include "platform/keys.h"

namespace vardune::hydraulics {

KeyCode ShowFieldHelp(int topic);
KeyCode ShowGraphHelp(int topic);

}  // namespace vardune::hydraulics
