// The flows and mean velocities of every velocity set, with and without the flow angles.
#pragma once

#include "fielddata/lib/meter_file.h"
#include "fielddata/lib/raw_file.h"
#include "toolkit/text/lines.h"

namespace vardune::fielddata {

struct VelocitySummary {
  Lines Body;                 // of VELSUMM.TXT
  bool FormulaError = false;  // a meter's formula failed, and its velocity was taken as 0
};

VelocitySummary SummariseVelocities(const Study& study, const RawSections& raw,
                                    const MeterTable& meters);

}  // namespace vardune::fielddata
