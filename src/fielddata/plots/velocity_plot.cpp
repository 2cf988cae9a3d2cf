/*
 * Draws the bed of one cross-section with the water level, zero-flow level and point velocities of
 * one set, under a panel of hydraulic figures. Draw settles the window first and gives up with a
 * message if it has no area. Bed, levels and velocities follow, and the legend is collected from
 * what was really drawn, so it comes after them. The section is only read, and set numbers start
 * at 1.
 */
#include "fielddata/plots/velocity_plot.h"

#include <algorithm>

#include "fielddata/lib/calculated_flows.h"
#include "fielddata/lib/wetted_geometry.h"
#include "fielddata/plots/set_drawing.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/text/numbers.h"

namespace vardune::fielddata {
namespace {

constexpr LinePattern kDashed = 0xFCFC;
constexpr LinePattern kDotted = 0xAAAA;

std::vector<std::string> PanelLines(const CrossSectionRecord& section, int set_number) {
  const float stage = LevelOfSet(section, set_number - 1);
  // Without a stage there is no wetted part to measure, so this one line takes the place of all
  // the figures.
  if (stage <= 0) return {" >>> Stage (WSL) = zero. Cannot calculate hydraulic info. <<<"};
  // The names bind by position to the fields of SetFigures, so reordering those fields would swap
  // figures here without an error.
  const auto [geometry, max_depth, mean_velocity] = FiguresAt(section, set_number, stage);
  return {"STAGE: " + GraphNumber(stage, "########.##") +
              "    SZF: " + GraphNumber(section.Szf, "########.##") +
              "    WET WIDTH: " + GraphNumber(geometry.TopWidth, "########.#") +
              "    WET AREA: " + GraphNumber(geometry.Area, "########.##"),
          "AVG. DEPTH: " + GraphNumber(geometry.MeanDepth, "#######.##") +
              "    MAX. DEPTH: " + GraphNumber(max_depth, "#######.##") +
              "    HYD. RADIUS: " + GraphNumber(geometry.HydraulicRadius, "#######.###"),
          "GIVEN FLOW: " + GraphNumber(section.GivenFlow[set_number - 1], "#########.##") +
              "    CALC. FLOW: " +
              GraphNumber(ComputeCalculatedFlows(section)[set_number - 1], "#########.##"),
          "WET CELLS: " + IntToText(geometry.WetCount) +
              "    AVG. VELOCITY: " + GraphNumber(mean_velocity, "#####.###")};
}

// Returns the legend entries of what it drew.
std::vector<LegendEntry> DrawLevels(const Plot& plot, const Curve& bed,
                                    const CrossSectionRecord& section, int set_number) {
  std::vector<LegendEntry> legend;
  if (const float stage = LevelOfSet(section, set_number - 1); stage > 0) {
    legend.push_back({IntToText(set_number) + " WSL", {set_number, kDashed}});
    PlotWaterLine(plot, bed, stage, legend.back().Pen);
  }
  // std::ranges::min needs at least one point. Draw calls this only once the extent is known to
  // have an area.
  const double thalweg = std::ranges::min(bed, {}, &WorldPoint::Y).Y;
  // An SZF below the lowest bed point is raised to that point and drawn dashed. With a thalweg of
  // 92.5, an SZF of 0 gives a dashed line at 92.5, while one of 93 gives a solid line at 93.
  if (const double szf = std::max<double>(section.Szf, thalweg); szf > 0) {
    legend.push_back({" SZF", {kSzfColor, thalweg > section.Szf ? kDashed : kSolidLine}});
    PlotWaterLine(plot, bed, szf, legend.back().Pen);
  }
  return legend;
}

bool Draw(const GraphPage& page, const HeaderRecord& header, const CrossSectionRecord& section,
          int set_number) {
  const Curve bed = BedCurve(section);
  Extent extent = SectionExtent(bed, {});
  const float stage = LevelOfSet(section, set_number - 1);
  // Water above the highest bed point widens the window. A stage of 0 means none and must not drag
  // the window along.
  if (stage > 0 && stage > extent.Y.High) extent.Y.Include(stage);
  if (!extent.HasArea()) {
    GraphMessage("XY data has no dimensions! (Xmax = Xmin or Ymax = Ymin) ", {60, 80}, {500, 2});
    return false;
  }
  const Curve velocities = VelocityCurve(section, set_number);
  // Without a velocity set the right axis stays blank, and both the curve and its legend entry are
  // left out.
  const bool measured = HasVelocitySet(section, set_number);
  Extent velocity_extent;
  velocity_extent.Include(velocities);
  const Axis right = measured ? SectionAxis("VELOCITY" + VelocityUnitSuffix(header.UnitsFlag),
                                            VelocityRange(velocity_extent.Y), "####.##")
                              : Axis{};
  const std::string unit = LengthUnitSuffix(header.UnitsFlag);
  DrawSectionTitles(header, section.SectionName);
  const Plot plot = DrawPlotFrame({52, 122, 587, page.Rows(397, 301)},
                                  SectionAxis("DISTANCE" + unit, extent.X, "######.#"),
                                  SectionAxis("ELEVATION" + unit, extent.Y, "#####.#"), right);
  PlotBed(plot, bed);
  std::vector<LegendEntry> legend = DrawLevels(plot, bed, section, set_number);
  if (measured) {
    // Put in front of the levels, which is why front() below yields the pen of the velocities.
    legend.insert(legend.begin(), {IntToText(set_number) + " VEL", {set_number, kDotted}});
    // The curve shares the frame but is scaled by the right axis; in the plot's own window
    // velocities would be read as elevations.
    PlotCurve(WithYWindow(plot, right.Window), WithoutStillWater(velocities), legend.front().Pen);
  }
  DrawLegend(legend, plot.Area.Bottom + page.Rows(38, 29));
  // The four panel lines start at 48, 64, 80 and 96, above the frame at 122. A fifth would start
  // at 112, just 10 pixels from it.
  int y = 48;
  for (const std::string& line : PanelLines(section, set_number)) {
    DrawText(line, {20, y}, {font::kMedium, ink::kWhite});
    y += 16;
  }
  return true;
}

}  // namespace

void VelocityPlot(const Ui& ui, const HeaderRecord& header, const CrossSectionRecord& section,
                  int set_number) {
  ShowGraphHeading(ui, "");
  if (!RequireGraphics(ui, "", {})) return;
  RunGraph(ui,
           {.Draw = [&](const GraphPage& page) { return Draw(page, header, section, set_number); },
            .KeyLines =
                [] {
                  return std::vector<KeyLine>{{"<ESC> to exit", " ESC"}};
                },
            .HelpKeys = {},
            .PrintKeys = {},
            .LeaveKeys = {key::kEsc}});
}

}  // namespace vardune::fielddata
