/*
 * Builds tick lists for linear, logarithmic and given values, and draws a plot's frame from axes
 * that hold them. A tick's Value is in the units of its axis's Window, so a logarithmic axis
 * carries logarithms there and the plain numbers in its labels. DrawPlotFrame narrows the area for
 * the side labels before it makes the plot, and the axes then draw on that final area. Within one
 * DrawAxis call the ticks are handled in list order and their labels compete for places, so the
 * order of the ticks decides which labels survive.
 */
#include "toolkit/graph/axes.h"

#include <algorithm>
#include <cmath>

#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune {
namespace {

constexpr int kLabelGap = 3;  // Between the frame and a side label.
constexpr int kSideTitleWidth = 10;
constexpr int kMostTicks = 200;

// The pixels that an axis needs beside the plot.
int SideWidth(const Axis& axis) {
  // An axis without ticks or title still takes the gap of 3 pixels, which also holds for a right
  // axis left at its default.
  int longest = 0;
  for (const Tick& tick : axis.Ticks) longest = std::max(longest, Count(tick.Label));
  return longest * kLabelPitch + kLabelGap + (axis.Title.empty() ? 0 : kSideTitleWidth);
}

// Where a tick meets the frame; nothing for a value out of view.
std::optional<Pixel> TickFoot(const Plot& plot, Side side, const Axis& axis, double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // The axis's window stands in for both X and Y, so one conversion serves every side. The
  // coordinate that does not matter is then replaced by the frame's edge, which leaves Contains to
  // judge only the position along the axis.
  Pixel foot = ToPixel({plot.Area, {axis.Window, axis.Window}}, {value, value});
  if (side == Side::kBottom) foot.Y = plot.Area.Bottom;
  if (side == Side::kLeft) foot.X = plot.Area.Left;
  if (side == Side::kRight) foot.X = plot.Area.Right;
  if (!Contains(plot.Area, foot)) return std::nullopt;
  return foot;
}

Pixel Inward(Pixel foot, Side side, int length) {
  if (side == Side::kBottom) return {foot.X, foot.Y - length};
  return {side == Side::kLeft ? foot.X + length : foot.X - length, foot.Y};
}

// The places for a label, best first.
std::vector<Pixel> LabelPlaces(std::string_view label, Pixel foot, Side side, int rows) {
  const int width = Count(label) * kLabelPitch;
  if (side == Side::kLeft) return {{foot.X - kLabelGap + 1 - width, foot.Y - 3}};
  if (side == Side::kRight) return {{foot.X + kLabelGap, foot.Y - 3}};
  // Centred under the tick, then moved left if it would pass the picture's right edge. The outer
  // max comes last, so a label wider than the picture starts at 0.
  const int left = std::max(0, std::min(foot.X - width / 2, kPictureWidth - width));
  std::vector<Pixel> places;
  for (int row = 0; row < rows; ++row) places.push_back({left, foot.Y + 4 + row * kLabelRowHeight});
  return places;
}

void DrawTickLabel(const Tick& tick, Pixel foot, Side side, const Axis& axis,
                   std::vector<PixelBox>& taken) {
  const TextStyle style{font::kSmall, tick.Color.value_or(axis.Color), kLabelPitch};
  for (Pixel place : LabelPlaces(tick.Label, foot, side, axis.LabelRows)) {
    if (!TakePlace(taken, TextBounds(tick.Label, place, style), kLabelPitch)) continue;
    DrawText(tick.Label, place, style);
    return;
  }
}

void DrawAxisTitle(PixelBox area, Side side, const Axis& axis) {
  if (axis.Title.empty()) return;
  if (side == Side::kBottom) {
    if (axis.TitleAt) {
      DrawText(axis.Title, *axis.TitleAt, {font::kMedium, axis.Color, 10});
      return;
    }
    const int y = area.Bottom + 5 + axis.LabelRows * kLabelRowHeight;
    DrawText(axis.Title, {(area.Left + area.Right) / 2, y},
             {font::kMedium, axis.Color, 10, Align::kCenter});
    return;
  }
  const int x = side == Side::kLeft ? 1 : kPictureWidth - 9;
  const int middle = (area.Top + area.Bottom) / 2;
  // Not zero, because an empty title has returned above; the pitch below divides by it.
  const int length = Count(axis.Title);
  // A long title on a short plot sets its capitals a row closer, rather than run past the frame.
  const int pitch = std::clamp((area.Bottom - area.Top) / length, 7, axis.StackedTitle ? 14 : 9);
  // Centred, but moved in where it would stand a row or two outside.
  const int height = (length - 1) * pitch + 8;
  // On rows 20 to 220 a stacked title of 10 letters gets pitch 14 (200 / 10 = 20, clamped) and
  // height 9 * 14 + 8 = 134, so it starts at 120 - 70 = 50. The outer max makes the top edge win
  // when the title is longer than the plot.
  const int top =
      std::max(std::min(middle - length * pitch / 2, area.Bottom + 1 - height), area.Top);
  if (axis.StackedTitle) {
    DrawStackedText(axis.Title, {x, top}, pitch, axis.Color);
  } else {
    // The turned title reads upward, so it is anchored at its lowest letter instead of its
    // highest.
    const int bottom = std::max(middle + length * pitch / 2 - 8, top + height - 8);
    DrawVectorText(axis.Title, {x, std::min(bottom, area.Bottom - 7)}, {0, pitch}, axis.Color);
  }
}

Tick LogTick(double logarithm, std::string_view mask) {
  const double value = std::pow(10.0, logarithm);
  // The tolerance is needed because 10 to the power of log10(2) may miss 2 by a rounding error.
  // Below 0.5 the rounded value is 0 and the quotient infinite, so such a value is not whole. Thus
  // 2 and 150 take the caller's mask, 1.5 gets two decimals and 0.05 four; the limit of 0.099 lets
  // a slightly low 0.1 keep two.
  const bool whole = value >= 100 || std::abs(value / std::round(value) - 1) < 1e-6;
  return {logarithm, GraphNumber(value, whole ? mask : value < 0.099 ? "#.####" : "###.##")};
}

}  // namespace

