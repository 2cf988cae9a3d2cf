/*
 * Draws bed and water-surface elevations against distance along the reach for the group of
 * cross-sections in view. DrawProfile works in stages that feed one another: sites give the
 * distances, sites and series give the surfaces, and these give the levels from which the
 * elevation range is found. Just then can the frame be drawn, and the plot it returns places the
 * lines, markers and labels. Sites and surfaces also cover sections outside the group and share
 * one index, so a point of a surface belongs to the site at the same place.
 */
#include "graphs/profile/profile_view.h"

#include <algorithm>

#include "toolkit/graph/graph_frame.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::graphs {
namespace {

constexpr float kEqualSpacing = 10;
constexpr int kMargin = 20;
constexpr int kLevelIntervals = 12;
constexpr Pen kLevelGrid{ink::kDark, 0x8000};
constexpr LinePattern kSectionLine = 0xEEEE;

// A cross-section's place in the graph.
struct Site {
  // Counts from 0 within the whole study, not within the sections of the graph.
  int Index = 0;
  const CrossSectionRecord* Section = nullptr;
  float Distance = 0;
  bool InView = false;
};

std::vector<Site> SitesOf(const ProfileView& view) {
  const int first = view.Graph.FirstSection - 1;
  // The span must lie within the study's sections; RunProfileGraph clamps the first and last
  // section for this.
  const auto sections = std::span(view.Study.Sections).subspan(first, view.Group.SectionCount);
  const std::vector<float> distances = SectionDistances(sections);
  std::vector<Site> sites;
  for (int place = 0; place < Count(sections); ++place) {
    // First and Last count from 1, place from 0. With First 4 and Last 6, places 3, 4 and 5 are in
    // view. Equal distances put the sections at 0, 10, 20 and so on.
    sites.push_back(
        {first + place, &sections[place],
         view.EqualDistances ? kEqualSpacing * static_cast<float>(place) : distances[place],
         place + 1 >= view.Group.First() && place < view.Group.Last()});
  }
  return sites;
}

std::vector<int> FlowIndices(const ProfileView& view) {
  // FlowNumber counts from 1, the indices from 0.
  if (view.Graph.OneFlowAtATime) return {view.FlowNumber - 1};
  std::vector<int> flows;
  for (int flow = 0; flow < view.Study.Header.CalibrationFlowCount; ++flow) flows.push_back(flow);
  return flows;
}

const ProfileSeries* ChosenSeries(const ProfileView& view, const CrossSectionRecord& section) {
  const auto series =
      std::ranges::find(view.Graph.Series, section.WslMethod, &ProfileSeries::Method);
  // The test for kNone is needed because a series may have kNone as its own method, and a section
  // without a method would then be matched to it.
  return section.WslMethod == WslMethod::kNone || series == view.Graph.Series.end() ? nullptr
                                                                                    : &*series;
}

int MethodColor(const ProfileView& view, const Site& site) {
  const ProfileSeries* series = ChosenSeries(view, *site.Section);
  return series == nullptr ? ink::kGray : series->Pen.Color;
}

// One water surface: a point for each site, and the pen of the stretch that leads up to it.
struct Surface {
  Curve Points;
  std::vector<Pen> Pens;
};

// Without a series, each site gives the level of its own method.
Surface SurfaceOf(const ProfileView& view, std::span<const Site> sites, int flow,
                  const ProfileSeries* series) {
  Surface surface;
  for (const Site& site : sites) {
    const ProfileSeries* source = series ? series : ChosenSeries(view, *site.Section);
    // A site without a source still gets a point, from level 0, which stands for no level. Leaving
    // it out would shift the later points away from their sites.
    surface.Points.push_back(
        LevelPoint(site.Distance, source ? source->Level({site.Index, flow}) : 0));
    surface.Pens.push_back(series ? series->Pen : Pen{MethodColor(view, site)});
  }
  return surface;
}

// The Chosen view has one surface for each flow, whatever is switched on. Otherwise there is one
// for each flow and shown series: 3 flows and 2 shown series give 6.
std::vector<Surface> SurfacesOf(const ProfileView& view, std::span<const Site> sites) {
  std::vector<Surface> surfaces;
  for (int flow : FlowIndices(view)) {
    if (view.IsChosen()) surfaces.push_back(SurfaceOf(view, sites, flow, nullptr));
    for (const ProfileSeries& series : view.Graph.Series) {
      if (!view.IsChosen() && series.Shown)
        surfaces.push_back(SurfaceOf(view, sites, flow, &series));
    }
  }
  return surfaces;
}

std::vector<float> LevelsInView(std::span<const Site> sites, std::span<const Surface> surfaces) {
  std::vector<float> levels;
  for (int place = 0; place < Count(sites); ++place) {
    for (const Surface& surface : surfaces) {
      const WorldPoint point = surface.Points[place];
      // Points without a finite level are passed over, so that they neither stretch the scale nor
      // get a tick.
      if (sites[place].InView && IsFinite(point)) levels.push_back(static_cast<float>(point.Y));
    }
  }
  return levels;
}

// With kLevels the range comes from the water levels alone, with kBedToBanks from thalwegs and low
// banks alone, and otherwise from levels and thalwegs together.
Range ElevationRange(ProfileScale scale, std::span<const Site> sites,
                     std::span<const float> levels) {
  Range range;
  for (float level : levels) {
    if (scale != ProfileScale::kBedToBanks) range.Include(level);
  }
  for (const Site& site : sites) {
    // A section without points has no bed to measure, so it adds nothing to the range.
    if (!site.InView || site.Section->Points.empty()) continue;
    if (scale != ProfileScale::kLevels) range.Include(site.Section->Thalweg);
    if (scale == ProfileScale::kBedToBanks) range.Include(site.Section->LowBank);
  }
  // A very small span is widened by 0.05 at each end: 100.02 to 100.06 becomes 99.97 to 100.11.
  if (range.HasSpan() && range.Span() < 0.1) return {range.Low - 0.05, range.High + 0.05};
  return Opened(range, 0.5);
}

Axis ElevationAxis(const ProfileView& view, Range range, std::span<const float> levels) {
  Axis axis{.Title = "ELEVATION",
            .Window = Padded(range, kMargin),
            .Grid = kLevelGrid,
            .StackedTitle = true};
  if (view.Graph.OneFlowAtATime) {
    const double step = axis.Window.Span() / kLevelIntervals;
    const std::string_view mask = axis.Window.Span() > 10 ? "######.#" : "#####.##";
    // Even ticks start one step inside the window and stop one step before its top. A window from
    // 94 to 106 has a step of 1 and ticks from 95 to 105.
    axis.Ticks = view.TicksAtLevels
                     ? TicksAt(levels, mask)
                     : SteppedTicks({axis.Window.Low + step, axis.Window.High - step}, step, mask);
    return axis;
  }
  std::string_view mask = range.Span() > 5 ? "######.#" : "#####.##";
  // Overrides the mask chosen above, so it has to follow it. The span tested here is that of the
  // elevations before padding.
  if (view.Graph.WholeNumberTicks && range.Span() > 10) mask = "########";
  axis.Ticks = EvenTicks(range, kLevelIntervals, mask);
  return axis;
}

Axis DistanceAxis(const ProfileView& view, std::span<const float> distances, Range range) {
  // Equal spacing is not a real distance, so the axis gets neither title nor ticks.
  if (view.EqualDistances) return {.Window = Padded(range, kMargin)};
  return {.Title = "DISTANCE",
          .Window = Padded(range, kMargin),
          .Ticks = TicksAt(distances, "######.#"),
          .LabelRows = 2};
}

void DrawSectionLine(const Plot& plot, const ProfileView& view, const Site& site,
                     Range elevations) {
  const CrossSectionRecord& section = *site.Section;
  const int color = view.IsChosen() ? MethodColor(view, site) : ink::kGray;
  if (!view.Graph.OneFlowAtATime) {
    // With the bed at or above the top of the range there is nothing to draw upwards. Otherwise
    // the line runs from the thalweg to the high point, cut off at the top: a high point of 120 in
    // a range up to 110 ends at 110.
    if (section.Points.empty() || section.Thalweg >= elevations.High) return;
    const double top = std::min<double>(section.HighPoint, elevations.High);
    PlotLine(plot, {site.Distance, section.Thalweg}, {site.Distance, top}, {color});
  } else if (view.Labels != SectionLabels::kNone) {
    // With one flow at a time, the line does not show the bed: it spans the whole range as a guide
    // to the label, and goes when labels are off.
    PlotLine(plot, {site.Distance, elevations.Low}, {site.Distance, elevations.High},
             {view.IsChosen() ? color : ink::kDark, kSectionLine});
  }
}

// The lines run on to the neighbours of the group, out of the frame.
void DrawSurface(const Plot& plot, std::span<const Site> sites, const Surface& surface) {
  for (int place = 0; place < Count(sites); ++place) {
    // One end in view is enough. With places 3 to 5 in view, the stretches from 2 to 3 and from 5
    // to 6 are drawn too, but markers go to 3, 4 and 5 only.
    if (place > 0 && (sites[place - 1].InView || sites[place].InView)) {
      PlotLine(plot, surface.Points[place - 1], surface.Points[place], surface.Pens[place]);
    }
    if (sites[place].InView) PlotMarker(plot, surface.Points[place], surface.Pens[place].Color);
  }
}

std::vector<LegendEntry> LegendOf(const ProfileView& view) {
  std::vector<LegendEntry> legend;
  for (const ProfileSeries& series : view.Graph.Series) {
    if (!IsPresent(view, series)) continue;
    const auto uses_it = [&](const auto& section) {
      // Compares addresses, which works because both sides refer to elements of view.Graph.Series.
      // A loop over copies would find no match.
      return ChosenSeries(view, section) == &series;
    };
    if (!view.IsChosen()) {
      legend.push_back({series.Label, series.Pen, series.Shown});
    } else if (std::ranges::any_of(view.Study.Sections, uses_it)) {
      // The Chosen view lists just the series whose method some section of the study uses. It
      // passes on the colour alone, as SurfaceOf does for the lines of this view.
      legend.push_back({series.Label, {series.Pen.Color}});
    }
  }
  return legend;
}

void DrawTitles(const ProfileView& view) {
  const HeaderRecord& header = view.Study.Header;
  DrawTitle(header.Title1, 0, {font::kTall});
  if (!view.Graph.OneFlowAtATime) return DrawTitle(header.Title2, 20);
  DrawTitle("CALIBRATION FLOW:" + NumberText(header.CalibrationFlows[view.FlowNumber - 1]), 24,
            {font::kTall, ink::kGray, 9});
}

void ReportNoDimensions(const ProfileView& view) {
  if (view.Graph.OneFlowAtATime) {
    GraphMessage(
        "   XY data has no dimensions (Xmax = Xmin or Ymax = Ymin.) "
        "Are your Reach Distances set? Have you Calculated WSL? Hit a key...",
        {60, 80}, {300, 2});
  } else {
    GraphMessage(
        "   X data has no dimensions (Xmax = Xmin)  Are your Reach Distances set? Hit a key...",
        {60, 10}, {500, 2});
  }
}

}  // namespace

