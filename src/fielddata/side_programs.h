// Handing the study to VDKFXS and VDK3D, which start TANBRIK again when they are done.
#pragma once

#include "fielddata/field_data.h"
#include "fielddata/lib/resume_code.h"

namespace vardune::fielddata {

// These return only when the program is missing, a save failed or the user declined.
void StartCrossSectionHelper(FieldData& app);
void Start3dViewer(FieldData& app, ResumeCode view);

}  // namespace vardune::fielddata
