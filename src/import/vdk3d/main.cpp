// VDK3D: shows TANBRIK's reach in three dimensions. It writes no file.
#include "fielddata/lib/resume_code.h"
#include "import/vdk3d/reach_view.h"
#include "import/vdk3d/view_help.h"
#include "toolkit/shell/side_program.h"

namespace vardune::import {
namespace {

SideProgram Vdk3d() {
  return {
      .Texts = {.Owner = Program::kVdk3d},
      .Parent = "TANBRIK.EXE",
      .NoHandoff =
          "   VDK3D is a program used by TANBRIK. You MUST start VDK3D from the TANBRIK "
          "program. Hit any key to return to DOS...",
      .CannotFind = {" Cannot find ", "  Hit any key... "},
      .LoadError = {"   There was an error loading VDK3D action file. Hit key to Exit... ", 9, 60}};
}

[[noreturn]] void Run() {
  using fielddata::ResumeCode;
  Ui ui;
  CommonDataSet data;
  // Set before the side program runs, so that the help is in place when the view opens.
  ui.ShowGraphHelp = Show3dHelp;
  RunSideProgram(ui, data, Vdk3d(), [&](const SuiteHandoff& handoff) {
    // The first position in the handoff picks the view: the code for the velocity histogram opens
    // the stepped one, and any other value the rotatable one. The study is read inside the
    // callback, not before, since RunSideProgram is handed the data set first.
    const bool stepped = ResumeCode{handoff.PositionAt(0)} == ResumeCode::kVelocityHistogram;
    ShowReachView(ui, data.Study, stepped ? ViewKind::kStepped : ViewKind::kRotatable);
  });
}

}  // namespace
}  // namespace vardune::import

int main() { vardune::import::Run(); }
