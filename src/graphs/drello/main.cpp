// DRELLO: lay the flow and habitat durations of several time-series studies over one another.
#include "graphs/drello/context_help.h"
#include "graphs/drello/menus.h"
#include "toolkit/shell/menu_bar.h"
#include "toolkit/shell/shell.h"

int main() {
  using namespace vardune;
  Ui ui;
  graphs::Overlay overlay;
  const auto start_up = [&](const SuiteConfig&) { graphs::drello::InstallHelp(ui); };
  RunProgram(ui, {Program::kDrello, "DRELLO.EXE"}, start_up,
             [&] { MenuLoop(ui, graphs::drello::BuildMenus(ui, overlay)); });
}
