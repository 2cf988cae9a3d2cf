/*
 * Gives a calibration set one look across the field-data plots and works out its figures at a
 * stage. Set numbers start at 1 and are turned into an index here; for a number without a pattern,
 * at() throws instead of reading past the table.
 */
#include "fielddata/plots/set_drawing.h"

#include <algorithm>

#include "fielddata/lib/wetted_geometry.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::fielddata {

Pen SetPen(int set_number) {
  constexpr std::array<LinePattern, kSetCount> kPatterns = {0xFFF0, 0xFCFC, 0xFF18, 0xAAAA, 0x1111};
  return {set_number, kPatterns.at(set_number - 1)};
}

Axis GriddedAxis(std::string title, Range data, std::string_view mask) {
  Axis axis = WindowAxis(std::move(title), data, 40, 4, mask);
  axis.Grid = {ink::kGray, 0x8080};  // Sparser than the pattern of any set.
  return axis;
}

void PlotSetWsl(Plot& plot, const Curve& bed, const CrossSectionRecord& section, int set_number) {
  const float level = section.SetWsl.at(set_number - 1);
  // 0 stands for a set without a water level, so neither line nor label is drawn.
  if (level <= 0) return;
  PlotWaterLine(plot, bed, level, SetPen(set_number));
  LabelWaterLine(plot, IntToText(set_number) + " WSL", bed, level, set_number);
}

void DrawSectionTitles(const HeaderRecord& header, const std::string& name) {
  DrawTitle(header.Title1, 1, {font::kTall});
  DrawTitle("CROSS-SECTION " + TrimText(name), 20, {font::kMedium, ink::kGray, 10});
}

std::string NumberAndName(const CrossSectionRecord& section, int section_number) {
  return SpacedNumber(section_number) + TrimText(section.SectionName);
}

SetFigures FiguresAt(const CrossSectionRecord& section, int set_number, float stage) {
  SetFigures figures{ComputeWettedGeometry(section.Points, stage)};
  std::vector<float> velocities;
  for (const PointRecord& point : section.Points) {
    // One velocity per point and in the order of the points, because MeanWetVelocity gets the two
    // lists side by side.
    velocities.push_back(point.Velocities.at(set_number - 1));
    // MaxDepth starts at 0, so points above the water do not count: a stage of 95 over points at
    // 94.2 and 96 gives 0.8.
    figures.MaxDepth = std::max(figures.MaxDepth, stage - point.Elevation);
  }
  figures.MeanVelocity = hydraulics::MeanWetVelocity(section.Points, velocities, stage);
  return figures;
}

}  // namespace vardune::fielddata
