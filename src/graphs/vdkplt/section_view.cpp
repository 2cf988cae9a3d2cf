/*
 * Turns a SectionView into a picture: WaterSurfaces works out which levels are to be seen and
 * their velocities, and DrawSection fits the axes round them and draws bed, water and velocities.
 * Heights and velocities share the distance axis but have a scale each, held as two plots in
 * SectionPlots. DrawWaterSurface draws one surface on both, so that the information mode can pick
 * one out again with another pen. The view is only read here.
 */
#include "graphs/vdkplt/section_view.h"

#include <algorithm>

#include "hydraulics/lib/cell_velocities.h"
#include "toolkit/graph/graph_frame.h"
#include "toolkit/text/texts.h"

namespace vardune::graphs::vdkplt {
namespace {

std::vector<float> LevelsOf(const SectionView& view, int section_number, const WslSet& set) {
  std::vector<float> levels;
  for (int flow = 0; flow < view.Study.Header.CalibrationFlowCount; ++flow) {
    // One entry for each flow, also where there is no level, so the position in the list is the
    // flow's index. Sections count from 1 in the view and from 0 in this lookup: section 3 is read
    // at 2.
    levels.push_back(
        hydraulics::PlottedLevel(view.Study, view.Table, {section_number - 1, flow}, set.Method));
  }
  return levels;
}

Extent CommonExtent(const SectionView& view) {
  Extent extent;
  for (int number = 1; number <= view.Study.CrossSectionCount(); ++number) {
    const Curve bed = BedCurve(view.Study.Section(number));
    // Takes in all sets, shown or not, so the common scale stays the same when sets are switched.
    for (const WslSet& set : kWslSets)
      extent.Cover(SectionExtent(bed, LevelsOf(view, number, set)));
  }
  return extent;
}

Pen PenOf(const SectionView& view, const WslSet& set) {
  return {set.Color(), view.Chosen ? kSolidLine : set.SectionPattern};
}

Axis VelocityAxis(std::span<const WaterSurface> surfaces) {
  Range range;
  for (const WaterSurface& surface : surfaces) {
    for (float velocity : surface.Velocities) range.Include(velocity);
  }
  Axis axis = SectionAxis("VELOCITY", VelocityRange(range), "######.##");
  // Adds a labelled tick at 0 to go with the zero line that DrawSection draws when velocities run
  // upstream.
  if (range.Low < 0) axis.Ticks.insert(axis.Ticks.begin(), {0, GraphNumber(0, "######.##")});
  axis.StackedTitle = true;
  return axis;
}

void DrawTitles(const GraphPage& page, const SectionView& view) {
  DrawTitle(view.Study.Header.Title1, 1, {font::kTall});
  DrawTitle("CROSS-SECTION " + TrimText(view.Section().SectionName), 24,
            {page.Tall() ? font::kLarge : font::kMedium, ink::kGray, 10});
  if (view.VelocitiesShown) {
    DrawTitle("Velocity Method: " + CellPlacementName(view.OffsetCells), SectionArea(page).Top - 12,
              {font::kSmall});
  }
}

std::vector<LegendEntry> LegendOf(const SectionView& view) {
  std::vector<LegendEntry> legend;
  for (const WslSet& set : kWslSets) {
    if (!IsPresent(view, set) || (view.Chosen && set.Method != view.Section().WslMethod)) continue;
    legend.push_back({std::string(set.Label), PenOf(view, set), view.Shown[set.Index()]});
  }
  return legend;
}

}  // namespace

std::vector<WaterSurface> WaterSurfaces(const SectionView& view) {
  const HeaderRecord& header = view.Study.Header;
  // A section without a method falls back to the shown sets, even in Chosen mode.
  const bool own_method = view.Chosen && !view.LacksChosenMethod();
  std::vector<WaterSurface> surfaces;
  for (int flow = 0; flow < header.CalibrationFlowCount; ++flow) {
    for (const WslSet& set : kWslSets) {
      WaterSurface surface{&set, header.CalibrationFlows[flow],
                           LevelsOf(view, view.SectionNumber, set)[flow]};
      // With the section's own method, flows without a level stay in the list, so that the
      // information mode can say so; with the shown sets only levels above 0 get in. Levels of 95,
      // 0 and 96 by one method give three surfaces in the first case and two in the second.
      const bool wanted = own_method ? set.Method == view.Section().WslMethod
                                     : view.Shown[set.Index()] && surface.Level > 0;
      if (!wanted) continue;
      // Surfaces without a level keep an empty list of velocities, so readers have to test the
      // level first.
      if (surface.Level > 0) {
        surface.Velocities =
            hydraulics::ComputeCellVelocities(view.Model, surface.Flow, surface.Level).Velocities;
        if (view.OffsetCells) hydraulics::AverageToRight(surface.Velocities);
      }
      surfaces.push_back(std::move(surface));
    }
  }
  return surfaces;
}

bool IsPresent(const SectionView& view, const WslSet& set) {
  return std::ranges::any_of(LevelsOf(view, view.SectionNumber, set),
                             [](float level) { return level > 0; });
}

std::optional<SectionPlots> DrawSection(const GraphPage& page, const SectionView& view) {
  const std::vector<WaterSurface> surfaces = WaterSurfaces(view);
  const Curve bed = BedCurve(view.Section());
  std::vector<float> levels;
  for (const WaterSurface& surface : surfaces) levels.push_back(surface.Level);
  const Extent own = SectionExtent(bed, levels);
  // Points all at one distance, or bed and levels all at one height, give no scale to draw in.
  if (!own.HasArea()) {
    GraphMessage("   XY data for Cross-Section: " + TrimText(view.Section().SectionName) +
                     " has no dimensions! (Xmax = Xmin or Ymax = Ymin)\xFE   Hit a key...",
                 {60, 10});
    return std::nullopt;
  }
  const Extent shown = view.Zoom.value_or(view.CommonScale ? CommonExtent(view) : own);
  Axis left = SectionAxis("ELEVATION", shown.Y, "######.#");
  left.StackedTitle = true;
  const Axis right = view.VelocitiesShown ? VelocityAxis(surfaces) : Axis{};

  DrawTitles(page, view);
  const Plot plot =
      DrawPlotFrame(SectionArea(page), SectionAxis("DISTANCE", shown.X, "######.#"), left, right);
  // The same area and distances, with the height window swapped for that of the velocity axis.
  const SectionPlots plots{plot, WithYWindow(plot, right.Window)};
  const auto upstream = [](const WaterSurface& surface) {
    return std::ranges::any_of(surface.Velocities, [](float velocity) { return velocity < 0; });
  };
  if (view.VelocitiesShown && std::ranges::any_of(surfaces, upstream)) {
    PlotHorizontal(plots.Velocities, 0, {ink::kDark});
  }
  PlotBed(plot, bed);
  for (const WaterSurface& surface : surfaces) {
    DrawWaterSurface(plots, view, surface, PenOf(view, *surface.Set));
  }
  DrawLegend(LegendOf(view), plot.Area.Bottom + 32);
  return plots;
}

void DrawWaterSurface(const SectionPlots& plots, const SectionView& view,
                      const WaterSurface& surface, Pen pen) {
  if (surface.Level <= 0) return;
  const Curve bed = BedCurve(view.Section());
  // The velocities below don't depend on this switch, so they can be shown alone.
  if (view.WslsShown && !view.LacksChosenMethod()) {
    PlotWaterLine(plots.Elevations, bed, surface.Level, pen);
  }
  if (view.VelocitiesShown) {
    PlotCurve(plots.Velocities,
              WithoutStillWater(CellVelocityCurve(bed, surface.Velocities, view.OffsetCells)), pen);
  }
}

}  // namespace vardune::graphs::vdkplt
