// VDKPLT's five graphs. Each runs until the user leaves it, and may end in graphics mode.
#pragma once

#include "hydraulics/lib/wsl_file.h"
#include "toolkit/ui/ui.h"

namespace vardune::graphs::vdkplt {

// The levels of one cross-section against the calibration flows, one curve for each WSL method.
void PlotRatingCurves(const Ui& ui, const Study& study, const hydraulics::WslReading& wsls);

// The levels along the reach, at all calibration flows or at one.
void PlotLongProfile(const Ui& ui, const Study& study, const hydraulics::WslReading& wsls);
void PlotCalibrationFlowProfile(const Ui& ui, const Study& study,
                                const hydraulics::WslReading& wsls);

// One cross-section with its water surfaces and the cell velocities under each.
void PlotCrossSection(const Ui& ui, const Study& study, const hydraulics::WslReading& wsls);

// The velocity adjustment factor (VAF), or the calculated flow, against the calibration flows.
void PlotVaf(const Ui& ui, const Study& study, const hydraulics::WslReading& wsls);

}  // namespace vardune::graphs::vdkplt
