// Enlarging part of a plot with the mouse.
#pragma once

#include <optional>

#include "toolkit/graph/page.h"
#include "toolkit/graph/plot.h"

namespace vardune {

// "  <Z>oom" to add to a key line; empty without a mouse.
KeyLine ZoomKey(const Ui& ui);

// Lets the user drag a rectangle over the plot and returns it in the units of the data. Nothing on
// Esc, or, with a tone, when a side is not longer than 0.2 units. Draw the graph again afterwards.
std::optional<Extent> DragZoomBox(const Plot& plot);

// The pointer as of the last WaitForInput, kept inside the frame of the plot.
Pixel PointerInPlot(const Plot& plot);

}  // namespace vardune
