// How the velocity worksheets show a setting above their grid.
#pragma once

#include <string_view>

#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/ui/ui.h"

namespace vardune::hydraulics {

struct SettingPlace {
  int Row = 1;
  int LabelColumn = 1;
  int ValueColumn = 1;
};

// A setting that has no effect at present is greyed.
inline void ShowSetting(const Ui& ui, SettingPlace place, std::string_view label,
                        std::string_view value, bool in_use = true) {
  const ColorRoles& colors = ui.Colors;
  FastPrint(label, place.Row, place.LabelColumn, in_use ? colors.FieldColor : colors.ShadowColor);
  FastPrint(value, place.Row, place.ValueColumn, in_use ? colors.AccentColor4 : colors.ShadowColor);
}

}  // namespace vardune::hydraulics
