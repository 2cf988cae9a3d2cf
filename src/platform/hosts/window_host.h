// The host in a window of the desktop.
#pragma once

#include <memory>

#include "platform/hosts/host.h"

namespace vardune {

// Null when no window can be opened.
std::unique_ptr<Host> OpenWindowHost();

}  // namespace vardune
