// VDKHBG draws the habitat of a PELDOR job, with PELDOR's own calculations. It writes no file.
#include "graphs/menu/graph_menu.h"
#include "graphs/vdkhbg/graph_help.h"
#include "graphs/vdkhbg/graphs.h"
#include "graphs/vdkhbg/job_loading.h"
#include "toolkit/data/handoff_file.h"
#include "toolkit/shell/side_program.h"
#include "toolkit/ui/screen.h"

namespace vardune::graphs::vdkhbg {
namespace {

using habitat::HabitatTask;

constexpr char kParent[] = "PELDOR";

SideProgram Vdkhbg() {
  return {.Texts = {.Owner = Program::kVdkhbg,
                    .Name = "VDKHBG",
                    .Errors = {.StringSpace = "OUT OF DGROUP MEMORY "},
                    .Handoffs = {kSuiteHandoff, kHabitatHandoff}},
          .Parent = "PELDOR.EXE",
          .NoHandoff =
              "   VDKHBG is a graphics program used by PELDOR. You MUST start VDKHBG from the "
              "PELDOR program. Hit any key to return to DOS...",
          .LoadError = TryAgainNotice(kParent),
          .BannerIndent = 19};
}

// Returns only when the handoff has been read. After a failed read it shows the notice and quits,
// and no return statement follows, so QuitToDos must not come back.
habitat::HabitatHandoff ReadHandoffOrQuit(const Ui& ui, const SideProgram& program) {
  RequireHandoff(ui, program, kHabitatHandoff);
  const Result<habitat::HabitatHandoff> handoff = habitat::ReadHabitatHandoff();
  if (handoff) return *handoff;
  ShowNotice(ui, program.LoadError);
  QuitToDos(ui, program);
}

// `current` follows the user's choice, so that a run-time error comes back to the same graph.
void GraphMenuLoop(Ui& ui, Project& project, HabitatTask& current) {
  // Makes a menu action that records its task before it draws, so `current` is already right if
  // the drawing fails. `task` and `show` are captured by copy because the action outlives this
  // call. The rest is captured by reference and belongs to the caller.
  const auto graph = [&](HabitatTask task, auto show) {
    return [&, task, show] {
      current = task;
      show(ui, project);
    };
  };
  const GraphMenu menu{
      kParent,
      project.Data.DataFileName,
      {{" <1>  Graph Flow vs. WUA", graph(HabitatTask::kFlowGraph, FlowWuaGraph)},
       {" <2>  Graph Cross-sections", graph(HabitatTask::kCrossSectionGraph, CrossSectionWuaPlot)},
       {" <3>  Graph Plan-view WUAs ", graph(HabitatTask::kPlanViewGraph, PlanViewGraph)}}};
  // kNone and kComparison have no line in this menu, so for them it starts at the flow graph. Any
  // other task is passed on by its enumerator's number.
  const bool names_graph = current != HabitatTask::kNone && current != HabitatTask::kComparison;
  RunGraphMenu(ui, menu, static_cast<int>(names_graph ? current : HabitatTask::kFlowGraph));
}

[[noreturn]] void Run() {
  const SideProgram program = Vdkhbg();
  Ui ui{.ShowGraphHelp = ShowGraphHelp};
  // Start-up fills `project` and `current`, and the menu loop uses them. Both lambdas hold them by
  // reference, so they are declared out here, where they outlast either call.
  Project project;
  HabitatTask current = HabitatTask::kNone;
  const auto start_up = [&](const SuiteConfig&) {
    ShowGraphProgramTitle(ui, kParent);
    // The handoff gives both the job to load and the graph to start with, so it is read before
    // either is set.
    const habitat::HabitatHandoff handoff = ReadHandoffOrQuit(ui, program);
    project = LoadJobForGraphs(ui, handoff);
    current = handoff.Task;
  };
  RunProgram(ui, program.Texts, start_up, [&] {
    GraphMenuLoop(ui, project, current);
    ResetTextScreen(ui);
    ReturnToParent(ui, program);
  });
}

}  // namespace
}  // namespace vardune::graphs::vdkhbg

int main() { vardune::graphs::vdkhbg::Run(); }
