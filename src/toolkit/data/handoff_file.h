// The suite hand-off file, which tells the next program what is loaded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/result.h"

namespace vardune {

// All the hand-off files stand in the working directory.
constexpr std::string_view kSuiteHandoff = "!VARD!.ACT";
constexpr std::string_view kHabitatHandoff = "!HABACT!.ACT";
constexpr std::string_view kCriteriaHandoff = "!CRIT!.ACT";
constexpr std::string_view kOverlayHandoff = "!TS!.ACT";

struct SuiteHandoff {
  std::string DataPath;
  std::string BaseName;
  std::string DataFileName;  // Empty from a program that holds no study.

  // The fourth line: TANBRIK's resume code, or MORLEX's menu, item and sub-item. Each is 0..9999.
  std::vector<int> Position;

  // 0 where the fourth line has no such number.
  int PositionAt(std::size_t index) const { return index < Position.size() ? Position[index] : 0; }
};

Result<SuiteHandoff> DecodeSuiteHandoff(std::string_view bytes);
std::string EncodeSuiteHandoff(const SuiteHandoff& handoff);

Result<SuiteHandoff> LoadSuiteHandoff();
Status SaveSuiteHandoff(const SuiteHandoff& handoff);

}  // namespace vardune
