// The worksheet of each flow's starting level and roughness modifier.
#pragma once

#include "models/common/model_app.h"

namespace vardune::models::vdkwsp {

void EditStartLevelsWorksheet(ModelApp& app);

}  // namespace vardune::models::vdkwsp
