/*
 * Draws total habitat per release flow as bars, for one study against its natural flow or for
 * several studies side by side. Each entry function picks a Histogram, whose Compose function
 * turns the data and the current View into a Picture; DrawPicture then scales and draws that
 * Picture without knowing which kind it is. RunHistogram owns the View, which OnKey changes, and
 * composes a new Picture for every draw, since both the keys and printing affect totals or
 * colours. A new kind of histogram needs only a Compose function and its key line.
 */
#include "flowseries/graphs/wua_histogram.h"

#include <array>

#include "flowseries/graphs/graph_parts.h"
#include "toolkit/text/numbers.h"

namespace vardune::flowseries {
namespace {

constexpr int kNaturalColor = 1;
constexpr int kGainColor = 2;
constexpr int kLossColor = 4;
constexpr const char* kAllFlowsTitle =
    "WUA HISTOGRAM (Total Weighted Usable Area by Release Flows) ";

struct View {
  bool FromMinimum = false;
  bool TicksAtTotals = false;
  bool AllPercentiles = false;
  int Series = kNaturalSeries;  // Where one is shown at a time.
};

// Center and Width are in units of the bottom axis, Total in those of the left one. A Study of -1
// also selects the drawing path that keeps the colour as it is.
struct Bar {
  double Center = 0;
  double Width = 0;
  double Total = 0;
  int Color = 0;
  int Study = -1;  // Of an overlay, whose bars are told apart by their fill in one ink.
};

// One drawing of a histogram.
struct Picture {
  std::string Title = kAllFlowsTitle;
  std::string Subtitle;
  std::vector<Bar> Bars;
  Axis Bottom;
  int RightEdge = 621;
  int FloorDivisor = 11;     // The scale's other start is the lowest total less this part of it.
  int HeadroomDivisor = 20;  // The part of the range that is left free above the highest.
  std::vector<float> MarkedTotals;
  std::optional<double> Reference;  // The right-hand axis shows the difference from this.
  std::vector<LegendEntry> Legend;
};

// Totals and the heading both take their range from here, so the text names the percentiles that
// were summed.
PercentileRange RangeOf(const DurationData& data, const View& view) {
  return view.AllPercentiles ? PercentileRange{} : ReportedRange(data);
}

// 0 for a series that the study does not have.
float TotalOf(const DurationData& data, const View& view, int study, int series) {
  const std::optional<DurationCurve> curve =
      FindDuration(data, study, SeriesKind::kHabitat, series);
  const PercentileRange range = RangeOf(data, view);
  return curve ? DurationTotal(*curve, range.First, range.Last) : 0;
}

std::string RangeText(PercentileRange range) {
  if (range.First == range.Last) return "SINGLE PERCENTILE WUA:" + NumberText(range.First);
  return "AREA UNDER PERCENTILE RANGE:" + NumberText(range.First) + " to" + NumberText(range.Last);
}

Axis SeriesAxis(const DurationData& data, double room_before, double room_behind) {
  // Series stand at whole numbers from 0, so a bar centred on its series number is over its label.
  // With a last series of 3 and 0.75 on both sides, the window runs from -0.75 to 3.75.
  Axis axis{.Title = "RELEASE FLOWS", .Window = {-room_before, data.LastSeries() + room_behind}};
  for (int series = 0; series <= data.LastSeries(); ++series) {
    axis.Ticks.push_back({static_cast<double>(series), SeriesName(data.ReleaseFlows, series)});
  }
  axis.TickLength = 0;
  return axis;
}

Picture ReleasesAgainstNatural(const DurationData& data, const View& view, bool printing) {
  const float natural = TotalOf(data, view, 0, kNaturalSeries);
  Picture picture{.Subtitle = CurveSetDescription(ActiveLabel(data.Studies.front().Setup), 60),
                  .Bottom = SeriesAxis(data, 0.75, 0.75),
                  .RightEdge = 577,
                  .FloorDivisor = 10,
                  .HeadroomDivisor = 30,
                  .Reference = natural};
  for (int series = 0; series <= data.LastSeries(); ++series) {
    const float total = TotalOf(data, view, 0, series);
    // A total equal to the natural one counts as a gain. With a natural total of 500, a release of
    // 450 takes the loss colour; a series without data totals 0 and is judged in the same way.
    const int judged = total >= natural ? kGainColor : kLossColor;
    picture.Bars.push_back(
        {.Center = static_cast<double>(series),
         .Width = 0.5,
         .Total = total,
         .Color = printing || series == kNaturalSeries ? kNaturalColor : judged});
    picture.MarkedTotals.push_back(total);
  }
  return picture;
}

// On paper the colours are those whose dither patterns differ most.
int StudyColor(int study, bool printing) {
  constexpr std::array kPrinted = {ink::kWhite, 1, 2, 4, 10};
  // The printed colours repeat after five, so study 5 looks like study 0. On the screen study 0
  // has colour 1, and the numbers go up without wrapping.
  return printing ? kPrinted[study % Count(kPrinted)] : study + 1;
}

// A study without habitat in the series leaves no gap.
void AddGroup(Picture& picture, const DurationData& data, const View& view, int series, Bar bar,
              bool printing) {
  for (int study = 0; study < Count(data.Studies); ++study) {
    bar.Total = TotalOf(data, view, study, series);
    bar.Color = StudyColor(study, printing);
    bar.Study = study;
    // Only the first study gives the ticks at totals, and it does so even when its total is 0 and
    // it gets no bar.
    if (study == 0) picture.MarkedTotals.push_back(static_cast<float>(bar.Total));
    if (bar.Total <= 0) continue;
    picture.Bars.push_back(bar);
    // The bar is the function's own copy and serves as a running template: its centre moves on
    // only after a bar has been added, which closes the gap of a skipped study.
    bar.Center += bar.Width;
  }
}

Picture StudiesAtAllFlows(const DurationData& data, const View& view, bool printing) {
  Picture picture{.Bottom = SeriesAxis(data, 0.5, 1)};
  // One width more than there are studies leaves a gap of one bar between groups. Three studies
  // give bars of 0.25, so series 2 has centres at 2, 2.25 and 2.5 and ends at 2.625, while series
  // 3 begins at 2.875. The label stands under the first bar, hence the wider room behind the last
  // series.
  const double width = 1.0 / (Count(data.Studies) + 1);
  for (int series = 0; series <= data.LastSeries(); ++series) {
    AddGroup(picture, data, view, series, {static_cast<double>(series), width}, printing);
  }
  for (int study = 0; study < Count(data.Studies); ++study) {
    picture.Legend.push_back(StudySwatch(data, study, StudyColor(study, printing)));
    picture.Legend.back().Fill = FillOf(study);
  }
  return picture;
}

Picture StudiesAtOneFlow(const DurationData& data, const View& view, bool printing) {
  Picture picture{.Title = "WUA HISTOGRAM (Total Weighted Usable Area by Release Flow) ",
                  .Subtitle = "RELEASE FLOW: " + SeriesName(data.ReleaseFlows, view.Series)};
  for (int study = 0; study < Count(data.Studies); ++study) {
    // The legend leaves out studies without a curve at this flow. One whose curve totals 0 is
    // still listed, though it gets no bar.
    if (!FindDuration(data, study, SeriesKind::kHabitat, view.Series)) continue;
    picture.Legend.push_back(StudySwatch(data, study, StudyColor(study, printing)));
    picture.Legend.back().Fill = FillOf(study);
  }
  AddGroup(picture, data, view, view.Series, {.Center = 1, .Width = 1}, printing);
  // Relies on the finished legend for the number of places. Three entries give a window of 0 to 4,
  // with bars from 0.5 to 3.5, half a bar clear at both sides.
  picture.Bottom.Window = {0, Count(picture.Legend) + 1.0};
  return picture;
}

Range TotalRange(const Picture& picture, const View& view) {
  Range totals;
  for (const Bar& bar : picture.Bars) totals.Include(bar.Total);
  // From the minimum, a lowest total of 1100 and a divisor of 11 put the foot at 1000. The lowest
  // bar thus keeps some height, and a single total still has a span.
  totals.Low = view.FromMinimum ? totals.Low - totals.Low / picture.FloorDivisor : 0;
  // Without bars, or with nothing but zeros, a range of 0 to 1 keeps the later scaling from
  // dividing by an empty span.
  return totals.HasSpan() ? totals : Range{0, 1};
}

Axis TotalAxis(const Picture& picture, const View& view, Range totals) {
  const std::string_view mask = MaskForSize(totals.High);
  // Headroom is added to the window alone; even ticks still end at the highest total. Totals of 0
  // to 1000 with a divisor of 20 give a window up to 1050.
  Axis axis{.Title = "WEIGHTED USABLE AREA",
            .Window = {totals.Low, totals.High + totals.Span() / picture.HeadroomDivisor},
            .Ticks = EvenTicks(totals, kValueSteps, mask),
            .Grid = kValueGrid};
  if (view.TicksAtTotals) {
    axis.Ticks = TicksAt(picture.MarkedTotals, mask);
    // The totals need not include 0, so the foot gets a tick of its own, in front to keep it
    // lowest.
    if (totals.Low == 0) axis.Ticks.insert(axis.Ticks.begin(), {0, "0"});
    axis.Grid = kMarkGrid;
  }
  return axis;
}

Axis DifferenceAxis(const Axis& left, double reference, Range totals) {
  // Shares the window and tick places of the left axis and changes only the labels, so both sides
  // read along the same grid lines. With a reference of 400, the tick at 500 reads 100 and the one
  // at 300 reads -100.
  Axis axis{.Window = left.Window};
  for (const Tick& tick : left.Ticks) {
    axis.Ticks.push_back(
        {tick.Value, GraphNumber(tick.Value - reference, MaskForSize(totals.High))});
  }
  return axis;
}

void DrawPicture(const Ui& ui, const GraphPage& page, const Picture& picture, const View& view,
                 PercentileRange range) {
  const int color = TextColour(ui);
  DrawTitle(picture.Title, 0, {font::kTall, color});
  DrawTitle(RangeText(range), 18, {font::kMedium, color, 9});
  DrawTitle(picture.Subtitle, 38, {font::kTall, color});

  const Range totals = TotalRange(picture, view);
  const Axis left = TotalAxis(picture, view, totals);
  PixelBox area = CurveArea(page);
  // A picture with a reference stops further left, which makes room for the labels of the second
  // axis.
  area.Right = picture.RightEdge;
  const Plot plot =
      DrawPlotFrame(area, picture.Bottom, left,
                    picture.Reference ? DifferenceAxis(left, *picture.Reference, totals) : Axis{});
  // On paper the colours become patterns of their own.
  const bool by_fill = page.OneInk && !page.Printing;
  for (const Bar& bar : picture.Bars) {
    // Bars stand on the foot of the scale rather than on 0, so from the minimum their heights
    // compare differences, not whole totals.
    const WorldPoint foot{bar.Center - bar.Width / 2, totals.Low};
    const WorldPoint head{bar.Center + bar.Width / 2, bar.Total};
    if (bar.Study < 0) {
      // Gains and losses keep their colours as they are: in the plain scheme a loss is black.
      FillBox(BoxBetween(ToPixel(plot, foot), ToPixel(plot, head)), bar.Color, RasterOp::kReplace,
              plot.Area);
    } else {
      PlotBox(plot, foot, head, bar.Color, by_fill ? FillOf(bar.Study) : Fill::kSolid);
    }
    PlotOutline(plot, foot, head, {page.Printing ? ink::kWhite : ink::kGray});
  }
  // The picture is constant, so its legend is copied before the fills change. Swatches must go
  // solid whenever the bars do, or they would no longer match.
  std::vector<LegendEntry> legend = picture.Legend;
  if (!by_fill) {
    for (LegendEntry& entry : legend) entry.Fill = Fill::kSolid;
  }
  DrawLegend(legend, LegendRow(plot));
}

// Compose is a plain function pointer, so all that varies must reach it through its arguments.
struct Histogram {
  Picture (*Compose)(const DurationData& data, const View& view, bool printing);
  KeyLine SecondKeyLine;
  bool Pages = false;
};

Reaction OnKey(const DurationData& data, const Histogram& histogram, View& view, KeyCode code) {
  switch (code) {
    case 'S':
      return Toggle(view.FromMinimum);
    case 'Y':
      return Toggle(view.TicksAtTotals);
    case 'R':
      return Toggle(view.AllPercentiles);
    case key::kPgUp:
    case key::kPgDn:
      // Series moves even where paging is off, but then nothing is redrawn, and the other two
      // Compose functions do not read it.
      view.Series = Wrapped(view.Series, PageStep(code), kNaturalSeries, data.LastSeries());
      return RedrawIf(histogram.Pages);
    default:
      return Reaction::kIgnore;
  }
}

void RunHistogram(const Ui& ui, const DurationData& data, const Histogram& histogram) {
  View view;
  // The second string is laid out column by column: each letter falls in the blank between the
  // brackets above it. Change both strings together.
  const KeyLine toggles{"< >cale   < >axis type   < >ange of Percentiles",
                        " S         Y              R"};
  const auto draw = [&](const GraphPage& page) {
    DrawPicture(ui, page, histogram.Compose(data, view, page.Printing), view, RangeOf(data, view));
    return true;
  };
  RunGraph(ui, {.Draw = draw,
                .KeyLines =
                    [&] {
                      return std::vector{toggles, histogram.SecondKeyLine};
                    },
                .OnKey = [&](KeyCode code) { return OnKey(data, histogram, view, code); },
                .HelpTopic = topic::kHistogram,
                .PrintShading = Shading::kDithered,
                .KeyColors = {.OneInkBand = ink::kGray}});
}

KeyLine OverlayKeys() { return {"< >rint   < >elp   < >uit", " P         H        Q"}; }

}  // namespace

void GraphWuaHistogram(const Ui& ui, const SeriesSetup& setup) {
  RunHistogram(
      ui, DataOfOneStudy(setup),
      {ReleasesAgainstNatural, {"< >rint   < >elp   <   >quit", " P         H        ESC"}});
}

void GraphAllFlowsHistogram(const Ui& ui, const DurationData& data) {
  RunHistogram(ui, data, {StudiesAtAllFlows, OverlayKeys()});
}

void GraphSingleFlowHistogram(const Ui& ui, const DurationData& data) {
  // The paging keys come first in the joined line, with the usual overlay keys after them.
  const KeyLine paging{"<    /    > next/prev flow   ", " PgUp PgDn"};
  RunHistogram(
      ui, data,
      {.Compose = StudiesAtOneFlow, .SecondKeyLine = paging + OverlayKeys(), .Pages = true});
}

}  // namespace vardune::flowseries
