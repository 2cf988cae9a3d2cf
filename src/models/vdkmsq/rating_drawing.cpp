/*
 * Draws the rating graph for one section: a panel of settings, the plot frame, the curves, the
 * measured points and a legend. The switches and the computed curves are first turned into a list
 * of series, and the axes are sized from that list before anything is plotted. Both the plotted
 * curves and the legend come from the same list, so they agree. Stages are shown as heights above
 * the section's SZF, and PointOf makes that conversion for curves, measured points and banks
 * alike.
 */
#include "models/vdkmsq/rating_drawing.h"

#include "toolkit/data/derived_values.h"
#include "toolkit/graph/axes.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::models::vdkmsq {
namespace {

// Indexed by set number - 1 and used for a set's curve, its square and its digit, so that the
// three can be matched by eye.
constexpr int kSetColors[kSetCount] = {1, 2, 3, 5, 14};
constexpr LinePattern kOtherSetPattern = 0xFCFC;
constexpr Pen kCriticalPen{13, 0xF0F0};
constexpr Pen kRegressionPen{ink::kWhite, 0xAAAA};
constexpr Pen kBankPen{ink::kGray, 0xFF00};
// Also the mark by which ExtentOf knows the regression series, so no other series may carry this
// label.
constexpr char kRegressionLabel[] = "Log/log";
constexpr int kMargin = 20;

// The pen's type is qualified because the member has the same name as the type.
struct Series {
  std::string Label;
  vardune::Pen Pen;
  Curve Points;
};

struct RatingPicture {
  // A reference, so the picture must not outlive the study it was made from.
  const CrossSectionRecord& Section;
  RatingSwitches Switches;

  // Turns a flow and a level into plot coordinates: level 102.5 with an SZF of 100 gives a height
  // of 2.5. On plain axes a flow of 0 or less becomes a gap; on log axes LogPoint has the whole
  // say.
  WorldPoint PointOf(float flow, float level) const {
    const WorldPoint point{flow, level - Section.Szf};
    if (Switches.Logarithmic) return LogPoint(point);
    return flow > 0 ? point : kGap;
  }
  WorldPoint Measured(int set) const {
    return PointOf(Section.GivenFlow[set - 1], Section.CalStage[set - 1]);
  }
};

std::vector<Series> SeriesOf(const RatingPicture& picture, const RatingCurves& curves) {
  std::vector<Series> all;
  // Pairs flows[i] with Levels[i], so a flow list may not be longer than the levels. An empty list
  // adds no series and hence no legend entry.
  const auto add = [&](std::string label, Pen pen, const std::vector<float>& flows) {
    if (flows.empty()) return;
    all.push_back({std::move(label), pen});
    for (int i = 0; i < Count(flows); ++i) {
      all.back().Points.push_back(picture.PointOf(flows[i], curves.Levels[i]));
    }
  };
  for (const int set : CalibrationSetNumbers(picture.Section)) {
    const bool in_use = set == picture.Section.CalSet;
    // The set in use is always taken; the others come in only with AllSets, and then with a broken
    // line.
    if (!in_use && !picture.Switches.AllSets) continue;
    add("CAL" + NumberText(set), {kSetColors[set - 1], in_use ? kSolidLine : kOtherSetPattern},
        curves.Flows[set - 1]);
  }
  if (picture.Switches.CriticalCurve) add("Critical", kCriticalPen, curves.CriticalFlows);
  if (picture.Switches.RegressionCurve)
    add(kRegressionLabel, kRegressionPen, curves.RegressionFlows);
  return all;
}

// What would crowd the rating into a corner is left out: the regression curve, which may run far
// off, and in the usual range a bank high above.
Extent ExtentOf(const RatingPicture& picture, const RatingCurves& curves,
                const std::vector<Series>& all) {
  const CrossSectionRecord& section = picture.Section;
  Extent extent;
  for (const Series& series : all) {
    if (series.Label != kRegressionLabel) extent.Include(series.Points);
  }
  // Measured points count for every set, even one whose curve is hidden, because DrawRating marks
  // them all.
  for (const int set : CalibrationSetNumbers(section)) extent.Include(picture.Measured(set));
  const float top = curves.Levels.empty() ? section.LowBank : curves.Levels.back();
  // In the usual range the low bank is included only if it lies no further above the top level
  // than the top level lies above SZF. With SZF 100 and top 104, a bank at 108 is included and one
  // at 109 is not.
  if (picture.Switches.WideRange || section.LowBank - top <= top - section.Szf) {
    // Only Y is used, so the flow of 1 is a placeholder; it must be above 0, or PointOf would
    // return a gap on plain axes.
    extent.Y.Include(picture.PointOf(1, section.LowBank).Y);
  }
  if (picture.Switches.WideRange) extent.Y.Include(picture.PointOf(1, section.Thalweg).Y);
  return extent;
}

Axis AxisOf(const std::string& title, Range range, bool logarithmic, int intervals,
            std::string_view log_mask) {
  Axis axis = EvenAxis(title, range, kMargin, intervals, MaskForSize(range.High, {100, 10, 0.5}));
  if (logarithmic) {
    axis.Title += " (log/log)";
    // The log ticks are made from the window that EvenAxis has set, so the axis must exist first.
    axis.Ticks = LogTicks(axis.Window, log_mask);
  }
  axis.Grid = kDottedGrid;
  return axis;
}

std::string AdjustmentName(const HeaderRecord& header, const CrossSectionRecord& section) {
  if (header.BetaAdjustmentType == BetaAdjustment::kHydraulicRadius) return "Hydraulic Radius";
  if (header.BetaAdjustmentType == BetaAdjustment::kSubstrateSize) return "Substrate size";
  // With the remaining adjustment type the coefficient decides: 0 means that nothing is adjusted.
  return section.ConveyanceBeta != 0 ? "Discharge" : "none";
}

void DrawPanel(const Study& study, int number) {
  const HeaderRecord& header = study.Header;
  const CrossSectionRecord& section = study.Section(number);
  const auto yes_or_no = [](bool flag) { return std::string(flag ? "YES" : "NO"); };
  const bool manning = header.ConveyanceEquation == ConveyanceEquation::kManning;
  const bool substrate = header.BetaAdjustmentType == BetaAdjustment::kSubstrateSize;
  // Each row is a left and a right text; the three rows are drawn at y = 24, 35 and 46.
  const std::string rows[][2] = {
      {manning ? "Equation: MANNINGS" : "Equation: CHEZY",
       "CalSet to Use:" + NumberText(section.CalSet)},
      {"Adjustment: " + AdjustmentName(header, section),
       "Subtract HyRad from HyRad at SZF: " + yes_or_no(header.ReduceRadiusAtSzf)},
      {(substrate ? "Substrate size: " : "Beta Factor:") +
           FormatField(section.ConveyanceBeta, "####.####"),
       "Use Weighted Area: " + yes_or_no(header.UseWeightedAreaRadius)}};
  DrawTitle("CROSS-SECTION" + SpacedNumber(number) + " " + section.SectionName, 2, {font::kTall});
  int y = 24;
  for (const auto& [left, right] : rows) {
    DrawText(left, {62, y});
    DrawText(right, {302, y});
    y += 11;
  }
}

}  // namespace