std::vector<Tick> EvenTicks(Range range, int intervals, std::string_view mask) {
  // Opening the range first means that even empty data gives ticks, from 0 to 1. With 4 intervals,
  // 0..10 gives 0, 2.5, 5, 7.5 and 10.
  range = Opened(range);
  return SteppedTicks(range, range.Span() / std::max(intervals, 1), mask);
}

std::vector<Tick> SteppedTicks(Range range, double step, std::string_view mask) {
  std::vector<Tick> ticks;
  if (!range.HasValues()) return ticks;
  // The allowance keeps a last tick that rounding has put a hair beyond the end.
  const double steps = step > 0 ? range.Span() / step + 1e-6 : 0;
  // A step that is not above 0 leaves the single tick at Low, and kMostTicks bounds a very fine
  // step. Multiplying by the index keeps rounding errors from adding up; index 0 is set apart
  // because 0 times an infinite or NaN step would be NaN.
  for (int index = 0; index <= steps && index < kMostTicks; ++index) {
    const double value = index == 0 ? range.Low : range.Low + index * step;
    ticks.push_back({value, GraphNumber(value, mask)});
  }
  return ticks;
}

std::vector<Tick> TicksAt(std::span<const float> values, std::string_view mask) {
  std::vector<Tick> ticks;
  for (float value : values) {
    if (std::isfinite(value)) ticks.push_back({value, GraphNumber(value, mask)});
  }
  return ticks;
}

