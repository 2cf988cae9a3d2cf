// The import itself, with its running account on the screen.
#pragma once

#include <string>

#include "fielddata/field_data.h"
#include "toolkit/text/lines.h"

namespace vardune::import {

// Appends each file as a cross-section and saves it at once. A file is judged whole first: one that
// does not fit the form of an export, or whose units are not the study's, is refused whole and
// leaves the study as it was. A file of more ensembles than a cross-section holds gives the first
// ones. A box tells of each of these, and the import goes on with the next file only if the user
// says so; a failed save ends it. The pass over the whole study that ends an import runs only when
// a file was appended.
void ImportAdcpFiles(fielddata::FieldData& app, const std::string& directory, const Lines& names);

}  // namespace vardune::import
