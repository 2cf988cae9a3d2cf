// The length of river that each cross-section stands for in a job, where some may be switched off.
#pragma once

#include <span>
#include <vector>

#include "habitat/lib/job.h"
#include "toolkit/data/study.h"

namespace vardune::habitat {

// Every cross-section active, with the study's distance, weight and percent, and the length that
// follows from the distances and weights.
std::vector<ReachRecord> DefaultReaches(const Study& study);

// Whether the job weights the cross-sections otherwise than the study does.
bool HasCustomReach(const Job& job, const Study& study);

// Derives the lengths of the active cross-sections as if the others were not there, and with them
// either the percents or the distances and weights. The others get no distance and no length.
// With fewer than two active cross-sections it derives nothing and returns false.
bool RecomputeReach(std::span<ReachRecord> reaches, ReachCalcType type);

// Where each cross-section's piece of the reach ends, measured from the downstream end.
std::vector<float> EndPositions(std::span<const ReachRecord> reaches);

}  // namespace vardune::habitat
