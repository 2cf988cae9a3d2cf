// Reading set-up files, with the progress line and the warnings.
#pragma once

#include <string>

#include "graphs/lib/overlay.h"
#include "toolkit/ui/ui.h"

namespace vardune::graphs::drello {

// A file that cannot be read whole is named and left out. One that is not processed stays, with a
// warning.
Overlay LoadOverlaySet(const Ui& ui, const Lines& paths);

// The settings of one file, until a key is hit. It puts the screen back.
void ShowOverlayFileInfo(const Ui& ui, const std::string& path);

}  // namespace vardune::graphs::drello
