// TANBRIK: enter, check, report and plot a field survey.
#include "fielddata/context_help.h"
#include "fielddata/menus.h"
#include "toolkit/shell/menu_bar.h"
#include "toolkit/shell/shell.h"

namespace vardune::fielddata {
namespace {

// Returns where the menus open when a side program hands back.
std::optional<MenuPosition> StartUp(FieldData& app, const SuiteConfig& config) {
  app.Data.Study.Header.UnitsFlag = config.UnitsFlag;
  const std::optional<SuiteHandoff> handoff =
      TakeOverSurvey(app, {.CannotFind = {" Cannot find "}, .Error = " DATA FILE ERROR! "});
  return handoff ? ResumePosition(*handoff) : std::nullopt;
}

[[noreturn]] void Run() {
  FieldData app;
  app.Ui.LoadedStudy = &app.Data;
  app.Ui.ShowFieldHelp = ShowFieldHelp;
  app.Ui.ShowGraphHelp = ShowGraphHelp;
  std::optional<MenuPosition> resume;
  const auto start_up = [&](const SuiteConfig& config) { resume = StartUp(app, config); };
  RunProgram(app.Ui, FieldDataTexts(Program::kTanbrik, "TANBRIK"), start_up,
             [&] { MenuLoop(app.Ui, BuildMenus(app), resume); });
}

}  // namespace
}  // namespace vardune::fielddata

int main() { vardune::fielddata::Run(); }
