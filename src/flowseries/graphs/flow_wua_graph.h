// Weighted usable area, or its share of the gross area, against discharge: for the curve sets of
// one table, of one job, or of several result files.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flowseries/graphs/graph_parts.h"

namespace vardune::flowseries {

// The flows of one run and the gross area at each. They may be stored in any order.
struct FlowTable {
  std::vector<float> Flows;
  std::vector<float> GrossAreas;
};

struct WuaCurve {
  int Table = 0;     // Index into Tables.
  int CurveSet = 0;  // Index into CurveSetTitles. Curves of one set are shown together.
  std::vector<float> Wua;
  vardune::Pen Pen;
  vardune::Pen SinglePen;           // While its set is singled out.
  std::vector<std::string> Labels;  // L steps through these and then through none.
};

struct FlowWuaPlot {
  std::vector<FlowTable> Tables;
  std::vector<std::string> CurveSetTitles;  // Over the plot while that set is singled out.
  std::vector<WuaCurve> Curves;

  std::string Title;  // With one, the set's title moves from the top line to the third.
  std::string DistanceUnits = "distance units";
  std::vector<Scale> Scales = FourScales();
  std::optional<Pen> Grid;  // In place of the usual grids of both axes.
  std::vector<KeyLine> KeyLines;
  int HelpTopic = 0;
  int LabelRise = 3;  // From a curve's first point up to the top of its label; 3 centres it.

  // The C key, on the text screen: given the current set, returns the chosen one. May be empty.
  std::function<std::optional<int>(int curve_set)> ChooseCurveSet;

  bool PagesToGrossArea = false;     // While it is on, the gross area is a page of its own.
  bool FirstPageKeyStays = false;    // From all sets, PgUp and PgDn single out the current one.
  bool AllReturnsToFirst = false;    // Going back to all sets makes the first one current.
  bool LabelsSingleSet = true;       // Else labels stand only while all sets are shown.
  bool DrawsHundredPercent = false;  // The gross area as a line in the percent view too.
  bool GrossLowersMinimum = false;   // Gross areas above 0 count for the foot of the scale.
};

// The plot with the rows of each table, and the values of its curves with them, in ascending
// order of flow, as the curves are drawn. Rows of one flow keep their order.
FlowWuaPlot InFlowOrder(FlowWuaPlot content);

// The caller has shown the heading and made sure of graphics. A curve goes through its flows in
// ascending order, and a point that has no neighbour to join, as the one of a single flow, is
// marked.
void GraphFlowVersusWua(const Ui& ui, const FlowWuaPlot& given);

}  // namespace vardune::flowseries