// Looks at all sections of the graph and not just the group in view, so that keys and legend stay
// the same from group to group. With one flow at a time only the current flow counts, so a series
// can come and go as the flow changes.
bool IsPresent(const ProfileView& view, const ProfileSeries& series) {
  for (int place = 0; place < view.Group.SectionCount; ++place) {
    for (int flow : FlowIndices(view)) {
      if (series.Level({view.Graph.FirstSection - 1 + place, flow}) > 0) return true;
    }
  }
  return false;
}

bool DrawProfile(const GraphPage& page, const ProfileView& view) {
  const std::vector<Site> sites = SitesOf(view);
  // Cuts the end off first and then the start, so First - 1 still counts from the first site.
  // First 4 and Last 6 leave the sites at 3, 4 and 5.
  const auto in_view = std::span(sites).first(view.Group.Last()).subspan(view.Group.First() - 1);
  std::vector<float> distances;
  Range reach;
  for (const Site& site : in_view) {
    distances.push_back(site.Distance);
    reach.Include(site.Distance);
  }
  // A single section, or several at one distance, gives no width to scale by. Leaving here, before
  // any title or frame is drawn, keeps the message on its own.
  if (!reach.HasSpan()) {
    ReportNoDimensions(view);
    return false;
  }
  const std::vector<Surface> surfaces = SurfacesOf(view, sites);
  const std::vector<float> levels = LevelsInView(sites, surfaces);
  const Range elevations = ElevationRange(view.Scale, sites, levels);
  const bool one_flow = view.Graph.OneFlowAtATime;

  DrawTitles(view);
  const PixelBox area = one_flow ? CurveArea(page) : ProfileArea(page);
  const int under = area.Bottom + 1;  // The first row under the view.
  Axis bottom = DistanceAxis(view, distances, reach);
  bottom.TitleAt = Pixel{275, under + 22};
  Plot plot = DrawPlotFrame(area, bottom, ElevationAxis(view, elevations, levels));
  // Section lines come before the surfaces, so that water levels are drawn over them.
  for (const Site& site : in_view) DrawSectionLine(plot, view, site, elevations);
  for (const Surface& surface : surfaces) DrawSurface(plot, sites, surface);
  for (const Site& site : in_view) {
    // Labels hang on the lower edge with one flow at a time and on the upper edge otherwise. The
    // edge is read from the plot's window, which is wider than the elevations because of the
    // margin.
    const WorldPoint edge{site.Distance, one_flow ? plot.Window.Y.Low : plot.Window.Y.High};
    LabelPoint(plot, SectionLabel(view.Study, site.Index + 1, view.Labels), edge,
               MethodColor(view, site), {.Rows = 2});
  }
  DrawLegend(LegendOf(view), under + (one_flow ? 33 : 34), 3);
  return true;
}

}  // namespace vardune::graphs
