// Long profiles of the reach. Both leave the screen in graphics mode.
#pragma once

#include <span>

#include "models/common/model_app.h"
#include "models/lib/backwater.h"

namespace vardune::models::vdkwsp {

// Every stored level of every calibration flow.
void PlotLongProfile(const ModelApp& app);

// Trial profiles against the measured stages; they go with `flow_indices`.
void PlotWorksheetProfile(const ModelApp& app, std::span<const int> flow_indices,
                          std::span<const Profile> profiles);

}  // namespace vardune::models::vdkwsp
