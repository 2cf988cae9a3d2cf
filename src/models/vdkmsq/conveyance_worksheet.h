// VDKMSQ's one screen: each cross-section's calibration set and BETA, and the way to all else.
#pragma once

#include "models/common/model_app.h"

namespace vardune::models::vdkmsq {

// Returns with everything saved or discarded.
void EditConveyanceWorksheet(ModelApp& app);

}  // namespace vardune::models::vdkmsq
