// The dialogue that writes the calibrated hydraulics as Tape3 and Tape4 files.
#pragma once

#include "hydraulics/morlex.h"

namespace vardune::hydraulics {

// Writes both files or neither.
void ExportTape3Tape4(Morlex& app);

}  // namespace vardune::hydraulics
