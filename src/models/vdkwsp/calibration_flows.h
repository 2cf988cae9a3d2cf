// The list of flows for which levels are calculated.
#pragma once

#include "models/common/model_app.h"

namespace vardune::models::vdkwsp {

void EditCalibrationFlows(ModelApp& app);

}  // namespace vardune::models::vdkwsp
