// The settings with which a job starts.
#pragma once

#include <array>

#include "habitat/lib/curve_library.h"
#include "habitat/lib/job.h"
#include "toolkit/data/data_set.h"

namespace vardune::habitat {

// The study's calibration flows and reach, with the standard methods. No library, and so no curve
// set in use.
Job DefaultJob(const CommonDataSet& data);

// Every curve set in use, with every variable for which it has a curve, but only one attribute.
std::array<CurveSelection, kMaxCurveSets> DefaultSelections(const CurveLibrary& library);

}  // namespace vardune::habitat
