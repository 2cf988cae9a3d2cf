/*
 * Turns a list of result files into a plot of weighted usable area against flow and hands it to
 * the shared flow graph. Each file becomes a table, each unique curve set a title, and each
 * pairing of a set with a file that holds it a curve. Curves refer to tables and titles by index,
 * so both must be added in the order of the list.
 */
#include "graphs/vdkzep/comparison_graph.h"

#include <algorithm>
#include <array>

#include "flowseries/graphs/flow_wua_graph.h"
#include "graphs/vdkzep/context_help.h"
#include "toolkit/lowlevel/pick_lists.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/screen.h"

namespace vardune::graphs::vdkzep {
namespace {

constexpr int kSetTitleWidth = 70;

// Solid until the colours run out, then dashed.
Pen CurveSetPen(int index) {
  // Whatever broken pattern CyclePen gives is replaced by the one dash pattern, so only solid and
  // dashed lines occur.
  constexpr LinePattern kDashed = 0xF0F0;
  const Pen pen = CyclePen(index);
  return {pen.Color, pen.Pattern == kSolidLine ? kSolidLine : kDashed};
}

// Among the files that hold one set. Grey belongs to the frame and white to the gross area.
int FileColor(int index) {
  constexpr std::array kColors = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14};
  // The colours repeat after twelve files: index 12 gets colour 1 again.
  return kColors[index % Count(kColors)];
}

void AddCurves(flowseries::FlowWuaPlot& plot, const ZepList& list, int set_index) {
  const UniqueCurveSet& set = list.UniqueCurveSets[set_index];
  const Pen pen = CurveSetPen(set_index);
  int drawn = 0;
  for (int file = 0; file < Count(list.Files); ++file) {
    const habitat::CurveSetResult* own = FindCurveSet(list, set, file);
    // A file without this set adds no curve and uses up no colour. If only files 0 and 2 hold the
    // set, their curves refer to tables 0 and 2 but take the first two file colours.
    if (own == nullptr) continue;
    const auto& [name, results] = list.Files[file];
    plot.Curves.push_back(
        {.Table = file,
         .CurveSet = set_index,
         .Wua = own->Wua,
         .Pen = pen,
         .SinglePen = {FileColor(drawn++), pen.Pattern},
         .Labels = {ZepBaseName(name), set.Label.Species + " " + set.Label.LifeStage,
                    results.Sources.JobNotes}});
  }
}

std::optional<int> PickZepCurveSet(Ui& ui, const ZepList& list, int current) {
  Lines items;
  for (const UniqueCurveSet& set : list.UniqueCurveSets) {
    const std::string item = " " + set.Label.CurveSetId +
                             " # of ZEPs:" + SpacedNumber(set.FileCount()) +
                             flowseries::CurveSetDescription(set.Label, kScreenColumns);
    // Two columns short of the screen, which leaves room for the frame on both sides.
    items.push_back(FitText(item, kScreenColumns - 2));
  }
  // At least one row even for an empty list, and at most what fits between the top and bottom of
  // the frame.
  const int rows = std::clamp(Count(items), 1, kScreenRows - 2);
  ResetTextScreen(ui);
  const ColorRoles& colors = ui.Colors;
  ClearRect({}, colors.ListRowColor);
  DrawBox(FullRows(1, rows + 2), BoxStyle::kSingle, colors.ListFrameColor);
  PrintCentered("   Select Curve Set   ", 1, colors.TitleColor);
  const PickListLayout layout{.Top = 2,
                              .Left = 2,
                              .Rows = rows,
                              .Color = colors.ListRowColor,
                              .HighlightColor = colors.BoxTextColor};
  // Works on this function's own copy of the number, so Esc leaves the caller's choice alone.
  if (PickListColumn(items, layout, current) == key::kEsc) return std::nullopt;
  return current;
}

}  // namespace

void GraphWuaComparison(Ui& ui, const ZepList& list) {
  flowseries::ShowCalculating(ui, "Discharge vs. Weighted Usable Area Graph");
  if (!RequireGraphics(ui, " Hit any key...")) return;
  flowseries::FlowWuaPlot plot{
      .Grid = kDottedGrid,
      .KeyLines = {{"< >abels   < >ype   < >rint   < >cale   < >ross area",
                    " L          T        P         S         G"},
                   {"< >ll/single CV    <    /    >next/prev CV    < >elp    < >uit",
                    " A                  PgUp PgDn                  H         Q"}},
      .HelpTopic = kComparisonGraphHelp,
      .LabelRise = 28,  // Clear of the start of the curve, which it would hide.
      .ChooseCurveSet = [&](int current) { return PickZepCurveSet(ui, list, current); }};
  // Every file gets a table, even one that no curve uses, because AddCurves stores the file's
  // place in the list as the table number.
  for (const ZepFile& file : list.Files) {
    plot.Tables.push_back({file.Results.Flows, file.Results.GrossAreas});
  }
  // Title and curves are added in the same round, so that a curve's set number is also the index
  // of its title.
  for (int set = 0; set < Count(list.UniqueCurveSets); ++set) {
    plot.CurveSetTitles.push_back(
        flowseries::CurveSetDescription(list.UniqueCurveSets[set].Label, kSetTitleWidth));
    AddCurves(plot, list, set);
  }
  flowseries::GraphFlowVersusWua(ui, plot);
}

}  // namespace vardune::graphs::vdkzep
