#include "support/folders.h"

namespace vardune {

std::filesystem::path BuildFolder() { return BUILD_FOLDER; }
std::filesystem::path SourceFolder() { return SOURCE_FOLDER; }

}  // namespace vardune
