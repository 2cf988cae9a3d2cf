// Numbers that outlive a hand-over. They travel in a variable of the environment.
#pragma once

#include <vector>

namespace vardune {

void CarryOver(const char* variable, const std::vector<int>& numbers);

// Empty when the previous program left nothing. The variable is removed.
std::vector<int> TakeCarriedOver(const char* variable);

}  // namespace vardune
