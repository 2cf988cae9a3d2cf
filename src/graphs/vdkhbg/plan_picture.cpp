/*
 * Draws the parts of the plan view: palette, titles, legend, map frame, cells, section lines and
 * totals. The caller sets the palette, draws the frame to get the map's plot, and passes that plot
 * on for the cells and then the lines. Suitability classes serve directly as colour numbers, so
 * the legend and the cells agree as long as both use the same palette. On a printed page the text,
 * lines and outlines turn white through Ink, while the class fills keep their numbers.
 */
#include "graphs/vdkhbg/plan_picture.h"

#include "toolkit/graph/section_drawing.h"

namespace vardune::graphs::vdkhbg {
namespace {

constexpr PixelBox kMapArea{50, 60, 450, 420};
constexpr int kBoxColor = 10;
constexpr int kSectionColor = 12;
constexpr int kMostLabelledSections = 20;
constexpr int kLongestName = 9;
constexpr char kDistanceMask[] = "######.#";

// Of the classes 1 to kBestClass.
constexpr Rgb kClassColors[] = {{5, 15, 20},  {26, 22, 16}, {31, 39, 18},
                                {51, 51, 29}, {60, 52, 41}, {63, 63, 63}};
constexpr Rgb kAlternateClassColors[] = {{33, 0, 33},  {0, 10, 60},  {0, 53, 0},
                                         {63, 63, 10}, {63, 32, 10}, {63, 10, 10}};

// The printer shades every colour but white, which it prints in solid black.
int Ink(const GraphPage& page, int color) { return page.Printing ? ink::kWhite : color; }

void DrawClassLegend(const GraphPage& page) {
  constexpr PixelBox kBox{528, 280, 635, 420};
  constexpr int kRowHeight = 16;
  constexpr std::string_view kLabels[] = {"= 0.0", "> 0.0", "> 0.2", "> 0.4",
                                          "> 0.6", "> 0.8", "= 1.0"};
  const int text_color = Ink(page, ink::kGray);
  FillBox(kBox, page.Background);
  DrawOutline(kBox, {text_color});
  DrawText("SUITABILITY", {534, 284}, {font::kMedium, text_color, 9});
  // Goes from the best class at the top down to 0, with `rank` serving as label index and swatch
  // colour. The seven rows of 16 pixels run from 302 to 414, just inside the box that ends at 420.
  // Another class would need a taller box.
  for (int rank = kBestClass, y = 302; rank >= 0; --rank, y += kRowHeight) {
    DrawText(kLabels[rank], {536, y + 2}, {font::kMedium, text_color});
    const PixelBox swatch{590, y, 620, y + kRowHeight};
    FillBox(swatch, rank);
    DrawOutline(swatch, {Ink(page, ink::kDark)});
  }
}

// Left of the map, the stations of the cross-sections and, where there is room, the ends of their
// pieces of the reach; right of it, the names.
std::pair<Axis, Axis> ReachAxes(const GraphPage& page, std::span<const Band> bands, Range reach) {
  Axis distances{.Window = Padded(reach, 40), .Color = Ink(page, ink::kGray), .TickLength = 0};
  // Copied before any ticks are added, so both axes share the window and the colour but get their
  // own labels.
  Axis names = distances;
  // With more than 20 sections neither axis gets any ticks, so the names go as well as the
  // distances.
  if (Count(bands) > kMostLabelledSections) return {distances, names};
  const int color = Ink(page, kSectionColor);
  for (const Band& band : bands) {
    const std::string name = TrimText(band.Rated.Section.SectionName).substr(0, kLongestName);
    distances.Ticks.push_back({band.Station, GraphNumber(band.Station, kDistanceMask), color});
    names.Ticks.push_back({band.Station, name, color});
  }
  // One band ends where the next begins, so each inner boundary is pushed twice with the same
  // value.
  for (const Band& band : bands) {
    for (const double end : {band.Stretch.Low, band.Stretch.High}) {
      distances.Ticks.push_back({end, GraphNumber(end, kDistanceMask)});
    }
  }
  return {distances, names};
}

void DrawTotalsHeading(const GraphPage& page, std::string_view text, int y) {
  DrawText(text, {580, y}, {font::kMedium, Ink(page, kSectionColor), 9, Align::kCenter});
}

void DrawTotal(const GraphPage& page, std::string_view text, int y) {
  DrawText(text, {580, y}, {font::kMedium, Ink(page, ink::kGray), 8, Align::kCenter});
}

// Takes up the rows from `y` to the last figure at y + 56. DrawTotals places its blocks 76 pixels
// apart to fit this.
void DrawAreas(const GraphPage& page, std::string_view heading, int y, double gross,
               double usable) {
  const TextStyle caption{font::kSmall, Ink(page, ink::kGray), 9, Align::kCenter};
  DrawTotalsHeading(page, heading, y);
  DrawText("GROSS", {580, y + 16}, caption);
  DrawTotal(page, GraphNumber(gross, "#########.##"), y + 28);
  DrawText("USABLE", {580, y + 44}, caption);
  DrawTotal(page, GraphNumber(usable, "#########.##"), y + 56);
}

}  // namespace

void SetPlanPalette(bool alternate_colors) {
  // Class 0 has no entry in the tables and keeps the colour it has, hence the start at 1 and the
  // index rank - 1. Pixels hold palette numbers, so a call also recolours what is already on the
  // screen.
  for (int rank = 1; rank <= kBestClass; ++rank) {
    SetPaletteRgb(rank, (alternate_colors ? kAlternateClassColors : kClassColors)[rank - 1]);
  }
  SetPaletteRgb(kBoxColor, {26, 26, 26});
}

void ShowPleaseWait() {
  FillBox(kWholePicture, ink::kBlack);
  DrawText("Please wait. Cancel by hitting <SPACE>.", {54, 64}, {font::kMedium, ink::kGray, 10});
}

Plot DrawPlanFrame(const GraphPage& page, const Project& project, GraphViewPosition position,
                   SuitabilityView view, std::span<const Band> bands, const Extent& extent) {
  const TextStyle title{font::kMedium, Ink(page, ink::kGray)};
  // Clears the whole page first, which also removes the wait message.
  FillBox(kWholePicture, ink::kBlack);
  DrawTitle(project.Data.Study.Header.Title1, 0, {font::kTall, title.Color});
  DrawTitle(project.SetTitle(position.CurveSet).substr(0, kLongestSetTitle), 16, title);
  DrawTitle(FlowTitle(project, position.Flow), 30, title);
  DrawTitle(ViewName(project, position.CurveSet, view) + " SUITABILITY", 44, title);
  DrawClassLegend(page);

  Axis across = SectionAxis("", extent.X, kDistanceMask);
  across.Color = title.Color;
  const auto [distances, names] = ReachAxes(page, bands, extent.Y);
  return DrawPlotFrame(kMapArea, across, distances, names, page.Background);
}

void DrawCells(const GraphPage& page, const Plot& map, const Band& band, SuitabilityView view,
               bool boxes) {
  const std::vector<habitat::CellRecord>& cells = band.Rated.State.Cells;
  const Pen outline{Ink(page, kBoxColor)};
  // Outlines the cells from one left station to the next, wet or dry: left stations 0, 10 and 25
  // give boxes 0 to 10 and 10 to 25. This comes before the fills, which would otherwise be crossed
  // by it. The last cell has no neighbour to its right and gets an outline only if it is wet.
  for (int index = 1; boxes && index < Count(cells); ++index) {
    PlotOutline(map, {cells[index - 1].LeftStation, band.Stretch.Low},
                {cells[index].LeftStation, band.Stretch.High}, outline);
  }
  for (const habitat::CellRecord& cell : cells) {
    if (!cell.IsWet()) continue;
    const WorldPoint corner{cell.LeftStation, band.Stretch.Low};
    const WorldPoint opposite{cell.LeftStation + cell.Width, band.Stretch.High};
    PlotFilledBox(map, corner, opposite, SuitabilityClass(FactorOf(cell, view)));
    // The fill has just covered the earlier outline, so a wet cell gets it again, this time by its
    // own width.
    if (boxes) PlotOutline(map, corner, opposite, outline);
  }
}

void DrawSectionLines(const GraphPage& page, const Plot& map, std::span<const Band> bands) {
  for (const Band& band : bands) {
    const std::vector<PointRecord>& points = band.Rated.Section.Points;
    // Without points there is no front or back to draw between, and a section without water has no
    // cells on the map either.
    if (points.empty() || !band.Rated.State.HasWater()) continue;
    const Pixel from = ToPixel(map, {points.front().Station, band.Station});
    const Pixel to = ToPixel(map, {points.back().Station, band.Station});
    // The rim keeps the line from vanishing in cells of its own shade.
    FillBox(BoxBetween({from.X, from.Y - 1}, {to.X, to.Y + 1}), ink::kBlack, RasterOp::kReplace,
            map.Area);
    DrawLine(from, to, {Ink(page, kSectionColor)}, map.Area);
  }
  DrawOutline(map.Area, {Ink(page, ink::kGray)});
}

void DrawTotals(const GraphPage& page, std::span<const Band> bands) {
  double gross = 0;
  double usable = 0;
  double length = 0;
  for (const Band& band : bands) {
    gross += band.Rated.Areas.Gross;
    usable += band.Rated.Areas.Usable;
    length += band.Stretch.Span();
  }
  // Scales the areas to 1000 units of reach length. With gross 5000, usable 1250 and length 250
  // the factor is 4, which gives 20000 and 5000, and 25 % usable. Bands without any length give
  // zeros here instead of a division by zero.
  const double per_thousand = length > 0 ? 1000 / length : 0;
  DrawAreas(page, "- NET AREA -", 60, gross, usable);
  DrawAreas(page, "- PER 1000 -", 136, gross * per_thousand, usable * per_thousand);
  DrawTotalsHeading(page, "- % USABLE -", 212);
  DrawTotal(page, gross > 0 ? GraphNumber(100 * usable / gross, "#####.##") : "zero", 228);
}

}  // namespace vardune::graphs::vdkhbg
