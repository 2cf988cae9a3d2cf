// Choosing curve sets by ranges of their ID codes.
#pragma once

#include "habitat/lib/curve_choice.h"
#include "toolkit/ui/ui.h"

namespace vardune::habitat {

// A window over the worksheet. `ranges` keeps what was typed, for the next time.
void SelectCurveSetsById(const Ui& ui, const CurveLibrary& library, IdRanges& ranges, Job& job);

}  // namespace vardune::habitat
