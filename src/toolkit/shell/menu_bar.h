// The loop of a program with a menu bar.
#pragma once

#include <optional>

#include "toolkit/shell/menu.h"
#include "toolkit/ui/ui.h"

namespace vardune {

// Redraws the whole text screen: the title bar and the program's panel.
void ShowStatusPanel(Ui& ui, const MenuBar& bar);

// Waits at the bar, runs what the user chooses, then resets the text screen (so an action may end
// on a graph, or change the scheme) and redraws the panel. If `resume` is set, that menu opens at
// once and `resume` is cleared, so that it does not open again after a run-time error.
[[noreturn]] void MenuLoop(Ui& ui, const MenuBar& bar, std::optional<MenuPosition>& resume);
[[noreturn]] void MenuLoop(Ui& ui, const MenuBar& bar);

}  // namespace vardune
