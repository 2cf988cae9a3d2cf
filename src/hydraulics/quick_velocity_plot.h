// A cross-section with its calculated velocities against the measured ones.
#pragma once

#include "hydraulics/lib/cell_velocities.h"
#include "toolkit/ui/ui.h"

namespace vardune::hydraulics {

// A calibration, and what it gives at one level.
struct CalibratedSection {
  VelocityModel Model;
  float Wsl = 0;
  CellVelocities Cells;
};

// The user can switch `offset_cells`. Returns with the screen still in graphics mode.
void PlotQuickVelocities(const Ui& ui, const HeaderRecord& header, const CalibratedSection& result,
                         bool& offset_cells);

}  // namespace vardune::hydraulics
