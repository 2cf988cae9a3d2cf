// The flow matrix as it was entered, or sorted into exceedance curves.
#include <algorithm>
#include <functional>

#include "flowseries/choice_lists.h"
#include "flowseries/dialog_parts.h"
#include "flowseries/field_help.h"
#include "flowseries/graph_commands.h"
#include "flowseries/record_graph_parts.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/screen.h"

namespace vardune::flowseries {
namespace {

// Colours repeat after this many curves: the curve at place 14 gets the colour of place 0.
constexpr int kCycleColors = 14;
// ColumnPen adds 1 before taking the remainder, so places 0 to 8 get patterns 1 to 9 and place 9
// gets pattern 0.
constexpr int kCyclePatterns = 10;
constexpr int kMostLabelsAtStart = 24;

// What the keys change and Draw reads. Two rules hold between key presses: Single is set only
// while Separate is set as well, and Column is one of Marked. TracesOf relies on the first to keep
// a single column out of the joined exceedance curve.
struct View {
  std::vector<int> Marked;  // Never empty.
  int Column = 0;
  bool Single = false;
  bool Separate = false;  // Each column on its own rows, not one after the other.
  bool Exceedance = false;
  bool Labels = true;
  int ScaleIndex = 0;
};

struct Trace {
  Curve Points;
  // The type is written with its namespace because the field has the same name.
  vardune::Pen Pen;
  std::string Label;
};

std::vector<float> FlowsOf(const FlowMatrix& matrix, const std::vector<int>& columns) {
  const Series flows = NaturalFlows(matrix);
  std::vector<float> values;
  for (const int column : columns) {
    std::ranges::copy(ColumnValues(matrix, flows, column), std::back_inserter(values));
  }
  return values;
}

// Sorting from high to low makes the position along the axis the exceedance rank: 5, 20, 10
// becomes 20, 10, 5.
Curve Ranked(std::vector<float> values) {
  std::ranges::sort(values, std::greater());
  return Numbered(values);
}

// A missing cell breaks the line.
Curve OnOwnRows(const FlowMatrix& matrix, int column) {
  // Row 0 stands at 1, and a missing row still uses up its place, so columns drawn over each other
  // stay aligned row by row.
  Curve points;
  for (int row = 0; row < matrix.RowCount(); ++row) {
    const float cell = matrix.At(row, column);
    points.push_back(cell == kMissingFlow ? kGap : WorldPoint{row + 1.0, FlowOfCell(cell)});
  }
  return points;
}

// `place` is the position among the drawn curves, not the column number, so neighbouring curves
// differ whichever columns are marked. Without colour they are all white, and the pattern alone
// tells separate columns apart.
Pen ColumnPen(const Ui& ui, const View& view, int place) {
  if (view.Single) return {TextColour(ui)};
  return {ui.Scheme == ColorScheme::kColor ? CyclePen(place % kCycleColors).Color : ink::kWhite,
          GradedPattern(view.Separate ? (place + 1) % kCyclePatterns : 0)};
}

std::string TraceLabel(const FlowMatrix& matrix, int column) {
  const std::string& name = matrix.ColumnNames[column];
  return name.empty() ? matrix.Shape().ColumnUnit + ":" + IntToText(column + 1) : name;
}

std::vector<Trace> TracesOf(const Ui& ui, const FlowMatrix& matrix, const View& view) {
  if (view.Exceedance && !view.Separate) {
    return {{Ranked(FlowsOf(matrix, view.Marked)), {TextColour(ui)}}};
  }
  std::vector<Trace> traces;
  // Runs on across the columns when they are drawn one after the other: after a first column of 31
  // values the second starts at 32.
  int next_index = 1;
  int previous_column = -1;
  for (const int column : view.Single ? std::vector{view.Column} : view.Marked) {
    const std::vector<float> values = FlowsOf(matrix, {column});
    Trace trace{.Pen = ColumnPen(ui, view, Count(traces)), .Label = TraceLabel(matrix, column)};
    if (view.Separate) {
      trace.Points = view.Exceedance ? Ranked(values) : OnOwnRows(matrix, column);
    } else if (!values.empty()) {
      trace.Points = Numbered(values, next_index);
      // Starting from the last point of the previous curve closes the break between two adjacent
      // columns. With columns 0, 1 and 5 marked, 0 and 1 are joined, while 5 starts on its own
      // because columns between were left out.
      if (!traces.empty() && !traces.back().Points.empty() && previous_column == column - 1) {
        trace.Points.insert(trace.Points.begin(), traces.back().Points.back());
      }
    }
    traces.push_back(trace);
    next_index += Count(values);
    previous_column = column;
  }
  return traces;
}

Axis BottomAxis(const FlowMatrix& matrix, const View& view, const std::vector<Trace>& traces) {
  Extent extent;
  for (const Trace& trace : traces) extent.Include(trace.Points);
  // Keeps the start of the axis in view even when the first rows have no flow; a single column is
  // fitted to its own points instead.
  if (!view.Single) extent.X.Include(1);
  Axis axis = IndexAxis(matrix.Shape().RowUnits, extent.X);
  if (!view.Exceedance) return axis;

  // Columns of unequal length share no percentage scale.
  const bool one_curve = view.Single || !view.Separate;
  const Range ranks = Opened(extent.X);
  axis.Title = one_curve ? "PERCENT EXCEEDANCE" : "EXCEEDANCE (multiple scale)";
  axis.Ticks.clear();
  // Percentages are spread evenly over the ranks: from 1 to 201, 50 percent stands at 1 + 200 * 50
  // / 100 = 101. With several curves the loop ends at once and leaves the axis without ticks.
  for (int percent = 0; one_curve && percent <= 100; percent += 10) {
    axis.Ticks.push_back({ranks.Low + ranks.Span() * percent / 100, IntToText(percent)});
  }
  return axis;
}

void Draw(const Ui& ui, const GraphPage& page, const FlowMatrix& matrix, const View& view) {
  const Statistics all = Summarize(FlowsOf(matrix, view.Marked));
  const Statistics one = Summarize(FlowsOf(matrix, {view.Column}));
  const std::string name = "STREAMFLOW DATA: " + MatrixSizeText(matrix);
  if (view.Single) {
    DrawRecordTitles(
        ui, name, "COLUMN" + NumberText(view.Column + 1) + ": " + matrix.ColumnNames[view.Column],
        FiguresText(one));
  } else {
    DrawRecordTitles(ui, name, "ALL DATA",
                     FiguresText(all) + "  MEDIAN: " + ShortNumber(all.Median, "#######.##"));
  }

  const Scale scale = FourScales()[view.ScaleIndex];
  // A single column is scaled to its own flows only if the chosen scale asks for it. Otherwise the
  // range of the marked columns holds, so paging from column to column keeps the same height.
  const Range flows = ApplyScale(scale, RangeOf(view.Single && scale.FitsSingle ? one : all));
  const std::vector<Trace> traces = TracesOf(ui, matrix, view);
  Plot plot = DrawPlotFrame(CurveArea(page), BottomAxis(matrix, view, traces),
                            ValueAxis("STREAMFLOW", flows));
  for (const Trace& trace : traces) PlotCurve(plot, trace.Points, trace.Pen);
  if (!view.Labels) return;
  for (const Trace& trace : traces) LabelCurve(plot, trace.Label, trace.Points, trace.Pen.Color);
}

Reaction OnKey(Ui& ui, const FlowMatrix& matrix, View& view, KeyCode code) {
  switch (code) {
    case 'L':
      return Toggle(view.Labels);
    case 'E':
      return Toggle(view.Exceedance);
    case 'X':
      // Single goes first, since the toggle may switch Separate off and a single column needs it
      // on.
      view.Single = false;
      return Toggle(view.Separate);
    case 'A':
      // Stays set when the toggle leaves the single view, so the marked columns then appear over
      // each other.
      view.Separate = true;
      return Toggle(view.Single);
    case 'S':
      view.ScaleIndex = NextScale(FourScales(), view.ScaleIndex, view.Single);
      return Reaction::kRedraw;
    case 'C':
      ResetTextScreen(ui);
      view.Marked = MarkColumns(ui, matrix);
      // The new marks may leave out the current column; the first marked one then takes its place.
      if (std::ranges::count(view.Marked, view.Column) == 0) view.Column = view.Marked.front();
      return Reaction::kRedraw;
    case key::kPgUp:
    case key::kPgDn:
      view.Column = StepAmong(view.Marked, view.Column, PageStep(code));
      view.Single = view.Separate = true;
      return Reaction::kRedraw;
    default:
      return Reaction::kIgnore;
  }
}

// The two strings of a pair belong on top of each other: the L of the second sits at the gap in "<
// >abels" of the first. Rewording a caption means shifting the letters after it.
std::vector<KeyLine> KeyLines() {
  return {{"< >abels   < >rint   < >cale  < >xceedance   < >scale   < >hoose Columns",
           " L          P         S        E              X          C"},
          {"< >ll/single Col    <    /    >next/prev single Col   < >elp   <   >quit",
           " A                   PgUp PgDn                         H        ESC"}};
}

}  // namespace

void GraphStreamflowData(TimeSeries& app) {
  Ui& ui = app.Ui;
  if (!app.Setup.StreamflowReadyFlag) {
    ShowNotice(ui, {kNoStreamflow + "   Nothing to Graph.", 8, 60});
    return;
  }
  if (!RequireGraphicsInBox(ui)) return;
  ShowIntroduction(ui, "Streamflow Data Graph", {"Please wait"});
  const FlowMatrix& matrix = app.Setup.Streamflow;
  // The names of a long record would hide its curve.
  View view{.Marked = AllIndices(matrix.ColumnCount()),
            .Labels = matrix.ColumnCount() <= kMostLabelsAtStart};
  const auto draw = [&](const GraphPage& page) {
    Draw(ui, page, matrix, view);
    return true;
  };
  RunGraph(ui, {.Draw = draw,
                .KeyLines = KeyLines,
                .OnKey = [&](KeyCode code) { return OnKey(ui, matrix, view, code); },
                .HelpTopic = topic::kStreamflowGraph,
                .KeyColors = RecordKeyColors(ui)});
}

}  // namespace vardune::flowseries
