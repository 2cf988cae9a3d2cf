// VDKMSQ: water-surface levels by channel conveyance.

#include "models/common/model_app.h"
#include "models/vdkmsq/conveyance_worksheet.h"
#include "models/vdkmsq/help.h"

int main() {
  using namespace vardune;
  const SideProgram program = models::ModelProgram(
      Program::kVdkmsq,
      "   MSQVDK is the Channel Conveyance processing module used by MORLEX. You MUST start MSQVDK "
      "from the MORLEX program. Hit any key to return to DOS...",
      "  Hit any key to return to DOS...");
  models::ModelApp app;
  app.Ui.LoadedStudy = &app.Data;
  // The handler holds app by reference, which works because app lives until main ends.
  app.Ui.ShowFieldHelp = [&](int topic) { return models::vdkmsq::ShowFieldHelp(app.Ui, topic); };
  app.Ui.ShowGraphHelp = models::vdkmsq::ShowGraphHelp;
  // The levels are loaded before the worksheet opens, since a run started from there works on
  // app.Levels; the handoff itself is not used.
  RunSideProgram(app.Ui, app.Data, program, [&](const SuiteHandoff&) {
    LoadLevels(app, program);
    models::vdkmsq::EditConveyanceWorksheet(app);
  });
}
