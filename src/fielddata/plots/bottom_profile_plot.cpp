/*
 * Plots one cross-section's bed together with the rod readings and the water levels of its sets.
 * The curves and their common extent are worked out once, before RunGraph. The draw and key
 * callbacks then share the water_shown switch by reference, so a key press takes effect at the
 * next redraw.
 */
#include "fielddata/plots/bottom_profile_plot.h"

#include <algorithm>

#include "fielddata/lib/bed_elevations.h"
#include "fielddata/plots/set_drawing.h"
#include "toolkit/text/texts.h"

namespace vardune::fielddata {
namespace {

constexpr int kHelpTopic = 2;
constexpr Pen kRodPen{14, 0xCCCC};

// The worksheet's words without their "ELEV = ", so that the longest fits under the plot.
std::string FormulaName(int formula) {
  // A text without the lead-in is returned unchanged. Otherwise the lead-in is cut off and the
  // first letter raised, so "ELEV = depth - rod" would give "Depth - rod".
  constexpr std::string_view kLeadIn = "ELEV = ";
  std::string_view text = ElevationFormulaText(formula);
  if (!text.starts_with(kLeadIn)) return std::string(text);
  text.remove_prefix(kLeadIn.size());
  return UpperCase(text.substr(0, 1)).append(text.substr(1));
}

// Readings have no distance of their own and take the X of the bed point with the same index. Bed
// distances 0, 5, 10 with readings 3, 0, 4 give (0, 3) and (10, 4), so the line runs straight
// across the missing point. The shorter of the two lists sets the end.
Curve RodCurve(const Curve& bed, std::span<const float> rod_elevations) {
  Curve rod;
  for (std::size_t index = 0; index < std::min(bed.size(), rod_elevations.size()); ++index) {
    if (rod_elevations[index] != 0) rod.push_back({bed[index].X, rod_elevations[index]});
  }
  return rod;
}

}  // namespace

void BottomProfilePlot(const Ui& ui, const HeaderRecord& header, const CrossSectionRecord& section,
                       int section_number, std::span<const float> rod_elevations) {
  ShowGraphHeading(ui, "Cross-Section Plot");
  if (!RequireGraphics(ui, " Hit key...")) return;
  const Curve bed = BedCurve(section);
  const Curve rod = RodCurve(bed, rod_elevations);
  Extent extent = SectionExtent(bed, section.SetWsl);
  // Rod values can lie outside the range of bed and water levels, so they widen the axes too.
  extent.Include(rod);
  bool water_shown = true;

  const auto draw = [&](const GraphPage& page) {
    // Without a width and a height there is nothing to scale the axes by, so a message takes the
    // place of the plot.
    if (!extent.HasArea()) {
      GraphMessage("XY data for Cross-Section # " + TrimText(section.SectionName) +
                       " has no dimensions!" + kLineBreak + "X-max = X-min or Y-max = Y-min." +
                       kLineBreak + "Hit key...",
                   {60, 72}, {500, 2});
      return false;
    }
    const std::string unit = LengthUnitSuffix(header.UnitsFlag);
    DrawSectionTitles(header, NumberAndName(section, section_number));
    Plot plot =
        DrawPlotFrame(SectionArea(page), GriddedAxis("DISTANCE" + unit, extent.X, "#######.#"),
                      GriddedAxis("ELEVATION" + unit, extent.Y, "######.##"));
    // The rod is drawn before the bed, so the bed stays on top where the two meet.
    PlotCurve(plot, rod, kRodPen);
    PlotMarkers(plot, rod, kRodPen.Color, Marker::kCross);
    PlotCurve(plot, bed, {ink::kWhite});
    PlotMarkers(plot, bed, ink::kWhite, Marker::kDot);
    LabelCurve(plot, "ROD", rod, kRodPen.Color, {Align::kLeft, -8});
    // The switch is part of the loop condition, so with water off no set is drawn.
    for (int set = 1; water_shown && set <= kSetCount; ++set) PlotSetWsl(plot, bed, section, set);
    DrawTitle("BOTTOM " + Repeat(kRuleCharacter, 4) +
                  "   Formula: " + FormulaName(section.ElevationFormula),
              plot.Area.Bottom + 40, {font::kMedium, ink::kWhite});
    return true;
  };
  const KeyLine keys{"< >ater  < >rint  < >uit  < >elp", " W        P        Q       H"};
  // W is the one key handled here. The others in the key line get kIgnore if they arrive.
  RunGraph(
      ui,
      {.Draw = draw,
       .KeyLines = [&] { return std::vector{keys}; },
       .OnKey = [&](KeyCode code) { return code == 'W' ? Toggle(water_shown) : Reaction::kIgnore; },
       .HelpTopic = kHelpTopic});
}

}  // namespace vardune::fielddata
