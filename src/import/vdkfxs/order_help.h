// The help screen of the cross-section order editor.
#pragma once

#include "toolkit/ui/ui.h"

namespace vardune::import {

// Waits for a key and puts the screen back.
void ShowXsOrderHelp(const Ui& ui);

}  // namespace vardune::import
