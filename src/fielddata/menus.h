// TANBRIK's menu bar.
#pragma once

#include <optional>

#include "fielddata/field_data.h"
#include "toolkit/shell/menu.h"

namespace vardune::fielddata {

MenuBar BuildMenus(FieldData& app);

// Where the menus open after a side program.
std::optional<MenuPosition> ResumePosition(const SuiteHandoff& handoff);

// The entries and the bar's keys that DOP2VDK has too.
MenuAction NeedsFile(FieldData& app, std::function<void(FieldData&)> screen);
std::vector<MenuEntry> EditEntries(FieldData& app, std::function<void(FieldData&)> order_editor);
BarKeys FieldDataBarKeys();

}  // namespace vardune::fielddata
