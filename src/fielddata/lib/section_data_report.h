// The listing of a cross-section's points, for proof-reading against the field book. XSDATA.TXT
// holds one for each cross-section chosen.
#pragma once

#include <optional>

#include "fielddata/lib/meter_file.h"
#include "fielddata/lib/raw_file.h"
#include "toolkit/text/lines.h"

namespace vardune::fielddata {

// Stations, elevations, velocities and attributes.
Lines SectionDataReport(const Study& study, int number);

// The same, followed by the rod, depth and meter readings. `meters` is none when the meter file
// could not be read.
Lines SectionDataReport(const Study& study, int number, const RawPoints& raw,
                        const std::optional<MeterTable>& meters);

}  // namespace vardune::fielddata
