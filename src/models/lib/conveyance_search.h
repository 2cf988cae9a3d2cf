// The channel-conveyance rating read backwards: the level at which a section carries a flow.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "models/lib/conveyance.h"

namespace vardune::models {

// Asked between the steps of a long calculation; true cancels it. May be empty.
using CancelCheck = std::function<bool()>;

enum class ConveyanceStatusCode {
  kOk = 0,
  kCancelled = 27,
  kNoConvergence = -15,
  kTableAboveBanks = -111,  // also when no level carries any flow
  kZeroLevel = -99,
  kAboveLowBank = -456,
  kAboveHighBank = -457,
};

struct LevelSearch {
  float Level = 0;  // after a failure the last trial, or 0
  ConveyanceStatusCode Status{};
};

// One search for each flow in turn, good to 0.5 % of the flow; a flow of 0.001 or less stands at
// the SZF. The list ends early with the first failure other than kNoConvergence.
std::vector<LevelSearch> ComputeConveyanceWsls(const ConveyanceRating& rating,
                                               std::span<const float> flows,
                                               const CancelCheck& cancelled = {});

}  // namespace vardune::models
