#include "toolkit/shell/configuration.h"

#include "toolkit/text/paths.h"
#include "toolkit/text/run_time_error.h"
#include "toolkit/ui/prompts.h"

namespace vardune {

SuiteConfig ReadConfig(const Ui& ui) {
  SuiteConfig config = LoadConfig().ValueOr({});
  if (!config.DataPath.empty() && config.DataPath != ".") {
    config.DataPath = WithTrailingBackslash(config.DataPath);
    return config;
  }
  const bool has_own_units = ui.Owner != Program::kQuental && ui.Owner != Program::kDrello;
  config.DataPath = CurrentDirPath();
  config.Scheme = ui.HasColorGraphics() ? ColorScheme::kColor : ColorScheme::kPlain;
  if (has_own_units) config.UnitsFlag = Units::kUs;
  // A working directory that cannot be written must not keep a program from starting.
  static_cast<void>(SaveConfig(config));
  return config;
}

void WriteConfig(const Ui& ui, std::optional<Units> units) {
  const Units stored = LoadConfig().ValueOr({}).UnitsFlag;
  OrRaise(SaveConfig({ui.DataPath, units.value_or(stored), ui.Scheme}));
}

}  // namespace vardune
