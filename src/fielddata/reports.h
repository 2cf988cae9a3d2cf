// The reports of the Report menu: each is named, written, shown and offered for printing.
#pragma once

#include "fielddata/field_data.h"

namespace vardune::fielddata {

enum class ReportItem {
  kProblemCheck,
  kSectionData,
  kCalibrations,
  kHydraulicInformation,
  kSummaryDischarge,
};

// kSectionData asks for the cross-sections, and whether to list their raw readings. The others
// first bring the calculated flows up to date, and save them.
void WriteReport(FieldData& app, ReportItem item);

// Needs the meter file. A velocity set without a WSL takes its calibration stage.
void VelocitySummaryReport(FieldData& app);

}  // namespace vardune::fielddata
