/*
 * Steps through a section's water surfaces, redrawing the page for each one with that surface in
 * white and a panel of its figures below. BrowseWaterSurfaces takes the list from WaterSurfaces
 * once and owns the key loop; ShowSurface draws the plot through DrawSection, then the highlight,
 * then the panel. The view is only read, so the plot's own settings are the same when the mode
 * ends.
 */
#include "graphs/vdkplt/section_info.h"

#include <algorithm>

#include "hydraulics/lib/geometry.h"
#include "toolkit/graph/stepping.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::graphs::vdkplt {
namespace {

constexpr int kPanelColor = 11;

struct Figure {
  std::string_view Label;
  std::string Value;
};

using FigureLine = std::vector<Figure>;

// MIN VEL looks at points below the water only, MAX VEL at all points. The velocities are read by
// point index and exist only for a level above 0, so DrawPanel has to rule out the other surfaces
// first.
FigureLine VelocityFigures(std::span<const PointRecord> points, const WaterSurface& surface) {
  Range wet;
  Range all;
  for (std::size_t index = 0; index < points.size(); ++index) {
    // A point exactly at the level is dry: at 95.0 a bed of 94.9 counts and one of 95.0 doesn't.
    if (points[index].Elevation < surface.Level) wet.Include(surface.Velocities[index]);
    all.Include(surface.Velocities[index]);
  }
  const float mean = hydraulics::MeanWetVelocity(points, surface.Velocities, surface.Level);
  return {{"AVG VEL:", GraphNumber(mean, "######.###")},
          {"MIN VEL:", GraphNumber(wet.HasValues() ? wet.Low : 0, "######.###")},
          {"MAX VEL:", GraphNumber(all.High, "######.###")}};
}

std::vector<FigureLine> FiguresOf(const SectionView& view, const WaterSurface& surface) {
  const CrossSectionRecord& section = view.Model.Section;
  const auto geometry = hydraulics::ComputeHydraulicGeometry(section.Points, surface.Level);
  std::vector<FigureLine> lines = {
      {{"FLOW:", GraphNumber(surface.Flow, "#######.##")},
       {"MODEL:", std::string(surface.Set->Model)},
       {"STAGE:", GraphNumber(surface.Level, "######.##")}},
      {{"WET CELLS:", IntToText(geometry.WetCount)},
       {"WIDTH:", GraphNumber(geometry.TopWidth, "#######.##")},
       {"WET AREA:", GraphNumber(geometry.Area, "########.##")},
       {"WET PERIM:", GraphNumber(geometry.WettedPerimeter, "#######.##")}},
      {{"AVG DEPTH:", GraphNumber(geometry.MeanDepth, "########.##")},
       {"MAX DEPTH:", GraphNumber(surface.Level - section.Thalweg, "########.##")},
       {"HYD RADIUS:", GraphNumber(geometry.HydraulicRadius, "########.##")}}};
  if (view.VelocitiesShown) lines.push_back(VelocityFigures(section.Points, surface));
  return lines;
}

void DrawPanel(const Ui& ui, const GraphPage& page, const SectionView& view,
               const WaterSurface& surface) {
  // In the other schemes the panel's colour is as light as its text.
  const bool in_color = ui.Scheme == ColorScheme::kColor && !page.OneInk;
  const PixelBox panel{12, page.Bottom - 68, 627, page.Bottom};
  // Clears the full width under the plot, the legend of DrawSection included, before the narrower
  // panel is put there.
  FillBox({0, SectionArea(page).Bottom + 14, kPictureWidth - 1, page.Bottom}, page.Background);
  FillBox(panel, in_color ? kPanelColor : ink::kBlack);
  DrawOutline(panel, {ink::kGray});
  int y = panel.Top + 4;
  // In Chosen mode the list also holds flows without a level, which have no velocities to take
  // figures from.
  if (surface.Level <= 0) {
    DrawText("WSL equals ZERO. Cannot show info. Hit <ESC> to quit...", {16, y},
             {font::kMedium, ink::kKeys});
    return;
  }
  for (const FigureLine& line : FiguresOf(view, surface)) {
    int x = 16;
    for (const Figure& figure : line) {
      x = DrawText(figure.Label, {x, y}, {font::kMedium}) + 4;
      x = DrawText(figure.Value, {x, y}, {font::kMedium, ink::kWhite}) + 30;
    }
    // With the start at 4, four rows of 16 fill the panel's 68 pixels, so there is no room for a
    // fifth.
    y += 16;
  }
}

void ShowSurface(const Ui& ui, const SectionView& view, const WaterSurface& surface) {
  const GraphPage page = BeginGraphPage(ui);
  const std::optional<SectionPlots> plots = DrawSection(page, view);
  if (!plots) return;
  // Rubbed out first: in one ink only the pattern tells it from the others.
  DrawWaterSurface(*plots, view, surface, {ink::kBlack});
  DrawWaterSurface(*plots, view, surface, {ink::kWhite, surface.Set->SectionPattern});
  DrawPanel(ui, page, view, surface);
}

}  // namespace

void BrowseWaterSurfaces(const Ui& ui, const SectionView& view) {
  const std::vector<WaterSurface> surfaces = WaterSurfaces(view);
  const auto has_level = [](const WaterSurface& surface) { return surface.Level > 0; };
  // One level is enough to go on. This also rules out an empty list, which the index below could
  // not take.
  if (view.LacksChosenMethod() || std::ranges::none_of(surfaces, has_level)) return;
  for (int number = 1;;) {
    ShowSurface(ui, view, surfaces[number - 1]);
    const KeyCode code = ReadKeyCode();
    if (code == key::kEsc) return;
    if (code != key::kDown) {
      number = NextNumber(number, Count(surfaces));
    } else if (view.Chosen || number > 1) {
      // `number` runs from 1. On the first surface Down steps back only in Chosen mode; otherwise
      // the same one is drawn again.
      number = PreviousNumber(number, Count(surfaces));
    }
  }
}

}  // namespace vardune::graphs::vdkplt
