// Ending the program, with or without a successor.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/disk/result.h"

namespace vardune {

// Starts "NAME.EXE" in place of this program. The window, the lock keys and a running script carry
// over. Returns only when the program could not be started.
ErrorCode ReplaceProcess(std::string_view executable);

// Leaves the host clean, repeats the text screen on the standard output, and exits with status 0.
[[noreturn]] void EndProgram();

// In bytes, and at most 512 MiB: no study needs more, and the status panels stay steady.
std::int64_t FreeMemory();

}  // namespace vardune
