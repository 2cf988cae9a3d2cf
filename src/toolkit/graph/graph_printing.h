// Printing the graph on the screen. RunGraph does all of this for its P key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/lowlevel/screen_dump.h"
#include "toolkit/ui/ui.h"

namespace vardune {

enum class GraphPrinter { kLaserLandscape, kLaserPortrait, kDotMatrix };

// Asks over the graph; nothing on Esc.
std::optional<GraphPrinter> ChooseGraphPrinter(const Ui& ui);

// Waits for the printer (Ctrl-P forces, Esc gives up) and prints the picture but for its last
// eleven rows, where the wait is shown. Returns where the page went, for ShowWherePrinted; empty
// when nothing was printed. Two tones tell that printing failed.
std::string PrintGraphScreen(GraphPrinter printer, Shading shading = Shading::kSolid);

// A box over the graph with that text, which the next key leaves to do its work. Nothing when
// empty.
void ShowWherePrinted(std::string_view where);

}  // namespace vardune
