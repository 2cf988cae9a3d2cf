// The natural and the release flows, or the habitat that they give, along time.
#include <algorithm>

#include "flowseries/choice_lists.h"
#include "flowseries/dialog_parts.h"
#include "flowseries/field_help.h"
#include "flowseries/graph_commands.h"
#include "flowseries/lib/durations.h"
#include "flowseries/process_command.h"
#include "flowseries/record_graph_parts.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/text/masks.h"
#include "toolkit/ui/screen.h"

namespace vardune::flowseries {
namespace {

// Values is indexed by series number: the natural flows come first, and series n belongs to
// ReleaseFlows[n - 1]. After Esc it is shorter than SeriesCount(), so its own length must bound
// every index.
struct Record {
  const SeriesSetup& Setup;
  SeriesKind Kind;
  std::vector<std::vector<float>> Values;  // By series, as far as they were computed.
};

// Marked lists the curves drawn together, and Series is the one drawn while Single is set. While
// Zoom holds an extent it overrides the scale, so a change of ScaleIndex does not show until Zoom
// is empty again.
struct View {
  std::vector<int> Marked;
  int Series = kNaturalSeries;
  bool Single = false;
  int ScaleIndex = 0;
  std::optional<Extent> Zoom;
  vardune::Plot Plot;  // As last drawn.
};

// Missing release flows or diversion can be accepted by the user, while the other gaps refuse the
// graph. The habitat data are asked for just when habitat is to be drawn.
bool CheckReadiness(const TimeSeries& app, SeriesKind kind) {
  const Ui& ui = app.Ui;
  const SeriesSetup& setup = app.Setup;
  const auto refuse = [&](const std::string& text) {
    ShowNotice(ui, {text, 12, 60});
    return false;
  };
  if (kind == SeriesKind::kHabitat && !setup.WuaReadyFlag) {
    return refuse(kNoWuas +
                  "   You must import a WUA file or enter the data yourself. Use the WUA Menu.");
  }
  if (setup.ReleaseFlows.empty() && !ContinueWithoutReleases(ui)) return false;
  if (!setup.StreamflowReadyFlag) return refuse(kNoStreamflow + kEnterStreamflow);
  if (setup.DiversionMax == 0 && !ContinueWithoutDiversion(ui, "withouth")) return false;
  if (setup.ActiveCurveSet == 0) {
    return refuse(
        "   You haven't chosen a Species Critera Curve to use.\xFE   Use the Options Menu.");
  }
  return RequireGraphicsInBox(ui);
}

// Until Esc.
Status ComputeRecord(const TimeSeries& app, const std::optional<HabitatCurve>& curve,
                     Record& record) {
  // The curve decides what is kept: with one the habitat values, without one the flows. An error
  // is returned to the caller, but Esc ends the loop as a success with fewer series.
  for (int series = 0; series < app.Setup.SeriesCount(); ++series) {
    ShowSeriesProgress(app, series, curve.has_value());
    const Result<SeriesMatrices> matrices = ComputeSeriesMatrices(app.Setup, series, curve);
    if (!matrices) return matrices.Error();
    // Tested before the values are stored, so Esc during the third series leaves two in the
    // record.
    if (EscapePressed()) break;
    record.Values.push_back(
        DataValues(app.Setup.Streamflow, curve ? matrices->Wuas : matrices->Flows));
  }
  return {};
}

// Pools the values of the listed series into one set, so that its range covers all their curves.
// Each listed series must have been computed.
Statistics SummaryOf(const Record& record, const std::vector<int>& series_list) {
  std::vector<float> values;
  for (const int series : series_list) {
    std::ranges::copy(record.Values[series], std::back_inserter(values));
  }
  return Summarize(std::move(values));
}

// Releases take their colours from the start of the cycle: series 1 gets CyclePen(0).
Pen SeriesPen(int series, const GraphPage& page) {
  // On a screen in one ink only a pattern can tell the series apart; on paper they are solid.
  return {series == kNaturalSeries ? ink::kWhite : CyclePen(series - 1).Color,
          GradedPattern(page.OneInk && !page.Printing ? series : 0)};
}

void DrawTitles(const Ui& ui, const Record& record, const View& view, Statistics shown) {
  std::string subject = "ALL DATA";
  if (view.Single) subject = "RELEASE: " + SeriesName(record.Setup.ReleaseFlows, view.Series);
  // The pooled statistics count the values of each series drawn, so the count is replaced by the
  // number of points in the matrix. The parameter is a copy, and the caller's figures stay as they
  // were.
  shown.Count = PointCount(record.Setup.Streamflow);
  DrawRecordTitles(ui,
                   std::string(record.Kind == SeriesKind::kFlow ? "FLOW " : "HABITAT (WUA) ") +
                       "TIME SERIES GRAPH",
                   subject, FiguresText(shown));
}

// Takes its row from view.Plot, so the frame must have been drawn before.
void DrawSeriesLegend(const GraphPage& page, const Record& record, const View& view) {
  std::vector<LegendEntry> legend = {
      {.Label = "FLOWS:", .Pen = {ink::kGray}, .Sample = Sample::kNone}};
  for (const int series : view.Marked) {
    legend.push_back({series == kNaturalSeries
                          ? "NATURAL"
                          : ShortNumber(record.Setup.ReleaseFlows[series - 1], "########.##"),
                      SeriesPen(series, page)});
  }
  DrawLegend(legend, LegendRow(view.Plot));
}

void Draw(const Ui& ui, const GraphPage& page, const Record& record, View& view) {
  const FlowMatrix& matrix = record.Setup.Streamflow;
  const std::vector<int> shown = view.Single ? std::vector{view.Series} : view.Marked;
  const Statistics summary = SummaryOf(record, shown);
  DrawTitles(ui, record, view, summary);

  const Scale scale = FourScales()[view.ScaleIndex];
  // A scale that does not fit the single curve uses the range of all computed series, even those
  // not marked, so the axis stays the same while the user pages from flow to flow.
  const Statistics scaled =
      scale.FitsSingle ? summary : SummaryOf(record, AllIndices(Count(record.Values)));
  const Extent extent = view.Zoom.value_or(
      Extent{{1, static_cast<double>(PointCount(matrix))}, ApplyScale(scale, RangeOf(scaled))});
  // Kept in the view because the legend and a later zoom box both work from the plot as drawn.
  view.Plot = DrawPlotFrame(
      CurveArea(page), IndexAxis(matrix.Shape().RowUnits, extent.X),
      ValueAxis(record.Kind == SeriesKind::kFlow ? "STREAMFLOW" : "WUA per 1000", extent.Y));
  for (const int series : shown) {
    PlotCurve(view.Plot, Numbered(record.Values[series]), SeriesPen(series, page));
  }
  if (!view.Single) DrawSeriesLegend(page, record, view);
  if (Count(record.Values) < record.Setup.SeriesCount()) {
    DrawText("Process was canceled", {view.Plot.Area.Left + 2, view.Plot.Area.Top + 2},
             {.Color = ink::kWhite, .Outlined = true});
  }
}

Reaction OnKey(Ui& ui, const Record& record, View& view, KeyCode code) {
  // If Esc came during the first series there is nothing to choose or step through, and front()
  // below would have no element.
  if (record.Values.empty()) return Reaction::kIgnore;
  switch (code) {
    case 'A':
      return Toggle(view.Single);
    case 'S':
      view.ScaleIndex = NextScale(FourScales(), view.ScaleIndex, view.Single);
      return Reaction::kRedraw;
    case 'C':
      // The list of flows is a text dialogue, so the screen leaves graphics first; the redraw
      // brings the graph back.
      ResetTextScreen(ui);
      view.Marked = MarkReleaseFlows(ui, record.Setup.ReleaseFlows, Count(record.Values));
      view.Series = view.Marked.front();
      view.Single = false;
      return Reaction::kRedraw;
    case 'Z':
      if (ui.MousePresent) view.Zoom = DragZoomBox(view.Plot);
      return RedrawIf(ui.MousePresent);
    case key::kPgUp:
    case key::kPgDn:
      // Steps through the marked series and switches to a single curve. <A> then shows the marked
      // ones together again.
      view.Series = StepAmong(view.Marked, view.Series, PageStep(code));
      view.Single = true;
      return Reaction::kRedraw;
    default:
      return Reaction::kIgnore;
  }
}

// The second string of each pair holds key names that fall into the blanks of the first: "< >ll"
// and " A" together read "<A>ll". A change to one string has to keep the other in line.
std::vector<KeyLine> KeyLines(const Ui& ui) {
  return {
      {"< >ll/1 Flow    <    /    >next/prev Flow    < >hoose Flows",
       " A               PgUp PgDn                    C"},
      KeyLine{"< >cale    < >rint    < >elp    <   >quit", " S          P          H         ESC"} +
          ZoomKey(ui)};
}

}  // namespace

void GraphFlowHabitatSeries(TimeSeries& app, SeriesKind kind) {
  Ui& ui = app.Ui;
  if (!CheckReadiness(app, kind)) return;
  // Stays empty for flows, which is how ComputeRecord knows what to store.
  std::optional<HabitatCurve> curve;
  if (kind == SeriesKind::kHabitat) {
    curve = RequireHabitatCurve(app);
    if (!curve) return;
  }
  ShowCalculating(ui, "Time Series Graph", "Hit <ESC> to cancel processing...");
  Record record{app.Setup, kind};
  if (!ComputeRecord(app, curve, record)) {
    ConsoleLine("Error with Time Series Graph. ");
    ReadKeyCode();
    return;
  }

  // Starts with what was computed, which after Esc may be fewer series than the setup has.
  View view{.Marked = AllIndices(Count(record.Values))};
  const auto draw = [&](const GraphPage& page) {
    Draw(ui, page, record, view);
    return true;
  };
  RunGraph(ui, {.Draw = draw,
                .KeyLines = [&] { return KeyLines(ui); },
                .OnKey = [&](KeyCode code) { return OnKey(ui, record, view, code); },
                .HelpTopic = topic::kStreamflowGraph,
                .KeyColors = RecordKeyColors(ui)});
}

}  // namespace vardune::flowseries
