// The measured or modelled levels against which reach Manning values are calibrated.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "hydraulics/lib/wsl_table.h"
#include "toolkit/data/study.h"

namespace vardune::models {

// Each screen and report words the five sets in its own way.
using SetNames = std::array<std::string_view, 5>;
std::string_view NameOfSet(const SetNames& names, ManningWslSet set);

// 0 where the set has no level.
float CalibrationWslOfSet(const Study& study, const hydraulics::WslTable& table, ManningWslSet set,
                          int flow_number, int section_number);

// The flow that the header has chosen, and its levels in the chosen set by section index.
std::optional<float> ManningCalibrationFlow(const HeaderRecord& header);
std::vector<float> ManningCalibrationLevels(const Study& study, const hydraulics::WslTable& table);

struct FlowAndSet {
  int FlowNumber = 0;
  ManningWslSet Set{};

  bool operator==(const FlowAndSet&) const = default;
};

FlowAndSet ChosenPair(const HeaderRecord& header);
void ChoosePair(HeaderRecord& header, FlowAndSet pair);

// The pairs that give every section from StartXs to EndXs a level above its thalweg, flow by flow.
std::vector<FlowAndSet> UsablePairs(const Study& study, const hydraulics::WslTable& table);

// Keeps the header's pair if it is usable. Otherwise takes the largest flow that was measured at
// every section; failing that, and then it returns false, the largest with modelled levels, or
// none.
bool ValidateCalibrationWslSet(Study& study, const hydraulics::WslTable& table);

}  // namespace vardune::models
