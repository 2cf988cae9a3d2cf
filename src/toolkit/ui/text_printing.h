// Sending reports to the printer.
#pragma once

#include <string_view>

#include "toolkit/text/lines.h"

namespace vardune {

// Shows its box until the printer is ready or Ctrl-P forces it; false after Esc.
bool WaitForPrinter();

// One job, and behind it a form feed if wanted. Neither waits for the printer.
enum class FormFeed { kNo, kYes };
Status PrintLines(const Lines& lines, FormFeed feed);
Status PrintTextFile(std::string_view path, FormFeed feed);

}  // namespace vardune
