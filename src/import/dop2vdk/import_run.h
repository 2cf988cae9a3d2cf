// The import itself, with its running account on the screen.
#pragma once

#include <string>

#include "fielddata/field_data.h"
#include "toolkit/text/lines.h"

namespace vardune::import {

// Appends each file as a cross-section and saves it at once. A file that breaks off or is too long
// gives the points that it has, and one in other units is passed over. A file without a single
// point, one with a number too large to be stored, or a failed save, ends the import; the user is
// told of each of these.
void ImportAdcpFiles(fielddata::FieldData& app, const std::string& directory, const Lines& names);

}  // namespace vardune::import
