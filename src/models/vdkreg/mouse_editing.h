// Dragging the measured points of the regression graph.
#pragma once

#include "models/common/model_app.h"
#include "models/vdkreg/regression_drawing.h"

namespace vardune::models::vdkreg {

// Works on the graph that is on `page`. True when changes were saved, which resets the conveyance
// and backwater results; otherwise nothing has changed.
bool EditWithMouse(ModelApp& app, const GraphPage& page, const RegressionView& view);

}  // namespace vardune::models::vdkreg
