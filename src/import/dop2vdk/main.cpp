// DOP2VDK: turns the transects of an acoustic-Doppler profiler into cross-sections.
#include "fielddata/context_help.h"
#include "import/dop2vdk/graph_help.h"
#include "import/dop2vdk/menus.h"
#include "toolkit/shell/menu_bar.h"
#include "toolkit/shell/shell.h"

namespace vardune::import {
namespace {

// The start-up step and the menu entries hold references to app and source, so both objects live
// here for the whole run.
[[noreturn]] void Run() {
  fielddata::FieldData app;
  AdcpSource source;
  app.Ui.LoadedStudy = &app.Data;
  app.Ui.ShowFieldHelp = fielddata::ShowFieldHelp;
  app.Ui.ShowGraphHelp = ShowGraphHelp;
  const auto start_up = [&](const SuiteConfig& config) {
    // The configured units go into the study's header first, so that they already stand there when
    // TakeOverSurvey begins its work.
    app.Data.Study.Header.UnitsFlag = config.UnitsFlag;
    TakeOverSurvey(app, {{" Cannot find ", "  Hit key... "}, " DATA FILE ERROR! Hit key..."});
  };
  RunProgram(app.Ui, fielddata::FieldDataTexts(Program::kDop2vdk, "DOP2VDK"), start_up,
             [&] { MenuLoop(app.Ui, BuildMenus(app, source)); });
}

}  // namespace
}  // namespace vardune::import

int main() { vardune::import::Run(); }