// The extent has to be known before the frame is drawn, and the frame yields the plot that all
// later calls draw into.
void DrawRating(const GraphPage& page, const Study& study, int section_number,
                const RatingCurves& curves, RatingSwitches switches) {
  const RatingPicture picture{study.Section(section_number), switches};
  const std::vector<Series> all = SeriesOf(picture, curves);
  const Extent extent = ExtentOf(picture, curves, all);
  DrawPanel(study, section_number);
  Plot plot = DrawPlotFrame(CurveArea(page),
                            AxisOf("DISCHARGE", extent.X, switches.Logarithmic, 5, "#######"),
                            AxisOf("STAGE - SZF", extent.Y, switches.Logarithmic, 8, "####.##"));

  const double bank = picture.PointOf(1, picture.Section.LowBank).Y;
  PlotHorizontal(plot, bank, kBankPen);
  LabelPoint(plot, "low bank", {Opened(extent.X).Low, bank}, kBankPen.Color, {Align::kLeft, 10});
  std::vector<LegendEntry> legend;
  for (const Series& series : all) {
    PlotCurve(plot, series.Points, series.Pen);
    legend.push_back({series.Label, series.Pen});
  }
  // The squares come after the curves so that they lie on top, and they appear for all sets
  // whatever AllSets says.
  for (const int set : CalibrationSetNumbers(picture.Section)) {
    PlotMarker(plot, picture.Measured(set), kSetColors[set - 1], Marker::kSquare);
    LabelPoint(plot, IntToText(set), picture.Measured(set), kSetColors[set - 1],
               {Align::kCenter, 15});
  }
  DrawLegend(legend, plot.Area.Bottom + 36);
}

}  // namespace vardune::models::vdkmsq
