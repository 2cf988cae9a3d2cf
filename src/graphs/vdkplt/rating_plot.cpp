/*
 * Plots rating curves, one cross-section at a time, on plain or logarithmic axes. PlotRatingCurves
 * gathers the curves of all sections once, then RunGraph gets Draw and OnKey, which share one
 * View: keys change it and ask for a redraw, and Draw only reads it. Curves hold heights above the
 * stage of zero flow, because the logarithm is taken of the height; the WSL axis adds that stage
 * again in its labels. Every section in the View has at least one curve, and GoTo and SwitchSet
 * keep at least one curve shown.
 */
#include <algorithm>

#include "graphs/vdkplt/graph_help.h"
#include "graphs/vdkplt/levels_below_zero.h"
#include "graphs/vdkplt/plots.h"
#include "graphs/vdkplt/wsl_sets.h"
#include "hydraulics/lib/calibration_flows.h"
#include "toolkit/graph/graph_frame.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/notice.h"

namespace vardune::graphs::vdkplt {
namespace {

constexpr int kMargin = 40;
constexpr int kIntervals = 9;

// By a set's index: flow against the height above the stage of zero flow, where there is one.
struct SectionRatings {
  // Counted from 1 in the study. It is kept because sections without a curve are left out: if only
  // sections 1 and 3 have one, Place 2 is section 3.
  int SectionNumber = 0;
  std::array<Curve, kWslSets.size()> Curves;
};

struct View {
  const vardune::Study& Study;
  std::vector<SectionRatings> Sections;  // Only those with a curve.
  int TitleColor = ink::kGray;
  int Place = 1;  // In Sections.
  SetFlags Shown{};
  bool Logarithmic = false;

  const SectionRatings& Current() const { return Sections[Place - 1]; }
  bool IsPresent(int set_index) const { return !Current().Curves[set_index].empty(); }

