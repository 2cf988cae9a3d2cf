// What the calibration choices are called on screens and in reports.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/data/study.h"

namespace vardune::hydraulics {

// `none` stands for a method that is not set.
std::string WslMethodName(WslMethod method, std::string_view none = "");
std::string VelocityMethodName(VelocityMethod method, std::string_view none = "");

std::string VelocityAlgorithmName(VelocityAlgorithm algorithm);

// Tables and dialogues end the text of control 4 differently; the summary report has its own words.
enum class BetaWording { kTable, kDialog, kSummary };
std::string BetaControlText(int control, BetaWording wording);

}  // namespace vardune::hydraulics
