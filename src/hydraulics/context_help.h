// What F1 shows in MORLEX's worksheets and on its graphs.
#pragma once

#include "platform/keys.h"

namespace vardune::hydraulics {

// The field help of MORLEX's own worksheets and dialogues. The shared worksheets bring theirs: the
// stage-discharge worksheet 701 to 703, the reach worksheet its ReachTopic.
namespace topic {

constexpr int kGivenN = 801;
constexpr int kVelocityMethod = 1802;
constexpr int kVelocitySet = 1803;
constexpr int kNmin = 1804;
constexpr int kNmax = 1805;
constexpr int kUseLimits = 1806;
constexpr int kAlgorithm = 1810;
constexpr int kVrc = 1811;
constexpr int kBmax = 1812;
constexpr int kBetaControl = 1813;
constexpr int kWslMethod = 2001;
constexpr int kWslWorksheet = 2222;

}  // namespace topic

KeyCode ShowFieldHelp(int topic);
KeyCode ShowGraphHelp(int topic);

}  // namespace vardune::hydraulics
