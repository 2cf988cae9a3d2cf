// The run: levels at all calibration flows and the fits through them, stored for MORLEX.
#pragma once

#include <string>
#include <vector>

#include "models/common/model_app.h"
#include "models/lib/conveyance_run.h"

namespace vardune::models::vdkmsq {

enum class RunOutcome { kSaved, kNoFlows, kNothingSaved };

// What the run said of each section, in short, for the worksheet's Status column: empty where all
// went well or the section took no part.
using SectionNotes = std::vector<std::string>;

// `notes` gets one entry a section; all are empty unless the levels were saved.
RunOutcome ProcessAndSaveWsls(ModelApp& app, const ActiveSections& active, SectionNotes& notes);

}  // namespace vardune::models::vdkmsq
