// Levels below 0 that still stand above the bed or the stage of zero flow: real water on a datum
// above it, which the files read as none. The plots name them before they leave them out.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "habitat/lib/missing_levels.h"
#include "toolkit/data/study.h"
#include "toolkit/ui/ui.h"

namespace vardune::graphs::vdkplt {

// Whether the level at this cross-section and calibration flow is below 0 and yet above where the
// plot would find no water anyway.
using HidesLevel = std::function<bool(int section_index, int flow_index)>;

// Each cross-section with the calibration flows at which `hides` holds.
std::vector<habitat::SectionWithoutLevel> LevelsBelowZero(const Study& study,
                                                          const HidesLevel& hides);

// Names them in a box, with the reason and `consequence`, and asks whether to go on. True when
// there are none.
bool AcceptsLevelsBelowZero(const Ui& ui, const Study& study,
                            const std::vector<habitat::SectionWithoutLevel>& sections,
                            std::string_view consequence);

}  // namespace vardune::graphs::vdkplt
