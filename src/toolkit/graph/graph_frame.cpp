/*
 * Runs a graph as a loop: draw the page, take one key, act on it, until a reaction says to leave
 * or Draw returns false. Help and printing use the screen for themselves and therefore end in a
 * redraw; an ignored key leaves the picture untouched.
 */
#include "toolkit/graph/graph_frame.h"

#include <algorithm>
#include <utility>

#include "toolkit/lowlevel/input.h"

namespace vardune {
namespace {

bool IsAmong(KeyCode code, const std::vector<KeyCode>& keys) {
  return std::ranges::find(keys, code) != keys.end();
}

bool ShowPage(const Ui& ui, const Graph& graph) {
  const GraphPage page = BeginGraphPage(ui);
  if (!graph.Draw(page)) return false;
  std::vector<KeyLine> lines = graph.KeyLines();
  std::erase_if(lines, [](const KeyLine& line) { return line.Text.empty(); });
  DrawKeyLines(page, lines, graph.KeyColors);
  if (const std::optional<GraphWarning> warning = graph.Warning()) {
    // The saved pixels take the warning box off again after its key, without calling Draw a second
    // time.
    const std::vector<std::uint8_t> picture = TheDisplay().Pixels;
    GraphMessage(warning->Text, warning->Box, warning->Sound);
    TheDisplay().Pixels = picture;
  }
  return true;
}

// Where the page went; empty when nothing was printed.
std::string PrintPage(const Ui& ui, const Graph& graph) {
  const std::optional<GraphPrinter> printer = ChooseGraphPrinter(ui);
  // The picture is drawn afresh as a printer page, without key lines, and the redraw that follows
  // brings the screen version back.
  if (printer && graph.Draw(BeginGraphPage(ui, true))) {
    return PrintGraphScreen(*printer, graph.PrintShading);
  }
  return "";
}

Reaction React(const Ui& ui, const Graph& graph, KeyCode code, std::string& printed_to) {
  // Leaving is tested first, so a key that stands in several lists leaves.
  if (IsAmong(code, graph.LeaveKeys)) return Reaction::kLeave;
  if (IsAmong(code, graph.HelpKeys)) {
    ui.ShowGraphHelp(graph.HelpTopic);
  } else if (IsAmong(code, graph.PrintKeys)) {
    printed_to = PrintPage(ui, graph);
  } else {
    return graph.OnKey(code);
  }
  return Reaction::kRedraw;
}

}  // namespace

void RunGraph(const Ui& ui, const Graph& graph) {
  Reaction reaction = Reaction::kRedraw;
  std::string printed_to;  // stands over the graph that was printed until the next key
  while (reaction != Reaction::kLeave) {
    if (reaction == Reaction::kRedraw && !ShowPage(ui, graph)) return;
    // Must follow ShowPage, which would draw over the note; the exchange empties it so that it
    // appears once.
    ShowWherePrinted(std::exchange(printed_to, ""));
    const std::optional<KeyCode> interruption = graph.TakeInterruption();
    reaction =
        React(ui, graph, key::Upper(interruption ? *interruption : ReadKeyCode()), printed_to);
  }
}

}  // namespace vardune
