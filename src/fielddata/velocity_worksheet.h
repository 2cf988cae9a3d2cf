// The velocity worksheet, where current-meter readings and direct velocities are typed in and the
// flow of each set follows at once.
#pragma once

#include "fielddata/field_data.h"

namespace vardune::fielddata {

// One cross-section at a time. It saves by itself.
void VelocityWorksheet(FieldData& app);

}  // namespace vardune::fielddata
