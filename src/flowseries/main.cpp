// QUENTAL: how often a river has how much flow and habitat, with and without a diversion.
#include "flowseries/field_help.h"
#include "flowseries/lib/overlay_handoff.h"
#include "flowseries/menus.h"
#include "flowseries/setup_commands.h"
#include "platform/disk/files.h"
#include "toolkit/shell/leaving.h"
#include "toolkit/shell/menu_bar.h"
#include "toolkit/shell/shell.h"
#include "toolkit/ui/data_path.h"

namespace vardune::flowseries {
namespace {

ProgramTexts QuentalTexts() {
  return {.Owner = Program::kQuental,
          .Name = "QUENTAL",
          .Errors = {.Arithmetic = "OVERFLOW, DIVISION BY ZERO or ILLEGAL FUNCTION. ",
                     .TrapFailure = "",
                     .BadRecord = "",
                     .Unknown = "",
                     .TellProgrammer = false}};
}

// On the way back from DRELLO the set-up comes from the disk.
void ResumeAfterOverlay(TimeSeries& app) {
  const Result<OverlayHandoff> handoff = ReadOverlayHandoff();
  // Removed as soon as it is read, and also when it could not be read, so that a later start does
  // not resume from it again.
  RemoveHandoffs({kOverlayHandoff});
  if (!handoff || !FileExists(handoff->SetupFileName)) return;
  // The data path is taken over only when the set-up has loaded; otherwise the present one stays.
  if (LoadSetupFile(app, handoff->SetupFileName) && !handoff->DataPath.empty()) {
    AdoptDataPath(app.Ui, handoff->DataPath);
  }
}

[[noreturn]] void Run() {
  // The callbacks below hold `app` by reference, so it must live as long as they may be called; as
  // Run never returns, it does.
  TimeSeries app;
  app.Ui.ShowFieldHelp = [&](int topic) { return ShowFieldHelp(app.Ui, topic); };
  app.Ui.ShowGraphHelp = ShowGraphHelp;
  app.Ui.LoadedFiles = [&] {
    return app.SetupFileName.empty() ? std::vector<std::string>{}
                                     : std::vector<std::string>{app.SetupFileName};
  };
  RunProgram(
      app.Ui, QuentalTexts(), [&](const SuiteConfig&) { ResumeAfterOverlay(app); },
      [&] { MenuLoop(app.Ui, BuildMenus(app)); });
}

}  // namespace
}  // namespace vardune::flowseries

// Run does not return, so no exit code is given here.
int main() { vardune::flowseries::Run(); }
