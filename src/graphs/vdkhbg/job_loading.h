// Loading what PELDOR has handed over.
#pragma once

#include "graphs/vdkhbg/project.h"
#include "habitat/lib/habitat_handoff.h"
#include "toolkit/ui/ui.h"

namespace vardune::graphs::vdkhbg {

// The job with its data file and curve library, and the flow-versus-WUA table if that file fits
// them. The user has been told of whatever is wrong; the project then has nothing to graph.
Project LoadJobForGraphs(Ui& ui, const habitat::HabitatHandoff& handoff);

}  // namespace vardune::graphs::vdkhbg
