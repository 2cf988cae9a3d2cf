// The production run: profiles at all calibration flows, stored for MORLEX.
#pragma once

#include "models/common/model_app.h"

namespace vardune::models::vdkwsp {

void CalculateBackwaterWsls(ModelApp& app);

}  // namespace vardune::models::vdkwsp
