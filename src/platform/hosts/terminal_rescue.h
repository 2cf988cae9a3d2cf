// Puts the terminal back when a signal ends the program, since no destructor runs then.
#pragma once

#include <string_view>

namespace vardune {

// A fatal signal gives the terminal its user's settings back, sends `reset` (which must outlive the
// rescue), and then takes its course.
void ArmTerminalRescue(std::string_view reset);
void DisarmTerminalRescue();

}  // namespace vardune
