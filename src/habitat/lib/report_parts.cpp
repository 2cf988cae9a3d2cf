/*
 * Builds the shared phrases for methods, weights and units from enum values and job settings, as
 * single texts or as lists of lines. The functions keep no state, and some pad their text to a
 * fixed width. The two texts on mixed units take the mismatch as given and do not test for it.
 */
#include "habitat/lib/report_parts.h"

#include <array>

#include "toolkit/text/masks.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {

// Both answers are three characters wide, so one covers the other when written in its place.
std::string YesOrNo(bool value) { return value ? "YES" : "NO "; }

std::string CsfMethodName(CsfMethod method) {
  switch (method) {
    case CsfMethod::kStandard:
      return "STANDARD";
    case CsfMethod::kGeometricMean:
      return "GEOMETRIC MEAN";
    case CsfMethod::kLowestLimit:
      return "LOWEST LIMIT";
    // This covers kWeightedAverage and also a value outside the enumeration, so such a value still
    // gets a name. CsfMethodLines adds the weights for kWeightedAverage alone.
    default:
      return "WEIGHTED AVERAGE";
  }
}

Lines CsfMethodLines(const WuaMethods& methods, int name_width) {
  Lines lines = {"Combined Suitability Factor Method: " +
                 PadRight(CsfMethodName(methods.CsfMethod), name_width)};
  if (methods.CsfMethod == CsfMethod::kWeightedAverage) {
    // The mask pads a number to a fixed width, and TrimLeft takes the padding off again: 1.5
    // becomes "1.50".
    const auto text = [](float weight) { return TrimLeft(FormatField(weight, "###.##")); };
    lines.push_back("VelWeight: " + text(methods.VelWeight) + "   DepthWeight: " +
                    text(methods.DepthWeight) + "   AttrWeight: " + text(methods.AttrWeight));
  }
  return lines;
}

std::string ScanMethodName(VelocityScanMethod method) {
  // The enumerator's value is the index, so the names must stay in the order of
  // VelocityScanMethod, with one for each method. All are 11 characters wide.
  constexpr std::array kNames = {"None       ", "Vel => VLIM", "Vel =< VLIM"};
  return kNames[static_cast<int>(method)];
}

std::string VelocityLimitMethodText(VelocityLimitMethod method) {
  return method == VelocityLimitMethod::kZero
             ? "If Velocity Limit not found then WUA for cell = 0.0"
             : "If Velocity Limit not found process Initial Velocity.";
}

Lines ScanMethodLines(const WuaMethods& methods, const Lines& process_v0) {
  Lines lines = {"Velocity Cell Scan Method: " + ScanMethodName(methods.VelocityScanMethod)};
  // Without a feeding station VLIM plays no part, so the scan line stands alone.
  if (!methods.UsesFeedingStation()) return lines;
  if (methods.VelocityLimitMethod == VelocityLimitMethod::kZero) {
    lines.push_back("VLIM Method: If VLIM not found then WUA = 0");
    return lines;
  }
  AppendLines(lines, process_v0);
  lines[1].insert(0, "VLIM Method: ");
  return lines;
}

std::string ZeroAttributesLine(const WuaMethods& methods) {
  return "Use ZERO criteria values for Attribute(s): " + YesOrNo(methods.UseZeroAttributes);
}

std::string MixedUnitsWarning(const std::string& subject, Units study_units) {
  // The library's units are not passed in but taken to be the opposite of the study's: a metric
  // study gives "(METRIC)" and then "(US)". Call it only once the units are known to differ, as
  // HasMixedUnits finds out.
  const bool metric = study_units == Units::kMetric;
  return "   WARNING! " + subject + " Units (" + (metric ? "METRIC" : "US") +
         ") do not match Criteria Curve Library Units (" + (metric ? "US" : "METRIC") +
         ".) Hit key.";
}

std::string MixedUnitsRefusal(Units study_units) {
  const bool metric = study_units == Units::kMetric;
  return std::string("The Data File is in ") + (metric ? "METRIC" : "US") +
         " units, but the Criteria Curve Library in " + (metric ? "US" : "METRIC") +
         " units: its curves would rate depths and velocities in the wrong units. Load a Curve "
         "Set file in the units of the Data File. ";
}

}  // namespace vardune::habitat
