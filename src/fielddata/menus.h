// TANBRIK's menu bar.
#pragma once

#include <optional>

#include "fielddata/field_data.h"
#include "toolkit/shell/menu.h"

namespace vardune::fielddata {

MenuBar BuildMenus(FieldData& app);

// Where the menus open after a side program.
std::optional<MenuPosition> ResumePosition(const SuiteHandoff& handoff);

struct FileMenuForm {
  std::string LoadTitle;  // Of the path prompt.
  std::string ClearText;
  std::function<Units()> NewUnits;
  std::function<MenuBar()> Bar;  // On whose panel the titles of a new study are typed.
};

struct SetupMenuForm {
  std::string PathText;
  MenuAction ChangePath;
  std::string SaveText;
};

// The menus, the entries and the bar's keys that DOP2VDK has too.
Menu FileMenu(FieldData& app, const FileMenuForm& form);
Menu SetupMenu(FieldData& app, const SetupMenuForm& form);
std::vector<MenuEntry> EditEntries(FieldData& app, std::function<void(FieldData&)> order_editor);
BarKeys FieldDataBarKeys();

}  // namespace vardune::fielddata
