// The three reports on a study's hydraulic set-up. Each is a head and a part for each
// cross-section.
#pragma once

#include "hydraulics/lib/wsl_table.h"
#include "toolkit/data/data_set.h"
#include "toolkit/text/lines.h"

namespace vardune::hydraulics {

enum class HydraulicReport {
  kCalibrationSets,   // the geometry at each measured stage
  kCalibrationFlows,  // the geometry at each calibration flow, by the section's WSL method
  kSummary,           // how levels and velocities are calibrated
};

Lines HydraulicReportHead(HydraulicReport report, const CommonDataSet& data);
Lines HydraulicReportSection(HydraulicReport report, const Study& study, const WslTable& table,
                             int section_number);

}  // namespace vardune::hydraulics
