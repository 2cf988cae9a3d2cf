// The log-log graph of stage against flow, from which all else in VDKREG is reached.
#pragma once

#include "models/common/model_app.h"

namespace vardune::models::vdkreg {

// Fits every cross-section first. False when none has a fit to show. The caller resets the text
// screen and saves.
bool RegressionGraph(ModelApp& app);

}  // namespace vardune::models::vdkreg
