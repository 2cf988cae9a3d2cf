// The settings above the Manning worksheet: method, calibration flow and levels, and range.
#pragma once

#include <functional>

#include "models/common/model_app.h"

namespace vardune::models::vdkwsp {

// Rows 2 to 6.
void DrawManningSetup(const ModelApp& app);

// Asks for each setting in turn, and calls `redraw` to show it.
void EditManningSetup(ModelApp& app, const std::function<void()>& redraw);

}  // namespace vardune::models::vdkwsp
