// The reports of the Report menu: each is named, written, shown and offered for printing.
#pragma once

#include "fielddata/field_data.h"

namespace vardune::fielddata {

// These four first bring the calculated flows up to date, and save them.
void ReportProblems(FieldData& app);
void ReportCalibrations(FieldData& app);
void ReportHydraulicInformation(FieldData& app);
void ReportDischargeSummary(FieldData& app);

// Asks for the cross-sections, and whether to list their raw readings.
void ReportSectionData(FieldData& app);

// Needs the meter file. A velocity set without a WSL takes its calibration stage.
void VelocitySummaryReport(FieldData& app);

}  // namespace vardune::fielddata
