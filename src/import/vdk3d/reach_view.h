// The reach in three dimensions.
#pragma once

#include "import/lib/reach_layout.h"
#include "toolkit/ui/ui.h"

namespace vardune::import {

// Until the user leaves, or has been told why there is nothing to show. The caller resets the text
// screen afterwards.
void ShowReachView(Ui& ui, const Study& study, ViewKind kind);

}  // namespace vardune::import
