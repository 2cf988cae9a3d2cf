// A look into a profiler file before it is chosen.
#pragma once

#include <string>

#include "toolkit/ui/ui.h"

namespace vardune::import {

// Waits for a key and puts the screen back.
void ShowAdcpFileInfo(const Ui& ui, const std::string& path);

}  // namespace vardune::import
