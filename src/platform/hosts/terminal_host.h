// The host in the terminal that the program was started from.
#pragma once

#include <memory>

#include "platform/hosts/host.h"

namespace vardune {

// Null when the standard input and output are not a terminal that curses knows.
std::unique_ptr<Host> OpenTerminalHost();

}  // namespace vardune
