/*
 * Plots the velocity adjustment factor, or the calculated flow, of cross sections against the
 * calibration flows. PlotVaf makes its checks, computes both curves of the sections once, and
 * gives RunGraph callbacks that share a single View. The key handlers change that View and answer
 * with a Reaction, and Draw derives range, axes, curves and labels from it afresh, so that no key
 * press recomputes velocities. Section numbers and FlowNumber count from 1, while Results and the
 * stored flows are indexed from 0.
 */
#include <algorithm>

#include "graphs/vdkplt/graph_help.h"
#include "graphs/vdkplt/levels_below_zero.h"
#include "graphs/vdkplt/plots.h"
#include "graphs/vdkplt/y_scale_entry.h"
#include "hydraulics/lib/calibration_flows.h"
#include "hydraulics/lib/cell_velocities.h"
#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/readiness.h"
#include "toolkit/graph/graph_frame.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"

namespace vardune::graphs::vdkplt {
namespace {

constexpr int kMargin = 20;
constexpr int kTickLength = 12;
constexpr Pen kUnityPen{ink::kDark, 0xFCFC};
constexpr Pen kCurrentFlowPen{ink::kGray, 0xAAAA};

// Against the calibration flows; 0 where the section has no level, or no velocities.
struct SectionResults {
  // Both curves hold one point for each calibration flow in stored order, so that FlowNumber - 1
  // finds the current flow in either.
  Curve CalculatedFlows;
  Curve Vafs;
  std::string Overflow;  // The box that names the first flow to which the velocities overflow.
};

// OnKey names kAtCurrentFlow to Cycle as the last value, so a value added after it must be named
// there instead.
enum class ScaleCycle { kAutomatic, kFromZero, kAtCurrentFlow };

struct View {
  const vardune::Study& Study;
  std::vector<SectionResults> Results;
  // Its count is that of the computed results, which can be smaller than the study's after an Esc.
  SectionGroup Group;
  bool Single = false;
  bool ShowsVaf = true;
  ScaleCycle Scale = ScaleCycle::kAutomatic;
  // While set, it replaces the range that Scale would give. The keys Y and T clear it.
  std::optional<Range> UserRange;
  int Intervals = kDefaultIntervals;
  int FlowNumber = 1;
  SectionLabels Labels = SectionLabels::kNumbers;

  bool HasGroups() const { return !GroupKeys(Group.SectionCount).Text.empty(); }

  // Single takes effect only when there are enough sections for group keys; with fewer, the whole
  // group stays in view even if A has set the flag. The stored Size is not touched, so leaving the
  // single view brings the old group size back.
  SectionGroup InView() const {
    return {Group.SectionCount, Single && HasGroups() ? 1 : Group.Size, Group.Start};
  }

