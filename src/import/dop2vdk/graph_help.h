// The help of DOP2VDK's only graph, whatever the topic; for Ui::ShowGraphHelp.
#pragma once

#include "platform/keys.h"

namespace vardune::import {

KeyCode ShowGraphHelp(int topic);

}  // namespace vardune::import
