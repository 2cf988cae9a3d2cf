/*
 * Shows a study's cross-sections one at a time and redraws as keys change what is visible.
 * CrossSectionPlot checks the stored position, gathers the ranges of the whole reach into a View
 * and passes it to RunGraph's callbacks. OnKey changes the View's switches, Draw turns them into a
 * picture, and KeyLines lists the keys that apply at the moment. Draw also leaves its plot in the
 * View, where the zoom key needs it.
 */
#include "fielddata/plots/cross_section_plot.h"

#include <algorithm>

#include "fielddata/lib/calculated_flows.h"
#include "fielddata/plots/set_drawing.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::fielddata {
namespace {

constexpr int kHelpTopic = 1;
constexpr Pen kSzfPen{kSzfColor, 0x00FF};

// Lives for one opening of the plot. Position refers to the caller's object and outlasts it, while
// zoom, scale and switches start afresh each time.
struct View {
  const vardune::Study& Study;
  SectionPlotPosition& Position;
  bool Full;
  // Covers the sections of the whole study, for the common scale that S switches on.
  Extent CommonExtent;
  Range Velocities;  // Of the whole reach, so that sections can be compared.
  bool WaterShown = true;
  bool VelocitiesShown = true;
  bool SzfShown = true;
  bool InfoShown = false;
  bool CommonScale = false;
  // Takes precedence over both scales while it is set. S and a change of section clear it.
  std::optional<Extent> Zoom;
  // The frame last drawn, against which DragZoomBox works out the zoom window.
  Plot Drawn;

