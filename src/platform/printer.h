// The printer: each job becomes a numbered file in the working directory, PRINTER\0001.PRN and on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/result.h"

namespace vardune {

// False when the folder cannot be made or written.
bool PrinterReady();

// The full names of the files that a job became, the .PRN first.
using PrintedFiles = std::vector<std::string>;

// Keeps the exact bytes and, when they hold laser or dot-matrix graphics, a PNG of the page.
Result<PrintedFiles> PrintJob(std::string_view bytes);

}  // namespace vardune
