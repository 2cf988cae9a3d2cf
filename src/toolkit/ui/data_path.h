// The data path that a program takes from a file: the configuration, a hand-off file, or the
// directory of a study that it loads.
#pragma once

#include <string_view>

#include "toolkit/ui/ui.h"

namespace vardune {

// Makes `directory` the data path and returns true. A directory that leaves no room for an 8.3
// name in a full name of 64 characters is refused: the user is told which, the data path becomes
// the working directory, C:\, and the result is false.
bool AdoptDataPath(Ui& ui, std::string_view directory);

}  // namespace vardune
