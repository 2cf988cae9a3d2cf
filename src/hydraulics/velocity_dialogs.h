// The dialogues that step through the settings of the velocity calibration. Each edits the values
// where the screen beneath it shows them, and has `redraw` draw that screen before every question.
#pragma once

#include <functional>
#include <string>

#include "toolkit/data/study.h"
#include "toolkit/ui/ui.h"

namespace vardune::hydraulics {

constexpr char kParameterMask[] = "##.####";

// For the set-up table: the algorithm, the VRC, BMAX and the BETA control.
void EditGlobalVelocityParameter(const Ui& ui, HeaderRecord& header,
                                 const std::function<void()>& redraw);

// For the roughness worksheet: those, and a cross-section's method, set and limits of n.
void EditVelocityParameters(const Ui& ui, HeaderRecord& header, CrossSectionRecord& section,
                            const std::function<void()>& redraw);

// " 1 3", or " NONE".
std::string UsableSetsText(const CrossSectionRecord& section);

}  // namespace vardune::hydraulics
