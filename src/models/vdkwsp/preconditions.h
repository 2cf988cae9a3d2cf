// What must be there before a worksheet opens or calculates.
#pragma once

#include <optional>

#include "models/common/model_app.h"

namespace vardune::models::vdkwsp {

// False, after a message, without flows or without a range of cross-sections to model.
bool RequireFlowsAndSections(const ModelApp& app);

// The flow at which the Manning values are calibrated; a message when none is chosen.
std::optional<float> RequireCalibrationFlow(const ModelApp& app);

}  // namespace vardune::models::vdkwsp
