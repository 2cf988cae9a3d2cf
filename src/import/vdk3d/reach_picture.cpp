/*
 * Draws one complete picture of the reach from the study and the view state. DrawReachPicture
 * projects the sections, fits a window around the group in view, then draws each section with the
 * lines to its neighbours, and the texts last. The helpers share a Picture, which bundles the
 * page, the view and the plot that maps world points to the screen. The window has to be settled
 * before anything is drawn, because both the plotting and the choice of joining lines depend on
 * it.
 */
#include "import/vdk3d/reach_picture.h"

#include <algorithm>

#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::import {
namespace {

constexpr int kOddVelocityColor = 9;  // Still, flowing upstream, or measured outside the water.
constexpr int kSettingsColor = 14;
constexpr Pen kBedPen{ink::kGray};
constexpr Pen kFaintPen{ink::kDark};

// Page and View are references, so a Picture must not outlive the call that made it. The plot is
// its own and collects labels, which is why the functions that add text take a Picture that is not
// const.
struct Picture {
  const GraphPage& Page;
  const ViewState& View;
  vardune::Plot Plot;

  // A set's colour is its number.
  Pen WaterPen() const { return {View.Viewpoint.SetNumber}; }
};

enum class Bank { kLeft, kRight };

WorldPoint OnBed(const ProjectedPoint& point) { return {point.X, point.BedY}; }

// The section must have at least one point. PlaceSections guarantees this by leaving empty ones
// out.
WorldPoint BedEnd(const ProjectedSection& section, Bank bank) {
  return OnBed(bank == Bank::kLeft ? section.Points.front() : section.Points.back());
}

WorldPoint WaterEdge(const ProjectedSection& section, Bank bank) {
  if (!section.Edges) return kGap;
  return {bank == Bank::kLeft ? section.Edges->LeftX : section.Edges->RightX, section.WaterY};
}

Extent BedExtent(std::span<const ProjectedSection> shown) {
  Extent extent;
  for (const ProjectedSection& section : shown) {
    for (const ProjectedPoint& point : section.Points) extent.Include(OnBed(point));
  }
  return extent;
}

// Velocities are drawn to the scale of the heights, so a fast narrow channel has bars that stand
// far above its banks; none is cut off, nor one that hangs below the water.
void IncludeBars(Extent& extent, std::span<const ProjectedSection> shown) {
  for (const ProjectedSection& section : shown) {
    for (const ProjectedPoint& point : section.Points) {
      // A negative velocity lowers the extent below the water line instead of raising it.
      if (point.Wet) extent.Y.Include(section.WaterY + point.Velocity);
    }
  }
}

// With a margin, and about as many units high as wide.
Extent WindowAround(const Extent& extent) {
  const double larger_span = std::max(extent.X.Span(), extent.Y.Span());
  const auto widened = [&](Range range) {
    // A fortieth of the span on each side, plus half of what the range lacks against the larger
    // one. With X 0 to 400 and Y 0 to 100, X becomes -10 to 410 and Y becomes -152.5 to 252.5.
    const double margin = range.Span() / 40 + (larger_span - range.Span()) / 2;
    return Range{range.Low - margin, range.High + margin};
  };
  return {widened(extent.X), widened(extent.Y)};
}

void DrawBed(const Picture& picture, const ProjectedSection& section) {
  std::span<const ProjectedPoint> points = section.Points;
  // Hiding the banks works only while details are on. With details off the whole bed is drawn
  // whatever Banks says, and with both conditions met a dry section shows no bed.
  if (picture.View.Details && !picture.View.Banks) {
    if (!section.Edges) return;
    // Both indices are inclusive. For points 3 to 7, first(8) keeps 0 to 7 and subspan(3) then
    // leaves five points. Swapping the two calls would shift the end.
    points = points.first(section.Edges->LastPoint + 1).subspan(section.Edges->FirstPoint);
  }
  Curve bed;
  for (const ProjectedPoint& point : points) bed.push_back(OnBed(point));
  PlotCurve(picture.Plot, bed, kBedPen);
}

void DrawVerticals(const Picture& picture, const ProjectedSection& section, Pen pen) {
  for (const ProjectedPoint& point : section.Points) {
    if (point.Wet) PlotLine(picture.Plot, OnBed(point), {point.X, section.WaterY}, pen);
  }
}

void DrawWaterLine(const Picture& picture, const ProjectedSection& section) {
  Curve surface;
  for (const ProjectedPoint& point : section.Points) {
    // A point that is not wet breaks the line, so ground standing out of the water in mid-channel
    // splits the surface into parts.
    surface.push_back(point.Wet ? WorldPoint{point.X, section.WaterY} : kGap);
  }
  PlotCurve(picture.Plot, surface, picture.WaterPen());
}

void DrawVelocityBar(const Picture& picture, const ProjectedSection& section, int index) {
  const float velocity = section.Points[index].Velocity;
  const VelocityBar bar = VelocityBarAt(section, index);
  // The set's colour is kept for downstream flow within the water's edges.
  const int color = bar.InWater && velocity > 0 ? picture.WaterPen().Color : kOddVelocityColor;
  const WorldPoint foot{bar.LeftX, section.WaterY};
  const WorldPoint head{bar.RightX, section.WaterY + velocity};
  PlotFilledBox(picture.Plot, foot, head, color);
  // In one ink only black keeps the bars from running together into one block.
  PlotOutline(picture.Plot, foot, head, picture.Page.OneInk ? Pen{ink::kBlack} : kFaintPen);
  // Drawn after the outline, so the foot keeps the bar's colour. At velocity 0 the box has no
  // height, and this line marks the reading.
  PlotLine(picture.Plot, foot, {bar.RightX, section.WaterY}, {color});
}

void DrawSection(const Picture& picture, const ProjectedSection& section) {
  const ViewState& view = picture.View;
  if (view.IsStepped()) {
    // The bars are what this view is for: details only add the verticals under them.
    if (view.Details) DrawVerticals(picture, section, kFaintPen);
    for (int index = 0; index < Count(section.Points); ++index) {
      if (section.Points[index].Wet) DrawVelocityBar(picture, section, index);
    }
  } else if (view.Details) {
    DrawVerticals(picture, section, picture.WaterPen());
    DrawWaterLine(picture, section);
  }
  // The bed comes last, on top of the bars and verticals.
  DrawBed(picture, section);
}

// Along the water's edge where both have one, else from the end of one bed to that of the other.
// The neighbour may lie outside the group; no line leads to a place beside the window.
void JoinBank(const Picture& picture, const ProjectedSection& section,
              const ProjectedSection& neighbour, Bank bank) {
  const ViewState& view = picture.View;
  const Range across = picture.Plot.Window.X;
  // Draws the line only if the neighbour's end is not past the window on this bank's own side, and
  // reports whether it did, so that the caller can try another pair of ends.
  const auto join = [&](auto place_of, Pen pen) {
    const WorldPoint end = place_of(neighbour, bank);
    const bool in_view = bank == Bank::kLeft ? end.X >= across.Low : end.X <= across.High;
    if (in_view) PlotLine(picture.Plot, place_of(section, bank), end, pen);
    return in_view;
  };
  const bool shows_water = view.Details && section.Edges;
  // In the rotatable view two water edges settle the matter, even if the line was left out. In the
  // stepped view a neighbour's edge beside the window falls through to the bed ends.
  if (shows_water && neighbour.Edges && (join(WaterEdge, picture.WaterPen()) || !view.IsStepped()))
    return;
  // In the stepped view a section with water is joined by its bed ends even with the banks hidden,
  // for example to a dry neighbour.
  if (view.Banks || (shows_water && view.IsStepped())) join(BedEnd, kFaintPen);
}

void JoinSections(const Picture& picture, const ProjectedSection& section,
                  const ProjectedSection& neighbour) {
  // The stepped view keeps rotation 0, so at pitch 0 the projection shifts no section against
  // another and there is no depth for the lines to show.
  if (picture.View.IsStepped() && picture.View.Viewpoint.Pitch == 0) return;
  for (const Bank bank : {Bank::kLeft, Bank::kRight}) JoinBank(picture, section, neighbour, bank);
}

void DrawLabel(Picture& picture, const ProjectedSection& section, std::string_view text) {
  const ViewState& view = picture.View;
  // The label goes to the left end of what DrawBed shows: the water's edge when the banks are
  // hidden, else the end of the bed.
  const WorldPoint anchor =
      view.Details && !view.Banks ? WaterEdge(section, Bank::kLeft) : BedEnd(section, Bank::kLeft);
  LabelPoint(picture.Plot, text, anchor, view.IsStepped() ? ink::kKeys : ink::kGray, {.Rise = 10});
}

void DrawSettings(Picture& picture) {
  const Viewpoint& viewpoint = picture.View.Viewpoint;
  const std::string rotation =
      picture.View.IsStepped() ? "" : "Rotation =" + NumberText(viewpoint.Rotation);
  DrawText(rotation + "   Pitch =" + NumberText(viewpoint.Pitch) +
               "   X/Y ratio =" + FormatField(viewpoint.WidthRatio, "###.##") +
               "   Distance ratio =" + FormatField(viewpoint.DistanceRatio, "###.#"),
           {40, picture.Page.Bottom - 40}, {.Color = kSettingsColor});

  const std::string set = FormatPicture("CalSet =##", {viewpoint.SetNumber});
  const Pixel at{50, picture.Plot.Area.Bottom - 11};
  DrawText(set, at, {.Outlined = true});
  // The caption's box is entered in the plot before DrawReachPicture places the section labels.
  picture.Plot.Labels.push_back(TextBounds(set, at, {}));
}

}  // namespace

