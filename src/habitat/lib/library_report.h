// A curve library as text.
#pragma once

#include <string>

#include "habitat/lib/curve_library.h"
#include "toolkit/text/lines.h"

namespace vardune::habitat {

// What each curve set is about, and how many pairs its curves have.
Lines CurveFileSummary(const CurveLibrary& library, const std::string& library_name);

// The same for one curve set, followed by the pairs themselves.
Lines CurveSetReport(const CurveLibrary& library, const std::string& library_name, int set_index);

}  // namespace vardune::habitat
