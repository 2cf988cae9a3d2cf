// The frame of every graph: it draws the page and its key lines, waits for a key, and takes care
// of help, printing and leaving. A graph supplies a picture and what its own keys do:
//
//   Plot plot;
//   std::optional<Extent> zoom;
//   RunGraph(ui, {
//       .Draw = [&](const GraphPage& page) {
//         const Extent shown = zoom.value_or(data_extent);
//         DrawTitle(study.Header.Title1, 0, {font::kTall});
//         plot = DrawPlotFrame(CurveArea(page), EvenAxis("FLOW", shown.X, 20, 4, "######.#"),
//                              EvenAxis("WSL", shown.Y, 20, 11, MaskForSize(shown.Y.High)));
//         PlotCurve(plot, curve, {1});
//         LabelCurve(plot, "CAL", curve, 1);
//         return true;
//       },
//       .KeyLines = [&] { return std::vector{KeyLine{"< >rint", " P"} + ZoomKey(ui)}; },
//       .OnKey = [&](KeyCode code) {
//         if (code != 'Z' || !ui.MousePresent) return Reaction::kIgnore;
//         zoom = DragZoomBox(plot);
//         return Reaction::kRedraw;
//       },
//       .HelpTopic = 1});
//   ResetTextScreen(ui);
//
// This header brings in all the parts; each can be used alone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/graph/axes.h"
#include "toolkit/graph/graph_boxes.h"
#include "toolkit/graph/graph_printing.h"
#include "toolkit/graph/page.h"
#include "toolkit/graph/section_drawing.h"
#include "toolkit/graph/section_group.h"
#include "toolkit/graph/stepping.h"
#include "toolkit/graph/zoom.h"

namespace vardune {

enum class Reaction { kIgnore, kRedraw, kLeave };

// For OnKey: `case 'W': return Toggle(view.Water);`
inline Reaction Toggle(bool& flag) {
  flag = !flag;
  return Reaction::kRedraw;
}

// Steps an enum whose values count from 0; after `last` comes the first.
template <typename Mode>
Reaction Cycle(Mode& mode, Mode last) {
  mode = mode == last ? Mode{} : static_cast<Mode>(static_cast<int>(mode) + 1);
  return Reaction::kRedraw;
}

inline Reaction RedrawIf(bool changed) { return changed ? Reaction::kRedraw : Reaction::kIgnore; }

struct GraphWarning {
  std::string Text;
  GraphBox Box;
  Tone Sound;
};

struct Graph {
  // Draws the whole picture on a fresh page, for the screen or the printer; a graph's own palette
  // changes come first. False ends the graph, as after a message that there is nothing to draw.
  std::function<bool(const GraphPage& page)> Draw;

  // From the top; empty lines are dropped. They are never printed.
  std::function<std::vector<KeyLine>()> KeyLines;

  // Every key but P, help and leaving; letters come in upper case. It may go to the text screen
  // (ResetTextScreen) for a worksheet or a list: kRedraw comes back to graphics.
  std::function<Reaction(KeyCode code)> OnKey = [](KeyCode) { return Reaction::kIgnore; };

  int HelpTopic = 0;  // For Ui::ShowGraphHelp, which waits for its key itself.

  // An empty list switches the command off; a key that is not listed goes to OnKey.
  std::vector<KeyCode> HelpKeys = {'H', key::kF1};
  std::vector<KeyCode> PrintKeys = {'P'};
  std::vector<KeyCode> LeaveKeys = {key::kEsc, 'Q'};

  Shading PrintShading = Shading::kSolid;
  vardune::KeyColors KeyColors;

  // A warning to put over the finished picture until a key is pressed. Asked after each drawing.
  std::function<std::optional<GraphWarning>()> Warning = [] { return std::nullopt; };

  // A key that interrupted Draw. It is taken in place of the next one, so that it is not lost.
  std::function<std::optional<KeyCode>()> TakeInterruption = [] { return std::nullopt; };
};

// Returns with the screen still in graphics mode.
void RunGraph(const Ui& ui, const Graph& graph);

}  // namespace vardune
