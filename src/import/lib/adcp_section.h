// Making cross-sections of profiler transects.
#pragma once

#include <string_view>

#include "fielddata/lib/study_files.h"
#include "import/lib/adcp_file.h"

namespace vardune::import {

// A profiler knows depths but no elevations, so each bed is hung under this stage: every imported
// cross-section stands on a datum of its own.
constexpr float kImportedStage = 1000;

// An ensemble becomes a point, and the measurement becomes set 1.
fielddata::SectionCopy SectionOfTransect(const Transect& transect, std::string_view name);

// Whether a transect can join the study: its units are the study's, or nothing has been surveyed
// yet. The one blank point with which TANBRIK opens a new study is no survey.
bool UnitsFit(const Study& study, const Transect& transect);

// Fills in, throughout the study, the counts, extremes and defaults that the other programs expect.
void FinishAdcpImport(Study& study);

}  // namespace vardune::import
