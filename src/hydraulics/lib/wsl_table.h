// The water-surface levels (WSLs) that were modelled or typed for the calibration flows.
#pragma once

#include <array>

#include "toolkit/data/study.h"

namespace vardune::hydraulics {

// plane[section index][flow index]; 0 means that there is no level.
using WslPlane = std::array<FlowValues, kMaxSections>;

struct WslTable {
  WslPlane Conveyance{};
  WslPlane Backwater{};
  WslPlane DirectEntry{};

  bool operator==(const WslTable&) const = default;
};

}  // namespace vardune::hydraulics
