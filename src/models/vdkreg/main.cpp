// VDKREG: the log-log stage-discharge relation of every cross-section.

#include "hydraulics/editors/stage_editor.h"
#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/stage_discharge.h"
#include "models/common/model_app.h"
#include "models/vdkreg/help.h"
#include "models/vdkreg/regression_file.h"
#include "models/vdkreg/regression_graph.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/text/run_time_error.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/screen.h"

namespace vardune::models::vdkreg {
namespace {

SideProgram Vdkreg() {
  SideProgram program =
      ModelProgram(Program::kVdkreg,
                   "   VDKREG is a regression program used by MORLEX. You MUST start VDKREG from "
                   "the MORLEX program. Hit any key to return to DOS...",
                   "  Hit key to return to DOS...");
  program.Texts.Name = "VDKREG";
  program.Texts.Errors.StringSpace = "OUT OF DGROUP MEMORY ";
  program.ParentMissingAdvice = "   " + std::string(kAllFilesPresent);
  program.BannerIndent = 16;
  return program;
}

// The sections on the log-log method take up their new ratings' levels.
hydraulics::StudyRegression FitAll(ModelApp& app) {
  CommonDataSet& data = app.Data;
  hydraulics::StudyRegression regression = hydraulics::RegressAllStageDischarge(data.Study);
  data.ChangedFlag |= regression.Changed;
  data.ChangedFlag |= hydraulics::SettleLevels(data.Study, app.Levels, hydraulics::kLogLogMethods);
  return regression;
}

void ReportWithoutGraph(ModelApp& app) {
  ConsoleLine(" You must have an EGA or VGA graphics card/monitor to view graphs.");
  ConsoleLine(" Hit any key ...");
  ReadKeyCode();
  hydraulics::TellRatings(app.Ui, FitAll(app));
  WriteRegressionFile(app);
}

// A failed save leads back to the graph, from which the user can try again. Where there is no graph
// to go back to, it leads to the error screen, which offers the same.
void Work(ModelApp& app) {
  while (true) {
    GraphEnd graph;
    if (app.Ui.HasGraphics()) {
      graph = RegressionGraph(app);
    } else {
      ReportWithoutGraph(app);
    }
    ResetTextScreen(app.Ui);
    const hydraulics::StudyRegression regression = FitAll(app);
    // The cross-sections that Esc passed over were fitted just now, without a word.
    if (graph.FittingCut) hydraulics::TellRatings(app.Ui, regression);
    if (SaveIfChanged(app.Ui, app.Data)) return;
    if (!graph.Shown) throw RunTimeError{ErrorCode::kDeviceError};
  }
}

[[noreturn]] void Run() {
  const SideProgram program = Vdkreg();
  ModelApp app;
  app.Ui.LoadedStudy = &app.Data;
  app.Ui.ShowFieldHelp = [&](int topic) { return ShowFieldHelp(app.Ui, topic); };
  app.Ui.ShowGraphHelp = ShowGraphHelp;
  RunSideProgram(app.Ui, app.Data, program, [&](const SuiteHandoff&) {
    LoadLevels(app, program);
    Work(app);
  });
}

}  // namespace
}  // namespace vardune::models::vdkreg

int main() { vardune::models::vdkreg::Run(); }
