/*
 * Returns the folder that BUILD_FOLDER names when this is compiled.
 */
#include "support/folders.h"

namespace vardune {

std::filesystem::path BuildFolder() { return BUILD_FOLDER; }

}  // namespace vardune
