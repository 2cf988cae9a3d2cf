// The table of every cross-section's levels by each method.
#pragma once

#include "models/common/model_app.h"

namespace vardune::models::vdkmsq {

void WriteWslTable(const ModelApp& app);

}  // namespace vardune::models::vdkmsq
