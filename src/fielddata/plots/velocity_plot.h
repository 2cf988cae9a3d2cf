// One measured set of one cross-section: water level, point velocities and hydraulic figures.
#pragma once

#include "toolkit/data/study.h"
#include "toolkit/ui/ui.h"

namespace vardune::fielddata {

// The caller keeps the text screen, and resets and restores it afterwards.
void VelocityPlot(const Ui& ui, const HeaderRecord& header, const CrossSectionRecord& section,
                  int set_number);

}  // namespace vardune::fielddata
