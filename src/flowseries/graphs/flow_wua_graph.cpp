/*
 * Draws weighted usable area against discharge and redraws it as keys change the view.
 * GraphFlowVersusWua first sorts a copy of the given plot by flow, then hands RunGraph a draw
 * function and a key handler that share one View. The key handler only alters that View; each draw
 * derives titles, axes, points and labels from it afresh, so no drawn state needs to be kept in
 * step. The value scale is computed from the same point lists as the curves, which keeps percent
 * view and gaps consistent between the two.
 */
#include "flowseries/graphs/flow_wua_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "habitat/lib/wua_result_file.h"
#include "toolkit/text/texts.h"

namespace vardune::flowseries {
namespace {

// Lies one below the first set, so that paging can take in the gross area by starting its range at
// -1 instead of 0.
constexpr int kGrossAreaPage = -1;
constexpr double kWholeArea = 100;  // Percent.
constexpr Pen kGrossPen{ink::kWhite, 0xCCCC};

// What the keys have chosen. CurveSet keeps its value while all sets are shown, so that singling
// out can resume from it.
struct View {
  bool Single = false;
  int CurveSet = 0;  // Or kGrossAreaPage.
  bool Percent = false;
  bool Gross = false;
  int ScaleIndex = 0;
  int LabelIndex = 0;
};

// On the gross area page no curve is shown, whatever Single says; code that goes back to all sets
// must therefore leave that page first.
bool IsShown(const WuaCurve& curve, const View& view) {
  return view.CurveSet != kGrossAreaPage && (!view.Single || curve.CurveSet == view.CurveSet);
}

// A negative area or percentage becomes a gap and so breaks the line. Wua, and in the percent view
// GrossAreas too, must hold a value for every flow of the table.
Curve PointsOf(const FlowWuaPlot& content, const WuaCurve& curve, const View& view) {
  const FlowTable& table = content.Tables[curve.Table];
  Curve points;
  for (int row = 0; row < Count(table.Flows); ++row) {
    const double value = view.Percent
                             ? habitat::PercentOfGross(curve.Wua[row], table.GrossAreas[row])
                             : curve.Wua[row];
    points.push_back(value < 0 ? kGap : WorldPoint{table.Flows[row], value});
  }
  return points;
}

// Of the tables that have something to do with what is shown.
std::vector<Curve> GrossCurves(const FlowWuaPlot& content, const View& view) {
  std::vector<Curve> curves;
  for (int index = 0; index < Count(content.Tables); ++index) {
    const bool in_view = std::ranges::any_of(content.Curves, [&](const WuaCurve& curve) {
      return curve.Table == index && IsShown(curve, view);
    });
    // The gross area page takes every table, as no curve is shown there that could pick one out.
    if (!in_view && view.CurveSet != kGrossAreaPage) continue;
    const FlowTable& table = content.Tables[index];
    Curve& points = curves.emplace_back();
    for (int row = 0; row < Count(table.Flows); ++row) {
      points.push_back({table.Flows[row], view.Percent ? kWholeArea : table.GrossAreas[row]});
    }
  }
  return curves;
}

Range ValueRange(const FlowWuaPlot& content, View view) {
  const Scale& scale = content.Scales[view.ScaleIndex];
  // Unless the scale fits the single set, the local copy of the view goes back to all sets, so the
  // scale stays the same from page to page. The caller's view is untouched.
  if (!view.Single || !scale.FitsSingle) view = {.Percent = view.Percent, .Gross = view.Gross};
  Extent shown;
  for (const WuaCurve& curve : content.Curves) {
    if (IsShown(curve, view)) shown.Include(PointsOf(content, curve, view));
  }
  Range values = shown.Y;
  for (const Curve& gross : GrossCurves(content, view)) {
    for (const WorldPoint point : gross) {
      // A gross area above the curves raises the top only while Gross is on; a lower one can only
      // move the foot. With curves from 200 to 900 and gross areas of 1500 and 150, Gross makes
      // the top 1500, but the foot stays at 200 unless GrossLowersMinimum is set, which brings it
      // to 150.
      const bool counts = point.Y > values.High ? view.Gross
                                                : view.CurveSet == kGrossAreaPage ||
                                                      (content.GrossLowersMinimum && point.Y > 0);
      if (counts) values.Include(point.Y);
    }
  }
  return ApplyScale(scale, values);
}

Axis FlowAxis(const FlowWuaPlot& content) {
  std::vector<float> flows;
  for (const FlowTable& table : content.Tables) {
    flows.insert(flows.end(), table.Flows.begin(), table.Flows.end());
  }
  Range range;
  // The range is taken before flows of 0 and below are dropped: with flows of 0, 10 and 50 the
  // window still covers 0, but only 10 and 50 get ticks.
  for (const float flow : flows) range.Include(flow);
  std::erase_if(flows, [](float flow) { return flow <= 0; });
  std::ranges::sort(flows);
  return {.Title = "SIMULATED DISCHARGE",
          .Window = Padded(range, 20),
          .Ticks = TicksAt(flows, MaskForSize(range.High, {500, 50, 10})),
          .Grid = content.Grid.value_or(kMarkGrid)};
}

void DrawTitles(const Ui& ui, const FlowWuaPlot& content, const View& view) {
  const int color = TextColour(ui);
  DrawTitle(content.Title, 0, {font::kTall, color});
  DrawTitle("Simulated Discharge by " +
                (view.Percent ? "Percent of Total Area"
                              : "Weighted Usable Area per 1000 " + content.DistanceUnits),
            28, {font::kMedium, color});
  // Without set titles there is nothing to index below, so the gross area page goes unnamed too.
  if (!view.Single || content.CurveSetTitles.empty()) return;
  const std::string name =
      view.CurveSet == kGrossAreaPage ? "GROSS AREA" : content.CurveSetTitles[view.CurveSet];
  if (content.Title.empty()) {
    DrawTitle(name, 1, {font::kTall, color});
  } else {
    DrawTitle(name, 44, {font::kMedium, color, 7});
  }
}

void DrawCurve(Plot& plot, const Curve& points, Pen pen) {
  PlotCurve(plot, points, pen);
  MarkLonePoints(plot, points, pen.Color);
}

void DrawCurves(const Ui& ui, Plot& plot, const FlowWuaPlot& content, const View& view) {
  // In the percent view the gross area is a flat line at 100, drawn only on request. Leaving the
  // list empty drops its label as well.
  const bool draws_gross = view.Gross && (!view.Percent || content.DrawsHundredPercent);
  const std::vector<Curve> gross_curves =
      draws_gross ? GrossCurves(content, view) : std::vector<Curve>{};
  const auto pen_of = [&](const WuaCurve& curve) {
    return view.Single ? curve.SinglePen : curve.Pen;
  };
  // Gross areas go first so that the curves lie over them, and labels follow once all lines stand.
  for (const Curve& gross : gross_curves) DrawCurve(plot, gross, kGrossPen);
  for (const WuaCurve& curve : content.Curves) {
    if (IsShown(curve, view)) DrawCurve(plot, PointsOf(content, curve, view), pen_of(curve));
  }

  // An index equal to the number of labels is the step without any. The first curve's count speaks
  // for all, so every curve needs as many labels as the first.
  if (content.Curves.empty() || view.LabelIndex >= Count(content.Curves.front().Labels)) return;
  if (view.Single && !content.LabelsSingleSet) return;
  const LabelPlace place{Align::kLeft, content.LabelRise};
  for (const Curve& gross : gross_curves) {
    LabelCurve(plot, "GROSS AREA", gross, TextColour(ui), place);
  }
  for (const WuaCurve& curve : content.Curves) {
    if (!IsShown(curve, view)) continue;
    LabelCurve(plot, curve.Labels[view.LabelIndex], PointsOf(content, curve, view),
               pen_of(curve).Color, place);
  }
}

Reaction TurnPage(const FlowWuaPlot& content, View& view, int step) {
  // With all of three sets shown and set 0 current, PgUp singles out set 1, or set 0 itself if
  // FirstPageKeyStays is set.
  if (view.Single || !content.FirstPageKeyStays) {
    const int first = view.Gross && content.PagesToGrossArea ? kGrossAreaPage : 0;
    view.CurveSet = Wrapped(view.CurveSet, step, first, Count(content.CurveSetTitles) - 1);
  }
  view.Single = true;
  return Reaction::kRedraw;
}

Reaction ChooseFromList(const FlowWuaPlot& content, View& view) {
  if (!content.ChooseCurveSet) return Reaction::kIgnore;
  // The gross area page is offered as set 0, since the callback expects the index of a set. Its
  // answer is used unchecked and must be a valid index.
  if (const std::optional<int> chosen = content.ChooseCurveSet(std::max(view.CurveSet, 0))) {
    view.CurveSet = *chosen;
    view.Single = true;
  }
  // Redraws even when nothing was chosen, because the list has taken the screen.
  return Reaction::kRedraw;
}

Reaction OnKey(const FlowWuaPlot& content, View& view, KeyCode code) {
  switch (code) {
    case 'T':
      return Toggle(view.Percent);
    case 'G':
      // Leaves the gross area page, which would otherwise stay up with its only content switched
      // off.
      view.CurveSet = std::max(view.CurveSet, 0);
      return Toggle(view.Gross);
    case 'A':
      if (view.Single && (content.AllReturnsToFirst || view.CurveSet == kGrossAreaPage)) {
        view.CurveSet = 0;
      }
      return Toggle(view.Single);
    case 'S':
      view.ScaleIndex = NextScale(content.Scales, view.ScaleIndex, view.Single);
      return Reaction::kRedraw;
    case 'L':
      if (content.Curves.empty()) return Reaction::kIgnore;
      // The upper bound is the count itself, not the last index: two labels give 0, 1, 2 and then
      // 0 again, where 2 shows none.
      view.LabelIndex = Wrapped(view.LabelIndex, 1, 0, Count(content.Curves.front().Labels));
      return Reaction::kRedraw;
    case 'C':
      return ChooseFromList(content, view);
    case key::kPgUp:
    case key::kPgDn:
      return TurnPage(content, view, PageStep(code));
    default:
      return Reaction::kIgnore;
  }
}

}  // namespace

FlowWuaPlot InFlowOrder(FlowWuaPlot content) {
  for (int index = 0; index < Count(content.Tables); ++index) {
    FlowTable& table = content.Tables[index];
    // Sorts row numbers rather than flows, so that one order can be applied to several lists.
    // Flows of 30, 10 and 20 give rows 1, 2, 0, and gross areas of 5, 6 and 7 then become 6, 7, 5.
    std::vector<int> rows(table.Flows.size());
    for (int row = 0; row < Count(rows); ++row) rows[row] = row;
    // A flow that is no number goes last, where it breaks no order.
    std::ranges::stable_sort(rows, {}, [&](int row) {
      const float flow = table.Flows[row];
      return std::isnan(flow) ? std::numeric_limits<float>::infinity() : flow;
    });
    const auto reorder = [&](std::vector<float>& values) {
      // A list of another length does not match the rows and stays as it is.
      if (values.size() != rows.size()) return;
      std::vector<float> ordered;
      for (const int row : rows) ordered.push_back(values[row]);
      values = std::move(ordered);
    };
    reorder(table.Flows);
    reorder(table.GrossAreas);
    for (WuaCurve& curve : content.Curves) {
      if (curve.Table == index) reorder(curve.Wua);
    }
  }
  return content;
}

void GraphFlowVersusWua(const Ui& ui, const FlowWuaPlot& given) {
  const FlowWuaPlot content = InFlowOrder(given);
  View view;
  const auto draw = [&](const GraphPage& page) {
    DrawTitles(ui, content, view);
    const std::string title =
        view.Percent ? "PERCENT OF TOTAL AREA" : "WEIGHTED USABLE AREA PER 1000";
    Axis values = ValueAxis(title, ValueRange(content, view));
    values.Grid = content.Grid.value_or(values.Grid);
    Plot plot = DrawPlotFrame(CurveArea(page), FlowAxis(content), values);
    DrawCurves(ui, plot, content, view);
    return true;
  };
  RunGraph(ui, {.Draw = draw,
                .KeyLines = [&] { return content.KeyLines; },
                .OnKey = [&](KeyCode code) { return OnKey(content, view, code); },
                .HelpTopic = content.HelpTopic,
                .KeyColors = KeyColorsOf(ui)});
}

}  // namespace vardune::flowseries
