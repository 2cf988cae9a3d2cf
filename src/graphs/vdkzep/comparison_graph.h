// Weighted usable area against discharge, with a curve for each result file and curve set.
#pragma once

#include "graphs/lib/zep_list.h"
#include "toolkit/ui/ui.h"

namespace vardune::graphs::vdkzep {

// Returns with the screen still in graphics mode.
void GraphWuaComparison(Ui& ui, const ZepList& list);

}  // namespace vardune::graphs::vdkzep
