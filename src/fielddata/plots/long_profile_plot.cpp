/*
 * Draws the elevations of a group of cross-sections against distance along the reach, and lets
 * keys change what is shown. A View holds those choices for as long as the plot runs: OnKey alters
 * it, Draw and KeyLines read it. Each drawing builds the profiles anew from the study, takes the
 * elevation window from them, draws frame and lines, and then sets labels clear of those lines.
 * The curves all hold one entry per section in view, so an index means the same section in each of
 * them.
 */
#include "fielddata/plots/long_profile_plot.h"

#include <algorithm>

#include "fielddata/plots/set_drawing.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/screen.h"

namespace vardune::fielddata {
namespace {

constexpr int kHelpTopic = 3;
constexpr Pen kSzfPen{kSzfColor, 0x8888};

// Pixels from a level up to the top of its label.
constexpr int kSectionLabelRise = 38;
constexpr int kValueRise = 22;
// 10 pixels more than kValueRise, so at equal levels the SZF figure stands above that of a stage
// or the thalweg.
constexpr int kSzfValueRise = 32;
constexpr int kJustAbove = 10;
// Negative, so the top of the label lies 3 pixels under the level.
constexpr int kJustBelow = -3;

constexpr int kLineClearance = 3;
constexpr int kLabelBandTop = 31;  // Below the titles.

// OnKey hands kStages to Cycle as the last of these, so a scale added behind it needs that call
// changed too.
enum class Scale { kBedToBanks, kBedToStages, kStages };

struct View {
  // A reference, so that what the worksheets change in the study shows in the next drawing.
  const vardune::Study& Study;
  SectionGroup Group;
  int SetNumber = 1;
  bool AllSets = true;
  bool Details = true;
  bool SzfShown = false;
  bool ThalwegShown = true;
  SectionLabels Labels = SectionLabels::kNumbers;
  fielddata::Scale Scale = Scale::kBedToBanks;
};

// One point for each cross-section in view, kGap where it has no such level.
struct Profiles {
  std::vector<float> Distances;
  Curve Thalweg;
  Curve HighPoints;
  Curve Szf;
  std::array<Curve, kSetCount> Stages;
};

Profiles ProfilesOf(const View& view) {
  // Taken over the whole study and not just the group, so a later group keeps its true place along
  // the reach. Section numbers start at 1, hence the index number - 1 below.
  const std::vector<float> distances = SectionDistances(view.Study.Sections);
  Profiles profiles;
  for (int number = view.Group.First(); number <= view.Group.Last(); ++number) {
    const CrossSectionRecord& section = view.Study.Section(number);
    const float x = distances[number - 1];
    const bool surveyed = !section.Points.empty();
    profiles.Distances.push_back(x);
    // A section without points has no bed to show, so the line breaks there instead of using the
    // stored levels.
    profiles.Thalweg.push_back(surveyed ? WorldPoint{x, section.Thalweg} : kGap);
    profiles.HighPoints.push_back(surveyed ? WorldPoint{x, section.HighPoint} : kGap);
    profiles.Szf.push_back(LevelPoint(x, section.Szf));
    for (int set = 0; set < kSetCount; ++set) {
      profiles.Stages[set].push_back(LevelPoint(x, section.CalStage[set]));
    }
  }
  return profiles;
}

// Bed to banks takes thalweg and high points and leaves the stages out. It also serves when no
// section in view has a stage, since the other two scales would then have nothing to start from.
// With a thalweg of 90 to 92 and stages of 93 to 95, bed to stages gives 90 to 95 and stages alone
// 93 to 95. The stages of all sets count even when one set is drawn, so the window stays put when
// the set changes.
Range ElevationRange(const View& view, const Profiles& profiles) {
  Extent stages;
  for (const Curve& curve : profiles.Stages) stages.Include(curve);
  Extent extent = stages;
  if (view.Scale == Scale::kBedToBanks || !stages.Y.HasValues()) {
    extent = {};
    extent.Include(profiles.HighPoints);
    extent.Include(profiles.Thalweg);
  } else if (view.Scale == Scale::kBedToStages) {
    extent.Include(profiles.Thalweg);
  } else if (view.SzfShown) {
    extent.Include(profiles.Szf);
  }
  return extent.Y;
}

// The labels stand above the levels that they name, so they may reach into the page around the
// plot.
Plot WithRoomForLabels(const Plot& plot) {
  const PixelBox area{plot.Area.Left, kLabelBandTop, plot.Area.Right, plot.Area.Bottom};
  // The elevation at the new top edge is read off the old plot, so pixels per unit of elevation
  // stay the same and a label still lands on its point in the drawn frame.
  const double top = ToWorld(plot, {area.Left, area.Top}).Y;
  return {area, {plot.Window.X, {plot.Window.Y.Low, top}}};
}

// Whether another line would run through a label at this rise, or between it and its own point.
bool IsCrossed(const Plot& plot, std::span<const Curve> lines, int index, WorldPoint point,
               int rise) {
  return std::ranges::any_of(lines, [&](const Curve& line) {
    const WorldPoint other = line[index];
    if (!IsFinite(other)) return false;
    const int above = ToPixel(plot, point).Y - ToPixel(plot, other).Y;
    return above > 0 && above <= rise + kLineClearance;
  });
}

// A value that could be taken for another line's moves close to its own: above it, or else below.
void LabelValues(Plot& plot, std::span<const Curve> lines, const Curve& curve, int color,
                 int rise) {
  for (int index = 0; index < Count(curve); ++index) {
    const WorldPoint point = curve[index];
    if (!IsFinite(point)) continue;
    const auto label = [&](int at) {
      return LabelPoint(plot, GraphNumber(point.Y, "#######.##"), point, color, {.Rise = at});
    };
    const auto label_if_clear = [&](int at) {
      return !IsCrossed(plot, lines, index, point, at) && label(at);
    };
    // The places are tried in order: the usual rise, just above, then below the point. The last
    // resort ignores both crossing lines and the result, as nothing is left to try.
    if (!label_if_clear(rise) && !label_if_clear(kJustAbove) && !label(kJustBelow)) {
      label(kJustAbove);
    }
  }
}

void LabelSections(Plot& plot, const View& view, const Profiles& profiles, double highest) {
  for (int index = 0; index < Count(profiles.Distances); ++index) {
    WorldPoint top = profiles.HighPoints[index];
    // At the other scales the high points may lie outside the window, so the names stand in a row
    // at the highest elevation of the range. A section without points gets that place at any
    // scale.
    if (view.Scale != Scale::kBedToBanks || !IsFinite(top)) {
      top = {profiles.Distances[index], highest};
    }
    LabelPoint(plot, SectionLabel(view.Study, view.Group.First() + index, view.Labels), top,
               ink::kWhite, {.Rise = kSectionLabelRise, .Rows = 2});
  }
}

void LabelLevels(Plot& plot, const View& view, const Profiles& profiles,
                 std::span<const Curve> lines) {
  // Figures are given for the chosen set alone, even while the lines of all sets are drawn.
  if (view.Details) {
    LabelValues(plot, lines, profiles.Stages[view.SetNumber - 1], view.SetNumber, kValueRise);
  }
  // The stages scale leaves the thalweg out of its range, so its figures are dropped there. They
  // do not depend on Details.
  if (view.ThalwegShown && view.Scale != Scale::kStages) {
    LabelValues(plot, lines, profiles.Thalweg, ink::kGray, kValueRise);
  }
  if (view.Details && view.SzfShown) {
    LabelValues(plot, lines, profiles.Szf, kSzfColor, kSzfValueRise);
  }
}

// Returns what the labels must keep clear of: the lines drawn, and the top of the frame.
std::vector<Curve> PlotProfiles(const GraphPage& page, const Plot& plot, const View& view,
                                const Profiles& profiles) {
  // The frame's top edge enters as a level line. Its x of 0 does no harm, because IsCrossed
  // compares heights at an index and not distances.
  std::vector<Curve> lines = {Curve(profiles.Distances.size(), {0, plot.Window.Y.High})};
  const auto draw = [&](const Curve& curve, Pen pen) {
    PlotCurve(plot, curve, pen);
    PlotMarkers(plot, curve, pen.Color, Marker::kDot);
    lines.push_back(curve);
  };
  if (view.ThalwegShown) draw(profiles.Thalweg, {ink::kGray});
  for (int set = 1; set <= kSetCount; ++set) {
    if (!view.AllSets && set != view.SetNumber) continue;
    // In one ink the sets can be told apart only by line pattern; otherwise the set number is the
    // colour.
    draw(profiles.Stages[set - 1], page.OneInk ? SetPen(set) : Pen{set});
  }
  if (view.SzfShown) draw(profiles.Szf, kSzfPen);
  return lines;
}

bool Draw(const GraphPage& page, const View& view) {
  const Profiles profiles = ProfilesOf(view);
  Extent extent{.Y = ElevationRange(view, profiles)};
  for (float distance : profiles.Distances) extent.X.Include(distance);
  // A single section in view has one distance and so no width, which ends here as well. The name
  // is looked up only when the study has sections, because Section needs one to return.
  if (!extent.HasArea()) {
    const std::string name = view.Study.Sections.empty()
                                 ? ""
                                 : TrimText(view.Study.Section(view.Group.First()).SectionName);
    GraphMessage("   XY data for Cross-Section: " + name +
                     " has no dimensions! (Xmax = Xmin or Ymax = Ymin)" + kLineBreak +
                     "   Are your Reach Distances set?",
                 {60, 72});
    return false;
  }
  DrawTitle(view.Study.Header.Title1, 1, {font::kTall});
  if (!view.AllSets) {
    DrawTitle("CalSet =" + FormatField(static_cast<float>(view.SetNumber), "##"), 19,
              {font::kMedium, ink::kWhite});
  }
  const std::string unit = LengthUnitSuffix(view.Study.Header.UnitsFlag);
  const Axis bottom{.Title = "DISTANCE" + unit,
                    .Window = Padded(extent.X, 20),
                    .Ticks = TicksAt(profiles.Distances, "########.#"),
                    .LabelRows = 2};
  const Plot plot = DrawPlotFrame(ProfileArea(page), bottom,
                                  WindowAxis("ELEVATION" + unit, extent.Y, 20, 12, "######.#"));
  const std::vector<Curve> lines = PlotProfiles(page, plot, view, profiles);
  // The figures come first: a name can give way, a level must not be lost.
  Plot labels = WithRoomForLabels(plot);
  LabelLevels(labels, view, profiles, lines);
  LabelSections(labels, view, profiles, extent.Y.High);
  return true;
}

std::vector<KeyLine> KeyLines(const View& view) {
  // The second string of a pair fills the gaps between the angle brackets of the first, as the 0
  // does for SZF. Text moved in one string must move by as many columns in the other.
  return {{"<  to  >CalSet   < >SZF   < >abels   < >etails  < >halweg  < >ll/single",
           " 1    5           0        L          D          T          A"},
          {"< >cale  < >rint  < >uit  < >low/Stage  < >eighting  < >elp",
           " S        P        Q       F             W            H"},
          GroupKeys(view.Group.SectionCount)};
}

Reaction OnKey(Ui& ui, View& view, const LongProfileWorksheets& worksheets, KeyCode code) {
  // The digits from 1 up to the number of sets choose a set, so '3' gives set 3. 0 is no set and
  // is left to the switch, where it turns SZF on or off.
  if (code >= '1' && code <= '0' + kSetCount) {
    view.SetNumber = code - '0';
    return Reaction::kRedraw;
  }
  switch (code) {
    case '0':
      return Toggle(view.SzfShown);
    case 'D':
      return Toggle(view.Details);
    case 'T':
      return Toggle(view.ThalwegShown);
    case 'A':
      return Toggle(view.AllSets);
    case 'L':
      return Cycle(view.Labels, SectionLabels::kNames);
    case 'S':
      return Cycle(view.Scale, Scale::kStages);
    case 'F':
    case 'W':
      ResetTextScreen(ui);
      code == 'F' ? worksheets.StageDischarge() : worksheets.ReachInformation();
      // A worksheet may have added or removed sections, and a stale count would let the group run
      // past the end of the study.
      view.Group.SectionCount = view.Study.CrossSectionCount();
      return Reaction::kRedraw;
    default:
      return RedrawIf(MoveGroup(view.Group, code));
  }
}

}  // namespace

void LongProfilePlot(Ui& ui, const Study& study, const LongProfileWorksheets& worksheets) {
  ShowGraphHeading(ui, "Long Profile Plot");
  if (!RequireGraphics(ui, " Hit key...")) return;
  View view{study, FirstGroup(study.CrossSectionCount())};
  // The callbacks share one view by reference, so a choice made in OnKey is there for the next
  // Draw and KeyLines.
  RunGraph(ui, {.Draw = [&](const GraphPage& page) { return Draw(page, view); },
                .KeyLines = [&] { return KeyLines(view); },
                .OnKey = [&](KeyCode code) { return OnKey(ui, view, worksheets, code); },
                .HelpTopic = kHelpTopic});
}

}  // namespace vardune::fielddata
