// Keys and mouse reports from the bytes that a terminal sends. Curses knows neither Alt-letters nor
// Ctrl-Enter, so the sequences are read here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/hosts/host.h"

namespace vardune {

// Takes every complete key or report off the front of `bytes`. The mouse comes as a column and a
// row from 0. Only a pause tells the Esc key from the start of a sequence: with `paused`, nothing
// is left in `bytes`.
std::vector<Input> TakeTerminalInput(std::string& bytes, bool paused);

}  // namespace vardune
