// The graph on which a cross-section's rating is fitted to its measurements by eye.
#pragma once

#include "models/lib/conveyance_run.h"
#include "toolkit/ui/ui.h"

namespace vardune::models::vdkmsq {

// May change the CalSet and ConveyanceBeta of active sections. The caller resets the text screen.
void PlotConveyanceRatingCurve(const Ui& ui, Study& study, const ActiveSections& active);

}  // namespace vardune::models::vdkmsq
