// Puts the terminal back when a signal ends the program, since no destructor runs then.
#pragma once

#include <string_view>

namespace vardune {

// Notes the terminal's present settings. A fatal signal restores them, sends `reset` (which must
// outlive the rescue), and then takes its course.
void ArmTerminalRescue(std::string_view reset);
void DisarmTerminalRescue();

}  // namespace vardune
