// The run: levels at all calibration flows and the fits through them, stored for MORLEX.
#pragma once

#include "models/common/model_app.h"
#include "models/lib/conveyance_run.h"

namespace vardune::models::vdkmsq {

enum class RunOutcome { kSaved, kNoFlows, kNothingSaved };

RunOutcome ProcessAndSaveWsls(ModelApp& app, const ActiveSections& active);

}  // namespace vardune::models::vdkmsq
