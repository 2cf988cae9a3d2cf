// The read-only viewer of reports and other text files. It takes the whole screen and leaves it to
// the caller to redraw.
#pragma once

#include <string_view>

#include "toolkit/text/lines.h"
#include "toolkit/ui/ui.h"

namespace vardune {

// Until Esc. A file that cannot be shown gives one message box.
void ViewTextFile(const Ui& ui, std::string_view path);

// The same for lines in memory, under a name.
void ViewLines(const Ui& ui, std::string_view name, Lines lines);

// On all 25 rows, without a name; Esc, Enter or Q ends.
void ViewHelpLines(Lines lines);

// Asks for a path and a mask, then offers the matching files until the list is cancelled.
void ViewTextFileDialog(const Ui& ui);

}  // namespace vardune
