// The information file with the fits and their errors.
#pragma once

#include "models/common/model_app.h"

namespace vardune::models::vdkreg {

void WriteRegressionFile(const ModelApp& app);

}  // namespace vardune::models::vdkreg
