// The measured or modelled levels against which reach Manning values are calibrated.
#pragma once

#include <optional>
#include <vector>

#include "hydraulics/lib/wsl_table.h"
#include "toolkit/data/study.h"

namespace vardune::models {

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
