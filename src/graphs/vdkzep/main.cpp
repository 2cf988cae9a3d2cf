// VDKZEP: compare the weighted usable areas of several habitat runs.
#include "graphs/vdkzep/context_help.h"
#include "graphs/vdkzep/menus.h"
#include "toolkit/shell/menu_bar.h"
#include "toolkit/shell/shell.h"

int main() {
  using namespace vardune;
  using namespace vardune::graphs::vdkzep;
  // Stands outside the callbacks because the menu actions refer to it for as long as the program
  // runs.
  Comparison app;
  app.Ui.ShowFieldHelp = ShowFieldHelp;
  app.Ui.ShowGraphHelp = ShowGraphHelp;
  // Gives the first ZEP path prompt the suite's data path to start from.
  const auto start_up = [&](const SuiteConfig& config) { app.ZepPath = config.DataPath; };
  RunProgram(app.Ui, {Program::kVdkzep, "VDKZEP.EXE"}, start_up,
             [&] { MenuLoop(app.Ui, BuildMenus(app)); });
}
