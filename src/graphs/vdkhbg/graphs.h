// The three habitat graphs. Each tells the user when it has nothing to draw, and may leave the
// screen in graphics mode.
#pragma once

#include "graphs/vdkhbg/project.h"
#include "toolkit/ui/ui.h"

namespace vardune::graphs::vdkhbg {

// Computes the project's table first, unless it has one.
void FlowWuaGraph(const Ui& ui, Project& project);

// These two start from the project's position and leave theirs in it. They need colour VGA.
void CrossSectionWuaPlot(const Ui& ui, Project& project);
void PlanViewGraph(const Ui& ui, Project& project);

}  // namespace vardune::graphs::vdkhbg
