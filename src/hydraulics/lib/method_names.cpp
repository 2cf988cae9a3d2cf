/*
 * Turns the stored calibration choices into the wording shown to the user. The two kinds of method
 * name go through NameOf, which looks them up by enum value, while the algorithm and the beta
 * control are chosen by direct tests.
 */
#include "hydraulics/lib/method_names.h"

#include <array>

#include "hydraulics/lib/beta_control.h"
#include "toolkit/text/texts.h"

namespace vardune::hydraulics {
namespace {

// Enum values count from 1 and the array from 0. With three names, 3 gives the last one, and 0 or
// 4 gives `none`.
std::string NameOf(auto method, const auto& names, std::string_view none) {
  const int number = static_cast<int>(method);
  return number >= 1 && number <= Count(names) ? names[number - 1] : std::string(none);
}

}  // namespace

std::string WslMethodName(WslMethod method, std::string_view none) {
  // The order must follow the values of WslMethod: moving an entry renames a method.
  constexpr std::array kNames = {"Cal Stage/Flow",     "Log/Log Regression",
                                 "Channel Conveyance", "Channel Conveyance Regression",
                                 "Step-Backwater",     "Step-Backwater Regression",
                                 "Direct Entry WSLs"};
  return NameOf(method, kNames, none);
}

std::string VelocityMethodName(VelocityMethod method, std::string_view none) {
  constexpr std::array kNames = {"1-vel calibration", "Regression calibration",
                                 "Depth Calibration"};
  return NameOf(method, kNames, none);
}

std::string VelocityAlgorithmName(VelocityAlgorithm algorithm) {
  return algorithm == VelocityAlgorithm::kRoughness ? "Roughness (Manning's N)"
                                                    : "Velocity Distribution Factors";
}

std::string BetaControlText(int control, BetaWording wording) {
  const std::string given = wording == BetaWording::kSummary ? "given " : "";
  switch (control) {
    case kNoBetaControl:
      return "No control of B in Vel = CellQ ^ B";
    case kAverageForAll:
      return "B = avg of cells with 3+ " + given + "vels for cells with 1+ " + given + "vel(s).";
    case kAverageForSingles:
      return "B = like 1 for cells with only 1 " + given + "vel, other cells unchanged.";
    case kLimitToBmax:
      return "Limit B to BMAX";
    case kAverageForFew:
      // Here kDialog and kSummary share a wording, and `given` is not used.
      return std::string("B = avg for all cells with 1 or 2 measured ") +
             (wording == BetaWording::kTable ? "vels" : "velocities");
    // Any number without a case above gets this text too.
    default:
      return "B = Type 2 and Type 3 combined.";
  }
}

}  // namespace vardune::hydraulics
