// The worksheet in which reach Manning values are tuned until the profile meets the measured
// levels.
#pragma once

#include "models/common/model_app.h"

namespace vardune::models::vdkwsp {

void EditManningWorksheet(ModelApp& app);

}  // namespace vardune::models::vdkwsp
