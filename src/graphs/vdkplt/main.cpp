// VDKPLT draws MORLEX's water-surface levels and velocities. It writes no file.
#include "graphs/menu/graph_menu.h"
#include "graphs/vdkplt/graph_help.h"
#include "graphs/vdkplt/plots.h"
#include "toolkit/shell/side_program.h"
#include "toolkit/text/texts.h"

namespace vardune::graphs::vdkplt {
namespace {

// Counted from 1 in the list of entries in PlotMenuLoop, so it has to follow when an entry is put
// in before it.
constexpr int kCrossSectionGraph = 4;

SideProgram Vdkplt() {
  return {
      .Texts = {.Owner = Program::kVdkplt,
                .Name = "VDKPLT",
                .Errors = {.StringSpace = "OUT OF DGROUP MEMORY ",
                           .TellProgrammer = false,
                           .Prompt = "Hit key to return to VARDUNE, or <ESC> to exit to DOS. "}},
      .Parent = "MORLEX.EXE",
      .NoHandoff =
          "   VDKPLT is a graphics program used by MORLEX. You MUST start VDKPLT from the "
          "MORLEX program. Hit key to return to DOS...",
      .CannotFind = {.Behind = "  Hit key to return to DOS..."},
      .LoadError = TryAgainNotice("MORLEX"),
      .ParentMissingAdvice = std::string(kAllFilesPresent),
      .BannerIndent = 19};
}

void PlotMenuLoop(Ui& ui, const CommonDataSet& data, const SuiteHandoff& handoff) {
  // The WSL file is read when an entry is run, not when the menu is built, so each graph starts
  // from the file as it is then. `plot` is captured by copy because it is a parameter of this
  // outer lambda and is gone once the entry exists.
  const auto graph = [&](auto plot) {
    return [&ui, &data, plot] { plot(ui, data.Study, hydraulics::ReadWslFile(data)); };
  };
  const GraphMenu menu{
      "MORLEX",
      data.DataFileName,
      {{" <1>  Graph Rating Curves WSLs vs. Flows", graph(PlotRatingCurves)},
       {" <2>  Graph Long Profile WSLs", graph(PlotLongProfile)},
       {" <3>  Graph Single Calibration Flow WSL", graph(PlotCalibrationFlowProfile)},
       {" <4>  Graph Cross-sections (WSLs and VELs) ", graph(PlotCrossSection)},
       {" <5>  Graph VAF vs. Flow ", graph(PlotVaf)}}};
  const int plot_menu_item = handoff.PositionAt(1);
  // A position outside the five entries, say 0 or 6, falls back to the cross-section graph; 2 is
  // passed on as it is.
  const bool known = plot_menu_item >= 1 && plot_menu_item <= Count(menu.Entries);
  RunGraphMenu(ui, menu, known ? plot_menu_item : kCrossSectionGraph);
}

}  // namespace
}  // namespace vardune::graphs::vdkplt

int main() {
  using namespace vardune;
  using namespace vardune::graphs::vdkplt;
  Ui ui{.ShowGraphHelp = ShowGraphHelp};
  CommonDataSet data;
  // `ui` and `data` are captured by reference, so the menu sees what has been put into them by the
  // time it starts.
  RunSideProgram(ui, data, Vdkplt(),
                 [&](const SuiteHandoff& handoff) { PlotMenuLoop(ui, data, handoff); });
}
