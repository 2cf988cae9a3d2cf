// MORLEX: calibrate the water levels and the velocities of a surveyed reach.
#include "hydraulics/context_help.h"
#include "hydraulics/menus.h"
#include "hydraulics/model_programs.h"
#include "toolkit/shell/menu_bar.h"
#include "toolkit/shell/shell.h"

namespace vardune::hydraulics {
namespace {

// The callbacks below hold references to these locals, which stay alive because this function does
// not return.
[[noreturn]] void Run() {
  Morlex app;
  app.Ui.LoadedStudy = &app.Data;
  app.Ui.ShowFieldHelp = ShowFieldHelp;
  app.Ui.ShowGraphHelp = ShowGraphHelp;
  ProgramTexts texts{.Owner = Program::kMorlex, .Name = "MORLEX"};
  texts.Errors.Prompt = "Hit key to return to VARDUNE, or <ESC> to exit to DOS. ";

  std::optional<MenuPosition> resume;
  const auto start_up = [&](const SuiteConfig& config) {
    // Set before TakeOverStudy, so that the configured units cannot overwrite what a loaded study
    // brings in its header.
    app.Data.Study.Header.UnitsFlag = config.UnitsFlag;
    resume = TakeOverStudy(app);
  };
  // The menu loop depends on start_up having run, since that is where resume gets its value.
  RunProgram(app.Ui, texts, start_up, [&] { MenuLoop(app.Ui, BuildMenus(app), resume); });
}

}  // namespace
}  // namespace vardune::hydraulics

int main() { vardune::hydraulics::Run(); }