  const CrossSectionRecord& Section() const { return Study.Section(Position.SectionNumber); }
  bool ShowsSet(int number) const {
    return Position.SetNumber == 0 || Position.SetNumber == number;
  }
  // The figures belong to a single set, so the panel is not offered while all sets are shown.
  // InfoShown keeps its value meanwhile, and the panel returns once a set is chosen.
  bool OffersInfo() const { return Full && Position.SetNumber != 0; }
};

// With an empty Y range for a section without velocities.
Extent VelocityExtent(const CrossSectionRecord& section) {
  Extent extent;
  for (int set = 1; set <= kSetCount; ++set) {
    if (HasVelocitySet(section, set)) extent.Include(VelocityCurve(section, set));
  }
  return extent;
}

std::vector<std::string> InfoLines(const CrossSectionRecord& section, int set_number) {
  // Sets count from 1 but the arrays from 0, so set 3 reads CalStage[2]. FiguresAt gets the number
  // counted from 1.
  const int set = set_number - 1;
  const std::string heading = "CAL SET: " + IntToText(set_number);
  const float stage = section.CalStage[set];
  // The width, area, depths and mean velocity all follow from the stage, so without a positive one
  // a single line of explanation replaces them.
  if (stage <= 0) return {heading, " >>> Cannot calculate without Stage (WSL) <<<"};
  const auto [geometry, max_depth, mean_velocity] = FiguresAt(section, set_number, stage);
  return {heading + "   STAGE: " + GraphNumber(stage, "######.##") +
              "   WIDTH: " + GraphNumber(geometry.TopWidth, "######.#") +
              "   WET AREA: " + GraphNumber(geometry.Area, "######.##"),
          "AVG DEPTH: " + GraphNumber(geometry.MeanDepth, "#####.##") +
              "   MAX DEPTH: " + GraphNumber(max_depth, "#####.##") +
              "   HYD RAD: " + GraphNumber(geometry.HydraulicRadius, "####.###"),
          "GIVEN FLOW: " + GraphNumber(section.GivenFlow[set], "########.##") +
              "   CALC FLOW: " + GraphNumber(ComputeCalculatedFlows(section)[set], "########.##") +
              "   WET CELLS: " + IntToText(geometry.WetCount) +
              "   AVG VEL: " + GraphNumber(mean_velocity, "#####.###")};
}

// Needs a set number of at least 1, because InfoLines takes one off for its index. Draw ensures
// this by asking OffersInfo first.
void DrawInfoPanel(const GraphPage& page, const View& view) {
  int y = page.Rows(46, 37);
  for (const std::string& line : InfoLines(view.Section(), view.Position.SetNumber)) {
    DrawTitle(line, y, {page.Tall() ? font::kMedium : font::kSmall, ink::kWhite});
    y += page.Rows(16, 11);
  }
}

void DrawLevels(View& view, const Curve& bed) {
  const CrossSectionRecord& section = view.Section();
  for (int set = 1; set <= kSetCount; ++set) {
    if (view.WaterShown && view.ShowsSet(set)) PlotSetWsl(view.Drawn, bed, section, set);
  }
  // The SZF belongs to the section and not to a set, so it is drawn whichever set is chosen. Zero
  // or less counts as none.
  if (!view.SzfShown || section.Szf <= 0) return;
  PlotWaterLine(view.Drawn, bed, section.Szf, kSzfPen);
  LabelWaterLine(view.Drawn, "SZF", bed, section.Szf, kSzfColor);
}

// plot is a copy whose Y window holds velocities. view.Drawn keeps the elevation window, which the
// zoom needs.
void DrawVelocities(const View& view, Plot plot) {
  for (int set = 1; set <= kSetCount; ++set) {
    if (!view.ShowsSet(set) || !HasVelocitySet(view.Section(), set)) continue;
    const Curve curve = VelocityCurve(view.Section(), set);
    PlotCurve(plot, curve, SetPen(set));
    // The label gets the curve from its highest point on, the first one if several are equal. For
    // Y values 1, 3, 2 that leaves 3, 2.
    const std::span from_peak(std::ranges::max_element(curve, {}, &WorldPoint::Y), curve.end());
    LabelCurve(plot, IntToText(set) + " VEL", from_peak, set, {Align::kLeft, 10});
  }
}

bool Draw(const GraphPage& page, View& view) {
  const CrossSectionRecord& section = view.Section();
  const Curve bed = BedCurve(section);
  const Extent own = SectionExtent(bed, section.SetWsl);
  // Tests the section's own extent even if a zoom or the common scale would supply a usable one.
  if (!own.HasArea()) {
    GraphMessage("XY data for Cross-Section: " + TrimText(section.SectionName) +
                     " has no dimensions (Xmax = Xmin or Ymax = Ymin).",
                 {60, 72}, {500, 2});
    // Position outlives this plot, so the next opening starts at the first section and not at a
    // later one that cannot be drawn.
    view.Position.SectionNumber = 1;
    return false;
  }
  // A zoom window comes first, then the common scale if switched on, then the section's own
  // extent.
  const Extent shown = view.Zoom.value_or(view.CommonScale ? view.CommonExtent : own);
  const Units units = view.Study.Header.UnitsFlag;
  // The section's own velocities decide whether there is a right-hand axis, but its range comes
  // from the whole reach. A section without velocities gets an empty axis and no curves.
  const bool velocities = view.VelocitiesShown && VelocityExtent(section).Y.HasValues();
  const Axis right = velocities ? WindowAxis("VELOCITY" + VelocityUnitSuffix(units),
                                             VelocityRange(view.Velocities), 50, 4, "#####.##")
                                : Axis{};
  DrawSectionTitles(view.Study.Header, NumberAndName(section, view.Position.SectionNumber));
  view.Drawn = DrawPlotFrame(
      SectionArea(page), GriddedAxis("DISTANCE" + LengthUnitSuffix(units), shown.X, "#######.#"),
      GriddedAxis("ELEVATION" + LengthUnitSuffix(units), shown.Y, "######.#"), right);
  PlotBed(view.Drawn, bed);
  DrawLevels(view, bed);
  if (velocities) DrawVelocities(view, WithYWindow(view.Drawn, right.Window));
  if (view.InfoShown && view.OffersInfo()) DrawInfoPanel(page, view);
  return true;
}

std::vector<KeyLine> KeyLines(const Ui& ui, const View& view) {
  // The letters in the second string fall into the gaps between the brackets of the first: S
  // stands at index 1, inside "< >cale", and W at index 10, inside "< >ater". Changing one string
  // means shifting the other.
  const KeyLine first{"< >cale  < >ater  < >ELs  < >next  < >prev  < >rint  < >uit  < >elp",
                      " S        W        V       +        -        P        Q       H    "};
  KeyLine second{"<     >CalSet  < >SZF ", " 12345          0     "};
  if (view.Full) second = KeyLine{"show < >ll Cal/Vel sets   ", "      A"} + second;
  if (view.OffersInfo()) second = second + KeyLine{"  < >nfo on CalSet", "   I"};
  return {first + ZoomKey(ui), second};
}

Reaction StepSection(View& view, int step) {
  int& number = view.Position.SectionNumber;
  const int count = view.Study.CrossSectionCount();
  // Sounds when the step would leave the range 1 to count. With 4 sections, + on section 4 gives 5
  // and the tone.
  if (number + step < 1 || number + step > count) SpeakerTone(100, 1);
  number = step > 0 ? NextNumber(number, count) : PreviousNumber(number, count);
  // The zoom window is in the coordinates of the section being left.
  view.Zoom.reset();
  return Reaction::kRedraw;
}

Reaction OnKey(const Ui& ui, View& view, KeyCode code) {
  // '1' and up choose a set, so '3' - '0' gives 3. '0' is outside this range and reaches the SZF
  // case below.
  if (code >= '1' && code <= '0' + kSetCount) {
    view.Position.SetNumber = code - '0';
    return Reaction::kRedraw;
  }
  switch (code) {
    case 'S':
      // A zoom would hide the change of scale, so it is dropped first.
      view.Zoom.reset();
      return Toggle(view.CommonScale);
    case 'W':
      return Toggle(view.WaterShown);
    case 'V':
      return Toggle(view.VelocitiesShown);
    case '0':
      return Toggle(view.SzfShown);
    case '+':
      return StepSection(view, 1);
    case '-':
      return StepSection(view, -1);
    case 'A':
      // 0 stands for all sets. In the reduced form the number stays as it is and RedrawIf is given
      // false.
      if (view.Full) view.Position.SetNumber = 0;
      return RedrawIf(view.Full);
    case 'I':
      return view.OffersInfo() ? Toggle(view.InfoShown) : Reaction::kIgnore;
    case 'Z':
      if (!ui.MousePresent) return Reaction::kIgnore;
      // If no box comes back, the earlier zoom stays. The plot is redrawn in both cases.
      if (const auto box = DragZoomBox(view.Drawn)) view.Zoom = box;
      return Reaction::kRedraw;
    default:
      return Reaction::kIgnore;
  }
}

}  // namespace

