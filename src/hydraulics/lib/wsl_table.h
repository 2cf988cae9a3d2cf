// The water-surface levels (WSLs) that were modelled or typed for the calibration flows.
#pragma once

#include <array>

#include "toolkit/data/study.h"

namespace vardune::hydraulics {

// plane[section index][flow index]; 0 means that there is no level.
using WslPlane = std::array<FlowValues, kMaxSections>;

// One cross-section's share of the table.
struct SectionLevels {
  FlowValues Conveyance{};
  FlowValues Backwater{};
  FlowValues DirectEntry{};
};

struct WslTable {
  WslPlane Conveyance{};
  WslPlane Backwater{};
  WslPlane DirectEntry{};

  SectionLevels OfSection(int index) const {
    return {Conveyance[index], Backwater[index], DirectEntry[index]};
  }
  bool operator==(const WslTable&) const = default;
};

}  // namespace vardune::hydraulics
