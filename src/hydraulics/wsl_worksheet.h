// The worksheet of the level of every cross-section at every calibration flow.
#pragma once

#include "hydraulics/morlex.h"

namespace vardune::hydraulics {

// Typing another level turns its cross-section to direct entry.
void EditWslWorksheet(Morlex& app);

}  // namespace vardune::hydraulics
