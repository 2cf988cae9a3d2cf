// Handing the study to the model programs and the plot program, and taking it back.
#pragma once

#include <optional>

#include "hydraulics/morlex.h"
#include "toolkit/shell/menu.h"

namespace vardune::hydraulics {

// Each returns only when the study is not ready, could not be saved, or the program is missing.
void StartRegression(Morlex& app);
void StartConveyance(Morlex& app);
void StartBackwater(Morlex& app);
void StartPlot(Morlex& app, int plot_item);

// Loads the study that the previous program names, with its levels. Gives the menu entry from
// which that program was started, if it was one of the above.
std::optional<MenuPosition> TakeOverStudy(Morlex& app);

}  // namespace vardune::hydraulics
