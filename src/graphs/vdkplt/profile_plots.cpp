/*
 * Sets up the two long-profile graphs, all calibration flows together or one at a time, and leaves
 * the drawing and the keys to RunProfileGraph. Both go the same way: OpenProfile refuses when
 * there is nothing to show, GraphOf makes one series for each WSL set and one for SZF, and the
 * plot function then adds its own settings. The series read the study and the WSL table through
 * references, so both have to live until RunProfileGraph returns.
 */
#include <algorithm>

#include "graphs/profile/profile_graph.h"
#include "graphs/vdkplt/graph_help.h"
#include "graphs/vdkplt/plots.h"
#include "graphs/vdkplt/wsl_sets.h"
#include "toolkit/ui/notice.h"

namespace vardune::graphs::vdkplt {
namespace {

using hydraulics::LevelIndex;

constexpr Pen kSzfPen{14, 0xF0F0};

bool OpenProfile(const Ui& ui, const Study& study, const hydraulics::WslReading& wsls) {
  ShowGraphHeading(ui, "Long Profile Plot");
  if (wsls.Result != hydraulics::WslFileResult::kRead || study.Header.CalibrationFlowCount == 0) {
    ShowNotice(ui, {" You can't view WSLs until you have Calibration Flows. ", 12});
    return false;
  }
  return RequireGraphics(ui);
}

// `pattern` is a pointer to member: it picks which of a set's line patterns the pens use, so that
// one function serves both graphs.
ProfileGraph GraphOf(const Study& study, const hydraulics::WslTable& table,
                     LinePattern WslSet::*pattern) {
  ProfileGraph graph{.SeriesKeys = KeyLine{"<0>SZF ", " 0"} + SetKeys(), .Chosen = ChosenView::kOn};
  for (const WslSet& set : kWslSets) {
    const auto level = [&study, &table, method = set.Method](LevelIndex at) {
      return hydraulics::PlottedLevel(study, table, at, method);
    };
    // The key is the set's number as a digit, so set 3 answers to '3'; '0' is left for SZF below.
    graph.Series.push_back({.Key = '0' + set.Number(),
                            .Label = std::string(set.Label),
                            .Pen = {set.Color(), set.*pattern},
                            .Level = level,
                            .Method = set.Method});
  }
  // The same height at each flow: only the section is looked up.
  graph.Series.push_back(
      {'0', "SZF", kSzfPen, [&study](LevelIndex at) { return study.Sections[at.Section].Szf; }});
  return graph;
}

}  // namespace

void PlotLongProfile(const Ui& ui, const Study& study, const hydraulics::WslReading& wsls) {
  if (!OpenProfile(ui, study, wsls)) return;
  ProfileGraph graph = GraphOf(study, wsls.Table, &WslSet::LongProfilePattern);
  graph.WholeNumberTicks = true;
  graph.HelpTopic = kLongProfileHelp;
  // A section without a method has no level to show in the Chosen view. The user may stop here;
  // otherwise the graph starts with that view off.
  if (std::ranges::count(study.Sections, WslMethod::kNone, &CrossSectionRecord::WslMethod) > 0) {
    const Notice warning{
        "   WARNING: One or more cross-sections does not have a WSL Method to use. \xFE"
        "   Continue with Long Profile graph, anyway, <Y>es or <N>o?",
        8, 60};
    if (AskNotice(ui, warning) != Answer::kYes) return;
    graph.Chosen = ChosenView::kOff;
  }
  RunProfileGraph(ui, study, std::move(graph));
}

void PlotCalibrationFlowProfile(const Ui& ui, const Study& study,
                                const hydraulics::WslReading& wsls) {
  if (!OpenProfile(ui, study, wsls)) return;
  ProfileGraph graph = GraphOf(study, wsls.Table, &WslSet::FlowProfilePattern);
  graph.OneFlowAtATime = true;
  graph.HelpTopic = kFlowProfileHelp;
  RunProfileGraph(ui, study, std::move(graph));
}

}  // namespace vardune::graphs::vdkplt
