// Printing the graph on the screen. RunGraph does all of this for its P key.
#pragma once

#include <optional>

#include "toolkit/lowlevel/screen_dump.h"
#include "toolkit/ui/ui.h"

namespace vardune {

enum class GraphPrinter { kLaserLandscape, kLaserPortrait, kDotMatrix };

// Asks over the graph; nothing on Esc.
std::optional<GraphPrinter> ChooseGraphPrinter(const Ui& ui);

// Waits for the printer (Ctrl-P forces, Esc gives up) and prints the picture but for its last
// eleven rows, where the wait is shown. Two tones tell that printing failed.
void PrintGraphScreen(GraphPrinter printer, Shading shading = Shading::kSolid);

}  // namespace vardune