  const Curve& CurveOf(int section_number) const {
    const SectionResults& results = Results[section_number - 1];
    return ShowsVaf ? results.Vafs : results.CalculatedFlows;
  }
};

// A section without a chosen method is read from its directly entered levels, so the table is not
// asked for kNone.
WslMethod MethodOf(const CrossSectionRecord& section) {
  return section.WslMethod == WslMethod::kNone ? WslMethod::kDirectEntry : section.WslMethod;
}

float LevelAt(const Study& study, const hydraulics::WslTable& table, int index, int flow_index) {
  return hydraulics::TabulatedLevel(study, table, {index, flow_index},
                                    MethodOf(study.Sections[index]));
}

SectionResults ComputeSection(const Study& study, const hydraulics::WslTable& table, int index) {
  const CrossSectionRecord& section = study.Sections[index];
  // The model depends on the section and not on the flow, so one calibration serves the whole
  // loop.
  const hydraulics::VelocityModel model = hydraulics::CalibrateCrossSection(study.Header, section);
  SectionResults results;
  for (int flow_index = 0; flow_index < study.Header.CalibrationFlowCount; ++flow_index) {
    const float flow = study.Header.CalibrationFlows[flow_index];
    const float level = LevelAt(study, table, index, flow_index);
    hydraulics::CellVelocities cells;
    // Without a level above 0 the cells keep their initial state. A point is pushed all the same,
    // because a gap would shift the later points away from their flow numbers.
    if (level > 0) cells = hydraulics::ComputeCellVelocities(model, flow, level);
    if (cells.Overflowed && results.Overflow.empty()) {
      results.Overflow =
          hydraulics::SectionOverflowText(model, index + 1, flow, level, "calibration flow");
    }
    results.CalculatedFlows.push_back({flow, cells.CalculatedFlow});
    results.Vafs.push_back({flow, cells.Vaf});
  }
  return results;
}

// Esc leaves out the sections that are still to come.
std::vector<SectionResults> ComputeReach(const Study& study, const hydraulics::WslTable& table) {
  std::vector<SectionResults> results;
  ConsoleWrite("Processing XS");
  for (int index = 0; index < study.CrossSectionCount(); ++index) {
    ConsoleWrite(SpacedNumber(index + 1));
    results.push_back(ComputeSection(study, table, index));
    // Tested after the result is stored, so the section just computed is kept. PlotVaf counts the
    // results rather than the study's sections, which keeps CurveOf within the vector after an
    // early stop.
    if (EscapePressed()) break;
  }
  return results;
}

// A typed range is used as it stands. Otherwise the range comes from the sections in view and so
// changes as the group moves. kAtCurrentFlow has the same range as kAutomatic and differs in its
// ticks.
Range ValueRange(const View& view) {
  if (view.UserRange) return *view.UserRange;
  Extent extent;
  for (int number = view.InView().First(); number <= view.InView().Last(); ++number) {
    extent.Include(view.CurveOf(number));
  }
  if (view.Scale == ScaleCycle::kFromZero) extent.Y.Include(0);
  return Opened(extent.Y);
}

Axis ValueAxis(const View& view, Range range) {
  const std::string_view mask = view.ShowsVaf ? "#####.###" : "######.#";
  Axis axis = EvenAxis(view.ShowsVaf ? "VELOCITY ADJUSTMENT FACTOR" : "CALCULATED FLOW", range,
                       kMargin, view.Intervals, mask);
  axis.Grid = kDottedGrid;
  axis.TickLength = kTickLength;
  axis.StackedTitle = true;
  if (view.Scale != ScaleCycle::kAtCurrentFlow) return axis;

  // The even ticks give way to one for each section in view, at its value for the current flow.
  // Three sections at 0.92, 1.01 and 1.10 give just those three ticks.
  axis.Grid.Color = ink::kGray;
  axis.Ticks.clear();
  for (int number = view.InView().First(); number <= view.InView().Last(); ++number) {
    const double value = view.CurveOf(number)[view.FlowNumber - 1].Y;
    axis.Ticks.push_back({value, GraphNumber(value, mask)});
  }
  return axis;
}

// A typed range takes away both the coloured tick on the flow axis and the vertical line in the
// plot.
bool MarksCurrentFlow(const View& view) {
  return view.Scale == ScaleCycle::kAtCurrentFlow && !view.UserRange;
}

Axis FlowAxis(const View& view) {
  const std::vector<float> flows = hydraulics::CalibrationFlowList(view.Study.Header);
  Range range;
  for (float flow : flows) range.Include(flow);
  Axis axis{.Title = "FLOW",
            .Window = Padded(range, kMargin),
            .Ticks = TicksAt(flows, MaskForSize(range.High)),
            .Grid = kDottedGrid,
            .LabelRows = 2};
  if (MarksCurrentFlow(view)) axis.Ticks[view.FlowNumber - 1].Color = ink::kKeys;
  return axis;
}

// Four colours more that can be told from the rest.
void WidenPalette() {
  SetPaletteRgb(5, {63, 30, 0});
  SetPaletteRgb(9, {13, 20, 43});
  SetPaletteRgb(10, {10, 50, 10});
  SetPaletteRgb(11, {10, 50, 60});
}

void Draw(const GraphPage& page, const View& view) {
  if (!page.OneInk) WidenPalette();
  const Range range = ValueRange(view);
  const Axis left = ValueAxis(view, range);
  // The bounds are strict: a VAF range of 0.8 to 1.3 gets the line and the right-hand axis, while
  // one that starts at 1 gets neither, as the line would fall on the frame.
  const bool spans_unity = range.Low < 1 && range.High > 1;
  const Axis right = spans_unity ? Axis{.Window = left.Window, .Ticks = {{1, "1.0"}}} : Axis{};
  DrawTitle(view.Study.Header.Title1, 0, {font::kTall});
  DrawTitle(left.Title + " by FLOW", 40, {font::kMedium, ink::kGray, 9});
  Plot plot = DrawPlotFrame(CurveArea(page), FlowAxis(view), left, right);
  if (spans_unity) PlotHorizontal(plot, 1, kUnityPen);
  if (MarksCurrentFlow(view)) {
    PlotVertical(plot, view.Study.Header.CalibrationFlows[view.FlowNumber - 1], kCurrentFlowPen);
  }
  const SectionGroup group = view.InView();
  // The flows may be stored in any order, but a curve runs from the low flows to the high.
  std::vector<Curve> curves;
  for (int number = group.First(); number <= group.Last(); ++number) {
    curves.push_back(view.CurveOf(number));
    // Sorts the copy, since FlowNumber indexes the results in stored order. Flows stored as 100,
    // 25, 50 are drawn as 25, 50, 100.
    std::ranges::stable_sort(curves.back(), {}, &WorldPoint::X);
    // The pen follows the section number, not the place in the group, so a section keeps its
    // colour when the group moves.
    PlotCurve(plot, curves.back(), CyclePen(number - 1));
    MarkLonePoints(plot, curves.back(), CyclePen(number - 1).Color);
  }
  // A second loop, so that every curve is on the page before the first label is placed.
  for (int number = group.First(); number <= group.Last(); ++number) {
    // The subspan below needs at least one point, and is empty when there is just one.
    const std::span<const WorldPoint> curve = curves[number - group.First()];
    const std::string label = SectionLabel(view.Study, number, view.Labels);
    const int color = CyclePen(number - 1).Color;
    // The curves lie closest together at the lowest flow, so that is the last place to try.
    if (!LabelCurve(plot, label, curve.subspan(1), color, {}))
      LabelCurve(plot, label, curve, color, {});
  }
}

// In each pair, the second string holds the key letters in the columns that the brackets of the
// first leave blank. The lines depend on the view: the flow keys appear only at kAtCurrentFlow,
// the paging keys only when there are groups.
std::vector<KeyLine> KeyLines(const View& view) {
  const bool picks_flow = view.Scale == ScaleCycle::kAtCurrentFlow;
  return {{"< >abels   < >ll/Single XS   <INS>show10   <DEL>show3",
           " L          A                 INS           DEL"},
          KeyLine{"< >ScaleCycle  < >pecifyYscale  ", " Y              S"} +
              (picks_flow ? KeyLine{"<  >Flow  ", " \x1B\x1A"} : KeyLine{}) +
              KeyLine{"< >ype  < >rint  < >uit  < >elp", " T       P        Q       H"},
          view.HasGroups() ? KeyLine{"<PgUp/Dn>Up/Dn Group <CTRL-PgUp/Dn>1st/Last Group",
                                     " PgUp/Dn              CTRL-PgUp/Dn"}
                           : KeyLine{}};
}

Reaction OnGroupKey(View& view, KeyCode code) {
  SectionGroup moved = view.InView();
  const int first = moved.First();
  if (code == key::kIns || code == key::kDel) {
    // Resizes the stored group, then puts its start back to the first section that was in view, so
    // that a new size does not jump to other sections.
    if (!MoveGroup(view.Group, code)) return Reaction::kIgnore;
    view.Group.Start = first;
    view.Single = false;
    return Reaction::kRedraw;
  }
  // Moves a copy of what is in view, so that a single view steps by its own size of 1. Only the
  // start is stored, and Group.Size waits for the return to groups.
  if (!MoveGroup(moved, code)) return Reaction::kIgnore;
  view.Group.Start = moved.First();
  return Reaction::kRedraw;
}

Reaction SpecifyScale(const GraphPage& page, View& view) {
  // Read before the reset, because the range now in force is what the prompts offer. Esc therefore
  // also drops a range typed earlier, and Scale decides again.
  const Range range = ValueRange(view);
  view.UserRange.reset();
  if (const auto scale = EnterYScale(page, {range, view.Intervals}, Padded(range, kMargin).High)) {
    view.UserRange = scale->Range;
    view.Intervals = scale->Intervals;
  }
  return Reaction::kRedraw;
}

Reaction OnKey(const GraphPage& page, View& view, KeyCode code) {
  const int flow_count = view.Study.Header.CalibrationFlowCount;
  switch (code) {
    case 'A':
      // Stored before the toggle, so that the new view starts out from the section that now comes
      // first.
      view.Group.Start = view.InView().First();
      return Toggle(view.Single);
    case 'Y':
      view.UserRange.reset();
      return Cycle(view.Scale, ScaleCycle::kAtCurrentFlow);
    case 'S':
      return SpecifyScale(page, view);
    case key::kLeft:
    case key::kRight:
      if (view.Scale != ScaleCycle::kAtCurrentFlow) return Reaction::kIgnore;
      view.FlowNumber =
          (code == key::kLeft ? PreviousNumber : NextNumber)(view.FlowNumber, flow_count);
      return Reaction::kRedraw;
    case 'T':
      // A range typed for one quantity would not suit the other.
      view.UserRange.reset();
      return Toggle(view.ShowsVaf);
    case 'L':
      return Cycle(view.Labels, SectionLabels::kNames);
    default:
      return OnGroupKey(view, code);
  }
}

// The first section in view whose velocities overflow at a flow, which its curve gives as 0.
std::optional<GraphWarning> OverflowWarning(const View& view) {
  for (int number = view.InView().First(); number <= view.InView().Last(); ++number) {
    const std::string& text = view.Results[number - 1].Overflow;
    if (!text.empty()) return GraphWarning{text, {62, 62, 60}};
  }
  return std::nullopt;
}

}  // namespace

void PlotVaf(const Ui& ui, const Study& study, const hydraulics::WslReading& wsls) {
  if (!RequireGraphics(ui)) return;
  ShowGraphHeading(ui, "VAF Graph");
  if (!RequireCalibrationFlows(ui, study.Header)) return;
  // Below 0, yet above the bed.
  const auto hides = [&](int section, int flow) {
    // ComputeSection takes a level of 0 or below as no water, so these levels would go unnoticed.
    // With the bed at -5, a level of -2 counts here and one of -6 does not.
    const float level = LevelAt(study, wsls.Table, section, flow);
    return level < 0 && level > study.Sections[section].Thalweg;
  };
  if (!AcceptsLevelsBelowZero(ui, study, LevelsBelowZero(study, hides),
                              "   The VAF plot would count them as dry, with a VAF of 0.")) {
    return;
  }
  View view{study, ComputeReach(study, wsls.Table)};
  view.Group.SectionCount = Count(view.Results);
  // The key callback receives only a key code, yet the scale prompts need a page to draw on, so
  // the last one drawn is kept.
  GraphPage drawn;
  const auto draw = [&](const GraphPage& page) {
    drawn = page;
    Draw(page, view);
    return true;
  };
  RunGraph(ui, {.Draw = draw,
                .KeyLines = [&] { return KeyLines(view); },
                .OnKey = [&](KeyCode code) { return OnKey(drawn, view, code); },
                .HelpTopic = kVafHelp,
                .Warning = [&] { return OverflowWarning(view); }});
}

}  // namespace vardune::graphs::vdkplt
