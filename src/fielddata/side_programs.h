// Handing the study to VDKFXS and VDK3D, which start TANBRIK again when they are done.
#pragma once

#include "fielddata/field_data.h"

namespace vardune::fielddata {

// The fourth line of the hand-off file: the menu entry from which TANBRIK was left.
enum class ResumeCode {
  kSectionOrder = 2,
  kCrossSectionPlot = 81,
  kRotatableView = 82,
  kLongProfile = 83,
  kVelocityHistogram = 84,
};

// These return only when the program is missing, a save failed or the user declined.
void StartCrossSectionHelper(FieldData& app);
void Start3dViewer(FieldData& app, ResumeCode view);

}  // namespace vardune::fielddata
