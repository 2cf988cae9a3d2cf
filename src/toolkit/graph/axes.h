// The frame of a plot with its ticks, labels, grid and axis titles. A label that would touch
// another is left out; its tick and grid line stay.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/graph/plot.h"

namespace vardune {

struct Tick {
  double Value = 0;
  std::string Label;         // Need not show Value: a logarithm, a name under a bar.
  std::optional<int> Color;  // Of the label, where it is not the axis's.
};

// `intervals` equal steps from one end of the (opened) range to the other.
std::vector<Tick> EvenTicks(Range range, int intervals, std::string_view mask);

// From range.Low upward in steps of `step`, not past range.High.
std::vector<Tick> SteppedTicks(Range range, double step, std::string_view mask);

// Where two labels collide the earlier one stays.
std::vector<Tick> TicksAt(std::span<const float> values, std::string_view mask);

// For an axis that is laid out in log10: round values (1, 2, 5, 10...), each labelled with the
// value itself. Fractions get their decimals whatever the mask.
std::vector<Tick> LogTicks(Range logarithms, std::string_view mask);

// No decimals above the first limit, one above the second, two above the third, else three.
std::string_view MaskForSize(double largest,
                             std::initializer_list<double> limits = {1000, 100, 10});

constexpr Pen kNoGrid{ink::kBlack, 0};
constexpr Pen kDottedGrid{ink::kDark, 0x8888};

struct Axis {
  std::string Title;
  Range Window;  // From edge to edge of the plot, margins included.
  std::vector<Tick> Ticks;
  Pen Grid = kNoGrid;
  int Color = ink::kGray;
  int TickLength = 6;
  int LabelRows = 1;             // Bottom axis: 2 offers a colliding label a second row.
  bool StackedTitle = false;     // Side axes: letter under letter instead of turned to read upward.
  std::optional<Pixel> TitleAt;  // Bottom axis: the title's top left, else centred under labels.
};

// The common case: the data's range in `intervals` steps, in a window padded by 1 / `margin`.
Axis EvenAxis(std::string title, Range data, int margin, int intervals, std::string_view mask);

// The same window, with the steps from one of its edges to the other.
Axis WindowAxis(std::string title, Range data, int margin, int intervals, std::string_view mask);

// Clears the area to `fill`, frames it and draws the axes. The labels and title of the bottom axis
// take 30 pixel rows under the area, 40 with two label rows. Where side labels are too long for
// their margin the area gives way, so use the Area of the result. Series of the right-hand axis
// are drawn on WithYWindow(plot, right.Window).
Plot DrawPlotFrame(PixelBox area, const Axis& bottom, const Axis& left, const Axis& right = {},
                   int fill = ink::kBlack);

// One axis more on an existing plot, in its own Window.
enum class Side { kBottom, kLeft, kRight };
void DrawAxis(const Plot& plot, Side side, const Axis& axis);

}  // namespace vardune