std::vector<Tick> LogTicks(Range logarithms, std::string_view mask) {
  constexpr double kWidestDecade = 40;
  constexpr std::size_t kEnoughTicks = 4;
  // The clamp bounds the loop over decades. A range without values gives first = 40 and last =
  // -40, so no decade is visited and the even ticks at the end take over.
  const int first =
      NearestInt(std::floor(std::clamp(logarithms.Low, -kWidestDecade, kWidestDecade)));
  const int last =
      NearestInt(std::floor(std::clamp(logarithms.High, -kWidestDecade, kWidestDecade)));
  const std::vector<double> finer_and_finer[] = {
      {1},
      {1, 2, 5},
      {1, 1.5, 2, 3, 4, 5, 6, 8},
      {1, 1.2, 1.4, 1.6, 1.8, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9}};
  // The coarsest set that yields four ticks wins. Logarithms 0..3 are served by 1, 10, 100 and
  // 1000; 0..2 has only three powers of ten, so 2, 5, 20 and 50 join them.
  for (const std::vector<double>& multiples : finer_and_finer) {
    std::vector<Tick> ticks;
    for (int decade = first; decade <= last; ++decade) {
      for (const double multiple : multiples) {
        const double place = decade + std::log10(multiple);
        if (logarithms.Holds(place)) ticks.push_back(LogTick(place, mask));
      }
    }
    if (ticks.size() >= kEnoughTicks) return ticks;
  }
  std::vector<Tick> ticks = EvenTicks(logarithms, kEnoughTicks, mask);
  // EvenTicks labelled the logarithms themselves; this keeps their places and puts the plain
  // values in the labels.
  for (Tick& tick : ticks) tick = LogTick(tick.Value, mask);
  return ticks;
}

std::string_view MaskForSize(double largest, std::initializer_list<double> limits) {
  constexpr std::string_view kMasks[] = {"#########", "#######.#", "######.##", "#####.###"};
  // With the default limits 1000 meets one limit and gets one decimal, 250 likewise, and 10 meets
  // all three. The min below keeps the index within kMasks when a caller gives more limits.
  const auto decimals =
      std::ranges::count_if(limits, [=](double limit) { return largest <= limit; });
  return kMasks[std::min<std::ptrdiff_t>(decimals, 3)];
}

Axis EvenAxis(std::string title, Range data, int margin, int intervals, std::string_view mask) {
  // For data 0..10 with margin 20 and 4 intervals the window is -0.5..10.5 and the ticks run from
  // 0 to 10; WindowAxis would put them at -0.5, 2.25, 5, 7.75 and 10.5.
  return {std::move(title), Padded(data, margin), EvenTicks(data, intervals, mask)};
}

Axis WindowAxis(std::string title, Range data, int margin, int intervals, std::string_view mask) {
  const Range window = Padded(data, margin);
  return {std::move(title), window, EvenTicks(window, intervals, mask)};
}

Plot DrawPlotFrame(PixelBox area, const Axis& bottom, const Axis& left, const Axis& right,
                   int fill) {
  area.Left = std::max(area.Left, SideWidth(left));
  area.Right = std::min(area.Right, kPictureWidth - 1 - SideWidth(right));
  const Plot plot{area, {Opened(bottom.Window), Opened(left.Window)}};
  FillBox(area, fill);
  DrawAxis(plot, Side::kBottom, bottom);
  DrawAxis(plot, Side::kLeft, left);
  DrawAxis(plot, Side::kRight, right);
  // Comes after the axes, since their tick and grid lines start on the frame itself and would
  // otherwise show over it.
  DrawOutline(area, {ink::kGray});
  return plot;
}

void DrawAxis(const Plot& plot, Side side, const Axis& axis) {
  std::vector<PixelBox> taken;
  std::string_view last_label;
  for (const Tick& tick : axis.Ticks) {
    const auto foot = TickFoot(plot, side, axis, tick.Value);
    if (!foot) continue;
    // The length is more than any plot needs; clipping to the plot's area ends the line at the far
    // side.
    DrawLine(*foot, Inward(*foot, side, kPictureWidth), VisiblePen(axis.Grid), plot.Area);
    DrawLine(*foot, Inward(*foot, side, axis.TickLength), VisiblePen({axis.Color}), plot.Area);
    // Steps finer than the mask would give two places the same number.
    if (!tick.Label.empty() && tick.Label != last_label) {
      DrawTickLabel(tick, *foot, side, axis, taken);
    }
    // Also set when the label found no place, so a run of equal labels gets one attempt, at its
    // first visible tick.
    last_label = tick.Label;
  }
  DrawAxisTitle(plot.Area, side, axis);
}

}  // namespace vardune
