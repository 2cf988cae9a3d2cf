// Waiting for a fresh key.
#pragma once

#include <string_view>

#include "platform/keyboard.h"

namespace vardune {

// Flushes the keyboard, then waits.
KeyCode ReadKeyCode();

// Waits for Esc or a character of `set` in either case, and returns it in upper case.
KeyCode ReadKeyFromSet(std::string_view set);

// For long runs: whether Esc is waiting. Other waiting keys are dropped.
bool EscapePressed();

}  // namespace vardune
