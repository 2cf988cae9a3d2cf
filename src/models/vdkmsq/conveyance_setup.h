// The conveyance settings that hold for all cross-sections.
#pragma once

#include <functional>

#include "toolkit/data/study.h"
#include "toolkit/ui/ui.h"

namespace vardune::models::vdkmsq {

// Rows 2 to 5.
void DrawConveyanceSetup(const Ui& ui, const HeaderRecord& header);

// Asks for each setting in turn, and calls `redraw` to show it.
void EditConveyanceSetup(const Ui& ui, Study& study, const std::function<void()>& redraw);

}  // namespace vardune::models::vdkmsq
