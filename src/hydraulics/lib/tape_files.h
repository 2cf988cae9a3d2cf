// The Tape3 and Tape4 files of PHABSIM. Each record stands between two copies of its length, and
// that length counts them too.
#pragma once

#include <string>

#include "toolkit/data/study.h"

namespace vardune::hydraulics {

// The titles, then for each cross-section its distance, point count, distance again and weight, and
// the station, elevation and first attribute of each point.
std::string EncodeTape3(const Study& study);

// One cross-section's part of Tape4: for each calibration flow that has a SettledLevel, the
// distance, the flow, a count, the level, and that many velocities, which are those that are not 0.
std::string EncodeTape4Section(const Study& study, int section_number, bool average_to_right);

}  // namespace vardune::hydraulics