void CrossSectionPlot(const Ui& ui, const Study& study, SectionPlotPosition& position,
                      SectionPlotForm form) {
  // Checked first, because the code below needs a section to look up.
  if (study.Sections.empty()) {
    constexpr std::string_view kEmpty = "There are no cross-sections in your data file.";
    MessageBox(kEmpty, 8, Count(kEmpty), AlertColors(ui));
    return;
  }
  ShowGraphHeading(ui, "Cross-Section Plot");
  if (!RequireGraphics(ui, " Hit key...")) {
    position = {};
    return;
  }
  // The position may date from a study with more sections. Section 7 in a study of 5 goes back to
  // section 1 with all sets.
  if (position.SectionNumber < 1 || position.SectionNumber > study.CrossSectionCount()) {
    position = {};
  }
  // A bad set number is put right by itself, so the section is kept.
  if (position.SetNumber < 0 || position.SetNumber > kSetCount) position.SetNumber = 0;

  // Fills the first three members in the order in which View declares them.
  View view{study, position, form == SectionPlotForm::kFull};
  // Done once before the loop, so stepping through the sections does not shift the common scale or
  // the velocity axis.
  for (const CrossSectionRecord& section : study.Sections) {
    view.CommonExtent.Cover(SectionExtent(BedCurve(section), section.SetWsl));
    view.Velocities.Include(VelocityExtent(section).Y);
  }
  RunGraph(ui, {.Draw = [&](const GraphPage& page) { return Draw(page, view); },
                .KeyLines = [&] { return KeyLines(ui, view); },
                .OnKey = [&](KeyCode code) { return OnKey(ui, view, code); },
                .HelpTopic = kHelpTopic});
}

}  // namespace vardune::fielddata