bool DrawReachPicture(const GraphPage& page, const Study& study, const ViewState& view) {
  // Every section is projected, not just the group, because the group's outer sections are joined
  // to neighbours beyond it.
  std::vector<ProjectedSection> sections;
  for (const auto& [number, position] : view.Sections) {
    sections.push_back(ProjectSection(study.Section(number), position, view.Viewpoint));
  }
  const SectionGroup group = ShownGroup(view);
  // The group counts from 1 and includes its last section. Sections 4 to 6 become the half-open
  // range 3 to 6, three in all.
  const int first = group.First() - 1;
  const int end = group.Last();
  const std::span<const ProjectedSection> shown = std::span(sections).subspan(first, end - first);
  Extent extent = BedExtent(shown);
  // Tested before the bars are included, so tall bars cannot make up for a bed without height, and
  // before the first drawing call.
  if (!extent.HasArea()) return false;
  if (view.IsStepped()) IncludeBars(extent, shown);

  const PixelBox area{32, 20, 607, page.Rows(434, 304)};
  Picture picture{page, view, {area, WindowAround(extent)}};
  DrawTitle(study.Header.Title1, 0, {font::kTall});
  FillBox(area, ink::kBlack);
  DrawOutline(area, kBedPen);
  for (int index = first; index < end; ++index) {
    DrawSection(picture, sections[index]);
    // Each section is joined to the one before it, which for the first in view lies outside the
    // group.
    if (index > 0) JoinSections(picture, sections[index], sections[index - 1]);
  }
  // The loop joins only backwards, so the line onward from the last section in view is added here.
  if (end < Count(sections)) JoinSections(picture, sections[end - 1], sections[end]);

  DrawSettings(picture);
  // A second pass, so that no later section is drawn over a label.
  for (int index = first; index < end; ++index) {
    DrawLabel(picture, sections[index],
              SectionLabel(study, view.Sections[index].Number, view.Labels));
  }
  return true;
}

}  // namespace vardune::import
