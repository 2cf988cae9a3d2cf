// The title rows and the pull-down menus.
#pragma once

#include "toolkit/shell/menu.h"
#include "toolkit/ui/ui.h"

namespace vardune {

int TitleColumn(const MenuBar& bar, int menu);

// Rows 1 to 3.
void DrawTitleBar(const Ui& ui, const MenuBar& bar);

// Opens a menu at `position`, or as near to it as exists, and follows the user until an entry is
// chosen (the result) or Esc is pressed (null). Leaves `position` where the user was last.
const MenuEntry* RunPullDownMenu(const Ui& ui, const MenuBar& bar, MenuPosition& position);

}  // namespace vardune
