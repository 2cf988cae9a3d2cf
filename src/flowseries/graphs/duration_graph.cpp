/*
 * Draws flow or habitat duration curves against percentiles, for one study or for several laid
 * over each other. The two public functions build a DurationGraph, which then stays fixed, and
 * RunDurationGraph pairs it with a View that the keys change. Each redraw takes the shown
 * percentiles and the value range from the View, draws the frame and then puts curves, labels and
 * legend into it.
 */
#include "flowseries/graphs/duration_graph.h"

#include <algorithm>
#include <array>

#include "flowseries/graphs/graph_parts.h"

namespace vardune::flowseries {
namespace {

constexpr int kCurveSetLabelWidth = 40;

struct DurationLine {
  int Series = kNaturalSeries;
  DurationCurve Duration;
  // The type is qualified because the member has the same name, which would otherwise change its
  // meaning inside the struct.
  vardune::Pen Pen;
  std::vector<std::string> Labels;  // L steps through these and then through none.
  int Study = -1;  // Of an overlay, whose curves are told apart by their pattern in one ink.
};

struct DurationGraph {
  SeriesKind Kind = SeriesKind::kFlow;
  std::string Title;
  std::string Subtitle;
  std::string ValueTitle;
  std::vector<Scale> Scales;
  // The scales before this one keep room for the natural curves while these are hidden.
  int FirstScaleWithoutNatural = 0;
  bool PagingStartsAtNatural = false;
  std::vector<KeyLine> KeyLines;
  std::vector<DurationLine> Lines;
  std::vector<LegendEntry> Legend;
};

// The state that the keys change between redraws. Series is remembered while all curves are shown,
// so A returns to the one last viewed. LabelIndex may equal the number of labels, which means that
// none is drawn.
struct View {
  bool Single = false;
  int Series = kNaturalSeries;
  bool Natural = true;
  bool ReportedOnly = false;
  int ScaleIndex = 0;
  int LabelIndex = 0;
};

// The natural curve stays beside a single release unless N hides it, and it is drawn in any case
// when it is itself the series chosen. With release 2 alone and Natural on, both 2 and natural
// show.
bool IsShown(const DurationLine& line, const View& view) {
  if (view.Single && line.Series == view.Series) return true;
  return line.Series == kNaturalSeries ? view.Natural : !view.Single;
}

PercentileRange ShownPercentiles(const DurationData& data, const View& view) {
  if (!view.ReportedOnly) return {};
  const PercentileRange range = ReportedRange(data);
  if (range.First < range.Last) return range;
  // A single reported percentile would give an axis without width, so it is widened by one each
  // way within the limits: 50 becomes 49 to 51, and 99 becomes 98 to 99.
  return {std::max(range.First - 1, kFirstPercentile), std::min(range.Last + 1, kLastPercentile)};
}

// Looks at just two percentiles of each curve, which relies on duration curves falling from the
// first percentile to the last. Hidden curves count where the scale has to stay put: while paging
// with a scale that does not fit the single series, or when N hides natural under a scale before
// FirstScaleWithoutNatural.
Range ValueRange(const DurationGraph& graph, const View& view, PercentileRange shown) {
  const Scale& scale = graph.Scales[view.ScaleIndex];
  const bool counts_hidden =
      view.Single ? !scale.FitsSingle : view.ScaleIndex < graph.FirstScaleWithoutNatural;
  // The full picture keeps its floor when the percentiles are narrowed.
  const int lowest_at = !view.Single && view.Natural ? kLastPercentile : shown.Last;
  Range values;
  for (const DurationLine& line : graph.Lines) {
    if (!counts_hidden && !IsShown(line, view)) continue;
    values.Include(line.Duration.At(shown.First));
    values.Include(line.Duration.At(lowest_at));
  }
  return ApplyScale(scale, values);
}

Axis PercentileAxis(const DurationData& data, const View& view, PercentileRange shown) {
  std::vector<float> marks(data.Percentiles.begin(), data.Percentiles.end());
  // The ends of the full range are marked too, so 10, 50 and 90 become 1, 10, 50, 90 and 99.
  // Without reported percentiles the ends are the only marks.
  if (!view.ReportedOnly || marks.empty()) {
    marks.insert(marks.begin(), kFirstPercentile);
    marks.push_back(kLastPercentile);
  }
  return {.Title = "PERCENTILES",
          .Window = Padded({static_cast<double>(shown.First), static_cast<double>(shown.Last)}, 30),
          .Ticks = TicksAt(marks, "#####"),
          .Grid = kMarkGrid};
}

Curve PointsOf(const DurationCurve& duration, PercentileRange shown) {
  Curve points;
  for (int percentile = shown.First; percentile <= shown.Last; ++percentile) {
    // A negative value means that there is none at this percentile, and the gap breaks the curve
    // there. Zero is a value and is drawn.
    const float value = duration.At(percentile);
    points.push_back(value < 0 ? kGap : WorldPoint{static_cast<double>(percentile), value});
  }
  return points;
}

void DrawTitles(const Ui& ui, const DurationData& data, const DurationGraph& graph,
                const View& view) {
  const int color = TextColour(ui);
  DrawTitle(graph.Title, 0, {font::kTall, color});
  DrawTitle(graph.Subtitle, 18, {font::kMedium, color});
  if (!view.Single) return;
  DrawTitle(view.Series == kNaturalSeries
                ? "NATURAL FLOW"
                : "RELEASE FLOW = " + SeriesName(data.ReleaseFlows, view.Series),
            34, {font::kMedium, color, 9});
}

// Where all colours look alike, the studies of an overlay are told apart by these.
LinePattern StudyPattern(int study) {
  constexpr std::array<LinePattern, 5> kPatterns = {0xFFFF, 0xFF00, 0xE4E4, 0xCCCC, 0xFE10};
  // The patterns repeat after five studies: study 5 gets the first one again, as 5 % 5 is 0.
  return kPatterns[study % kPatterns.size()];
}

Pen PenOf(const DurationLine& line, const View& view, bool one_ink) {
  // Study is -1 in a graph of one study, so its pens are not replaced by study patterns in one
  // ink. In a single view the pen then keeps just its colour.
  if (one_ink && line.Study >= 0) return {line.Pen.Color, StudyPattern(line.Study)};
  return view.Single ? Pen{line.Pen.Color} : line.Pen;
}

std::vector<LegendEntry> LegendOf(const DurationGraph& graph, bool one_ink) {
  std::vector<LegendEntry> legend = graph.Legend;
  if (!one_ink) return legend;
  // Entries are added in study order, so the index is the study number and gives the same pattern
  // as its curves. A graph of one study has no entries and passes through unchanged.
  for (int study = 0; study < Count(legend); ++study) {
    legend[study].Sample = Sample::kLine;
    legend[study].Pen.Pattern = StudyPattern(study);
  }
  return legend;
}

void DrawCurves(Plot& plot, const DurationGraph& graph, const View& view, PercentileRange shown,
                bool one_ink) {
  for (const DurationLine& line : graph.Lines) {
    if (!IsShown(line, view)) continue;
    PlotCurve(plot, PointsOf(line.Duration, shown), PenOf(line, view, one_ink));
  }
  // Labels wait for a second pass, so that no later curve is drawn across them.
  for (const DurationLine& line : graph.Lines) {
    if (!IsShown(line, view) || view.LabelIndex >= Count(line.Labels)) continue;
    LabelCurve(plot, line.Labels[view.LabelIndex], PointsOf(line.Duration, shown), line.Pen.Color);
  }
}

Reaction OnKey(const DurationData& data, const DurationGraph& graph, View& view, KeyCode code) {
  switch (code) {
    case 'N':
      return Toggle(view.Natural);
    case 'X':
      return Toggle(view.ReportedOnly);
    case 'A':
      return Toggle(view.Single);
    case 'S':
      view.ScaleIndex = NextScale(graph.Scales, view.ScaleIndex, view.Single);
      return Reaction::kRedraw;
    case 'L':
      // The last stop is one past the labels and shows none: with three labels the index goes 0,
      // 1, 2, 3 and back to 0. The first line speaks for all, so the lines of a graph must have
      // equally many labels.
      view.LabelIndex = Wrapped(view.LabelIndex, 1, 0, Count(graph.Lines.front().Labels));
      return Reaction::kRedraw;
    case key::kPgUp:
    case key::kPgDn:
      // This has to come before Single is set, since it asks whether the full picture was showing
      // until now.
      view.Series = !view.Single && graph.PagingStartsAtNatural
                        ? kNaturalSeries
                        : Wrapped(view.Series, PageStep(code), kNaturalSeries, data.LastSeries());
      view.Single = true;
      return Reaction::kRedraw;
    default:
      return Reaction::kIgnore;
  }
}

void RunDurationGraph(const Ui& ui, const DurationData& data, const DurationGraph& graph) {
  // Starts at the first release, or at natural when there are no releases.
  View view{.Series = std::min(1, data.LastSeries())};
  const auto draw = [&](const GraphPage& page) {
    // Worked out once per drawing, so that axis, value range and curves agree on the percentiles.
    const PercentileRange shown = ShownPercentiles(data, view);
    DrawTitles(ui, data, graph, view);
    Plot plot = DrawPlotFrame(CurveArea(page), PercentileAxis(data, view, shown),
                              ValueAxis(graph.ValueTitle, ValueRange(graph, view, shown)));
    DrawCurves(plot, graph, view, shown, page.OneInk);
    DrawLegend(LegendOf(graph, page.OneInk), LegendRow(plot));
    return true;
  };
  RunGraph(ui, {.Draw = draw,
                .KeyLines = [&] { return graph.KeyLines; },
                .OnKey = [&](KeyCode code) { return OnKey(data, graph, view, code); },
                .HelpTopic = graph.Kind == SeriesKind::kFlow ? topic::kFlowDurationGraph
                                                             : topic::kHabitatDurationGraph,
                .KeyColors = KeyColorsOf(ui)});
}

// The table holds 11 colours, white for natural and ten for releases, so `series` must stay below
// 11. Without colour all curves are white and the graded pattern tells them apart.
Pen ReleasePen(const Ui& ui, int series) {
  constexpr std::array kColors = {ink::kWhite, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12};
  return {ui.Scheme == ColorScheme::kColor ? kColors[series] : ink::kWhite, GradedPattern(series)};
}

// The letters of the second string must stand exactly under the blanks of the first: the blank in
// "< >rint" and its P are both at index 12.
KeyLine ToggleKeys() {
  return {"< >abels   < >rint   < >cale   < >scale   < >atural",
          " L          P         S         X          N"};
}

// `blanks_behind` sets the distance to the keys that the caller adds to the line.
KeyLine PagingKeys(int blanks_behind) {
  return {"< >ll/single Flow    <    /    > next/prev single Flow" + Blanks(blanks_behind),
          " A                    PgUp PgDn"};
}

constexpr const char* kFlowTitle = "FLOW DURATION (Flow by Percentile) ";

}  // namespace

void GraphDurations(const Ui& ui, const SeriesSetup& setup, SeriesKind kind,
                    const std::string& subtitle) {
  const bool flow = kind == SeriesKind::kFlow;
  // S steps through these scales, the second of which is for a single series only.
  // FirstScaleWithoutNatural stays 0, so in the full picture a hidden natural curve takes up no
  // room.
  DurationGraph graph{
      .Kind = kind,
      .Title = flow ? kFlowTitle : "HABITAT DURATION (Weighted Usable Area by Percentile) ",
      .Subtitle = subtitle,
      .ValueTitle = flow ? "FLOW" : "WEIGHTED USABLE AREA",
      .Scales = {{.FromZero = true},
                 {.FromZero = true, .FitsSingle = true, .OnlySingle = true},
                 {.FitsSingle = true}},
      .KeyLines = {ToggleKeys(),
                   PagingKeys(flow ? 2 : 3) + KeyLine{"< >elp   <   >quit", " H        ESC"}}};
  for (int series = 0; series < setup.SeriesCount(); ++series) {
    graph.Lines.push_back({series,
                           setup.Durations.Of(kind, series),
                           ReleasePen(ui, series),
                           {SeriesName(setup.ReleaseFlows, series)}});
  }
  RunDurationGraph(ui, DataOfOneStudy(setup), graph);
}

void GraphDurationOverlay(const Ui& ui, const DurationData& data, SeriesKind kind) {
  const bool flow = kind == SeriesKind::kFlow;
  const KeyLine wide_toggle_keys{"< >abels    < >rint    < >cale    < >scale    < >atural",
                                 " L           P          S          X           N"};
  // The first two scales keep room for hidden curves, the last two fit what is shown.
  DurationGraph graph{.Kind = kind,
                      .Title = flow ? kFlowTitle : "HABITAT DURATION (WUA by Percentile) ",
                      .ValueTitle = flow ? "FLOW" : "Weighted Usable Area",
                      .Scales = {{.FromZero = true},
                                 {},
                                 {.FromZero = true, .FitsSingle = true},
                                 {.FitsSingle = true}},
                      .FirstScaleWithoutNatural = 2,
                      .PagingStartsAtNatural = true,
                      .KeyLines = {flow ? ToggleKeys() : wide_toggle_keys,
                                   PagingKeys(3) + KeyLine{"< >elp   < >uit", " H        Q"}}};
  for (int study = 0; study < Count(data.Studies); ++study) {
    const auto& [name, setup] = data.Studies[study];
    // The pen belongs to the study, so its natural and release curves share one colour. Study 0
    // gets colour 1.
    const Pen pen{study + 1};
    graph.Legend.push_back(StudySwatch(data, study, pen.Color));
    for (int series = 0; series <= data.LastSeries(); ++series) {
      const std::optional<DurationCurve> duration = FindDuration(data, study, kind, series);
      // A study may lack a series that the others have; it then adds no line for it.
      if (!duration) continue;
      // Each label names the series too, so that a file's natural and release curves differ.
      const std::string series_name = SeriesName(data.ReleaseFlows, series);
      const auto with_series = [&series_name](std::string label) {
        return label.append(", ").append(series_name);
      };
      graph.Lines.push_back(
          {series,
           *duration,
           pen,
           {with_series(CurveSetDescription(ActiveLabel(setup), kCurveSetLabelWidth)),
            with_series(name), series_name},
           study});
    }
  }
  RunDurationGraph(ui, data, graph);
}

}  // namespace vardune::flowseries
