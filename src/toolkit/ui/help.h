// A program's help file: plain text in which a line "!NAME" starts each topic.
#pragma once

#include <optional>
#include <string_view>

#include "toolkit/text/lines.h"
#include "toolkit/ui/ui.h"

namespace vardune {

// The lines of the first topic whose name begins with `topic`, in either case.
std::optional<Lines> FindHelpTopic(const Lines& help, std::string_view topic);

// Shows a topic of "TANBRIK.HLP" or the like in the viewer; the caller redraws the screen.
void ShowHelpTopic(const Ui& ui, std::string_view help_file, std::string_view topic);

}  // namespace vardune
