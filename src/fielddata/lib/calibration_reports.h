// The tables of the calibration sets. The calculated flows are taken as they stand.
#pragma once

#include "toolkit/data/study.h"
#include "toolkit/text/lines.h"

namespace vardune::fielddata {

// The body of CALIB.TXT: stage, given flow and calculated flow of every set.
Lines CalibrationsReport(const Study& study);

// The body of HY-INFO.TXT: the wetted geometry at every calibration stage.
Lines HydraulicInformationReport(const Study& study);

// The body of SUMMARY.TXT: the flows of all cross-sections, with the average of each set.
Lines SummaryDischargeReport(const Study& study);

}  // namespace vardune::fielddata
