// The wording that the habitat reports and screens share.
#pragma once

#include <string>
#include <string_view>

#include "habitat/lib/job.h"
#include "toolkit/text/lines.h"

namespace vardune::habitat {

constexpr int kCsfMethodNameWidth = 16;

// "YES" or "NO ".
std::string YesOrNo(bool value);

// "GEOMETRIC MEAN", without padding.
std::string CsfMethodName(CsfMethod method);

// The method's name, padded to `name_width`, and under WEIGHTED AVERAGE the weights.
Lines CsfMethodLines(const WuaMethods& methods, int name_width = kCsfMethodNameWidth);

// "None       ", "Vel => VLIM" or "Vel =< VLIM".
std::string ScanMethodName(VelocityScanMethod method);

// A whole sentence.
std::string VelocityLimitMethodText(VelocityLimitMethod method);

// The scan method, and with a scan what becomes of a cell near which VLIM is not found: WUA = 0, or
// for the other method `process_v0`.
Lines ScanMethodLines(const WuaMethods& methods, const Lines& process_v0);

std::string ZeroAttributesLine(const WuaMethods& methods);

// For a curve library whose units are not the study's. `subject` is what it calls the study.
std::string MixedUnitsWarning(const std::string& subject, Units study_units);

// Why nothing is rated with such a library: its curves would take depths and velocities in the
// other units. Without a leading blank.
std::string MixedUnitsRefusal(Units study_units);

}  // namespace vardune::habitat
