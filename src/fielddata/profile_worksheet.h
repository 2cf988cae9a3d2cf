// The bottom-profile worksheet, where the survey of the bed is typed in: for each point its
// station, and its elevation or the rod and depth readings from which that follows.
#pragma once

#include "fielddata/field_data.h"

namespace vardune::fielddata {

// The only worksheet that adds and deletes points and appends cross-sections. It saves by itself.
void BottomProfileWorksheet(FieldData& app);

}  // namespace vardune::fielddata