  double Scaled(double value) const {
    return Logarithmic ? SafeLog10(static_cast<float>(value)) : value;
  }
};

std::vector<SectionRatings> GatherRatings(const Study& study, const hydraulics::WslTable& table) {
  std::vector<SectionRatings> sections;
  for (int index = 0; index < study.CrossSectionCount(); ++index) {
    SectionRatings ratings{index + 1};
    for (const WslSet& set : kWslSets) {
      for (int flow = 0; flow < study.Header.CalibrationFlowCount; ++flow) {
        const float level = hydraulics::PlottedLevel(study, table, {index, flow}, set.Method);
        const float height = level - study.Sections[index].Szf;
        // A level of 0 or less counts as none even when it stands above the stage of zero flow:
        // with -1 over a stage of -3 the height is 2, yet the point is left out. A height of 0 or
        // less has no logarithm.
        if (level <= 0 || height <= 0) continue;
        ratings.Curves[set.Index()].push_back({study.Header.CalibrationFlows[flow], height});
      }
      // The flows may be stored in any order, but a rating runs from the low flows to the high.
      std::ranges::stable_sort(ratings.Curves[set.Index()], {}, &WorldPoint::X);
    }
    if (!std::ranges::all_of(ratings.Curves, &Curve::empty)) sections.push_back(std::move(ratings));
  }
  return sections;
}

// The choice of sets carries over as far as the section has them.
Reaction GoTo(View& view, int place) {
  view.Place = place;
  for (const WslSet& set : kWslSets) view.Shown[set.Index()] &= view.IsPresent(set.Index());
  // None of the shown sets exists here, so all that do come on. On the first call the flags are
  // all off, which is how the graph gets its first curves.
  if (std::ranges::count(view.Shown, true) == 0) {
    for (const WslSet& set : kWslSets) view.Shown[set.Index()] = view.IsPresent(set.Index());
  }
  return Reaction::kRedraw;
}

// The ticks stand at equal steps of the quantity itself, also on the logarithmic scale.
Axis RatingAxis(const View& view, const std::string& title, Range range, float label_offset,
                std::string_view mask) {
  Range scaled;
  Axis axis{.Title = (view.Logarithmic ? "LOG " : "") + title,
            .Ticks = SteppedTicks(range, range.Span() / kIntervals, mask),
            .Grid = kDottedGrid,
            .TickLength = 0,
            .StackedTitle = true};
  for (Tick& tick : axis.Ticks) {
    // The right side is worked out before the assignment, so the label still sees the plain value.
    // A height of 2.5 over a stage of 92.5 is labelled 95 on both scales; only its place changes
    // to the logarithm.
    tick = {view.Scaled(tick.Value), GraphNumber(tick.Value + label_offset, mask)};
    scaled.Include(tick.Value);
  }
  axis.Window = Padded(scaled, kMargin);
  return axis;
}

// In one ink the screen tells the curves apart by pattern; the printed page, which has no legend,
// by label.
bool UsesPatterns(const GraphPage& page) { return page.OneInk && !page.Printing; }

Pen PenOf(const GraphPage& page, const WslSet& set) {
  return {set.Color(), UsesPatterns(page) ? set.FlowProfilePattern : kSolidLine};
}

void DrawRating(const GraphPage& page, Plot& plot, const View& view, const WslSet& set) {
  // A copy, since the points are scaled and, for print, reversed in place.
  Curve curve = view.Current().Curves[set.Index()];
  for (WorldPoint& point : curve) point = {view.Scaled(point.X), view.Scaled(point.Y)};
  PlotCurve(plot, curve, PenOf(page, set));
  PlotMarkers(plot, curve, set.Color());
  if (!page.Printing) return;
  std::ranges::reverse(curve);  // Ratings fan out towards the high flows.
  LabelCurve(plot, set.Label, curve, set.Color(), {Align::kRight, 12});
}

bool Draw(const GraphPage& page, const View& view) {
  const HeaderRecord& header = view.Study.Header;
  const CrossSectionRecord& section = view.Study.Section(view.Current().SectionNumber);
  Extent extent;
  // The calibration flows set the width, not only those with a point, so the flow axis stays put
  // when sets or sections change.
  for (float flow : hydraulics::CalibrationFlowList(header)) extent.X.Include(flow);
  std::vector<LegendEntry> legend;
  for (const WslSet& set : kWslSets) {
    const bool shown = view.Shown[set.Index()];
    if (shown) extent.Include(view.Current().Curves[set.Index()]);
    if (!view.IsPresent(set.Index())) continue;
    legend.push_back({std::string(set.RatingLabel), PenOf(page, set), shown,
                      UsesPatterns(page) ? Sample::kLine : Sample::kNone});
  }
  // Equal heights leave no span, and a ninth of it would give steps of 0. Heights that are all 2.5
  // get an axis from 2.5 to 3.5.
  if (!extent.Y.HasSpan()) extent.Y.High += 1;

  DrawTitle(header.Title1, 1, {font::kTall});
  DrawTitle("CROSS-SECTION" + NumberText(view.Current().SectionNumber) + ": " +
                TrimText(section.SectionName),
            20, {page.Tall() ? font::kLarge : font::kMedium, view.TitleColor, 10});
  const int view_bottom = page.Rows(400, 261);
  Axis flows = RatingAxis(view, "FLOW", extent.X, 0, "#######.#");
  flows.TitleAt = Pixel{230, view_bottom + 18};
  Plot plot = DrawPlotFrame({80, page.Rows(80, 72), 560, view_bottom}, flows,
                            RatingAxis(view, "WSL", extent.Y, section.Szf, "######.##"));
  for (const WslSet& set : kWslSets) {
    if (view.Shown[set.Index()]) DrawRating(page, plot, view, set);
  }
  if (!page.Printing) DrawLegend(legend, page.Bottom - 46, 30);
  return true;
}

Reaction SwitchSet(View& view, int set_index) {
  bool& shown = view.Shown[set_index];
  // The last curve shown can't be switched off, nor a set without a curve switched on; both only
  // sound a tone.
  if (shown ? std::ranges::count(view.Shown, true) > 1 : view.IsPresent(set_index)) {
    return Toggle(shown);
  }
  SpeakerTone(100, 2);
  return Reaction::kIgnore;
}

Reaction OnKey(View& view, KeyCode code) {
  if (IsSetKey(code)) return SwitchSet(view, code - '1');
  switch (code) {
    case '+':
      // Steps through the sections that have a curve, not through all of the study's.
      return GoTo(view, NextNumber(view.Place, Count(view.Sections)));
    case '-':
      return GoTo(view, PreviousNumber(view.Place, Count(view.Sections)));
    case key::kHome:
      return GoTo(view, 1);
    case key::kEnd:
      return GoTo(view, Count(view.Sections));
    case 'L':
      return Toggle(view.Logarithmic);
    default:
      return Reaction::kIgnore;
  }
}

// The second text holds the keys for the gaps in the first: " L" falls into "< >og". Both have to
// stay aligned column by column.
std::vector<KeyLine> KeyLines() {
  return {{"< >og    <  >Next/Prev XS   <    /   >1st/last XS",
           " L        +-                 HOME END"},
          {"<P>rint     < >elp     < >uit", " P           H          Q"}};
}

}  // namespace

void PlotRatingCurves(const Ui& ui, const Study& study, const hydraulics::WslReading& wsls) {
  if (study.Header.CalibrationFlowCount < 2 || study.Sections.empty()) {
    ShowNotice(ui, {"   Less than two Calibration Flows. Cannot plot Rating Curve(s). ", 7, 44});
    return;
  }
  // Below 0, yet above the stage of zero flow, by any method.
  const auto hides = [&](int section, int flow) {
    return std::ranges::any_of(kWslSets, [&](const WslSet& set) {
      const float level = hydraulics::PlottedLevel(study, wsls.Table, {section, flow}, set.Method);
      // GatherRatings leaves such a level out for being below 0, though its height would be above
      // 0.
      return level < 0 && level > study.Sections[section].Szf;
    });
  };
  if (!AcceptsLevelsBelowZero(ui, study, LevelsBelowZero(study, hides),
                              "   The rating curves would leave them out.")) {
    return;
  }
  View view{study, GatherRatings(study, wsls.Table)};
  // Has to come before GoTo, which looks into the first section.
  if (view.Sections.empty()) {
    ShowNotice(ui,
               {"   No WSLs found for Calibration Flows. Cannot plot Rating Curve(s). ", 7, 44});
    return;
  }
  if (!RequireGraphics(ui)) return;
  if (ui.Scheme == ColorScheme::kColor) view.TitleColor = 1;  // In grey it is as dark as the page.
  GoTo(view, 1);
  RunGraph(ui, {.Draw = [&](const GraphPage& page) { return Draw(page, view); },
                .KeyLines = KeyLines,
                .OnKey = [&](KeyCode code) { return OnKey(view, code); },
                .HelpTopic = kRatingHelp,
                .KeyColors = {.Keys = ink::kWhite}});
}

}  // namespace vardune::graphs::vdkplt
