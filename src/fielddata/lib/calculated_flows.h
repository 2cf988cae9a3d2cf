// The flows that the measured velocities give, and the stage of zero flow (SZF) that suits a
// cross-section's calibration sets best.
#pragma once

#include <optional>

#include "toolkit/data/study.h"

namespace vardune::fielddata {

// For each set, the sum of velocity x CellArea at its calibration stage.
SetValues ComputeCalculatedFlows(const CrossSectionRecord& section);

// Stores them as CalcFlow, and tells whether one changed.
bool RecalcSectionFlows(CrossSectionRecord& section);

// The same for every cross-section. It also recounts the calibration sets and raises an SZF that
// lies below its thalweg.
bool RecalcAllFlows(Study& study);

// Of 30 trials from the thalweg up to the lowest stage, the SZF that brings the sets closest to a
// straight line on log-log paper. Two sets always lie on one, and get the thalweg. None with fewer.
std::optional<float> FindBestSzf(const CrossSectionRecord& section);

}  // namespace vardune::fielddata
