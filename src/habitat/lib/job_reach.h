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
// either the percents or the distances and weights. The others get no length. By distances, every
// cross-section keeps the distance that was entered for it, switched off or not, and the distance
// of one that is off counts towards the next active one upstream; by percents, the distances are
// derived and those of the cross-sections that are off are 0, while every cross-section keeps the
// percent that was entered for it, switched off or not. With fewer than two active
// cross-sections it derives nothing and returns false.
bool RecomputeReach(std::span<ReachRecord> reaches, ReachCalcType type);

// For each active cross-section, the distance to the next active one downstream: its own and those
// of the switched-off ones in between. The first active one has none; one that is off keeps its
// own.
std::vector<float> DistancesBetweenActive(std::span<const ReachRecord> reaches);

// Where each cross-section's piece of the reach ends, measured from the downstream end.
std::vector<float> EndPositions(std::span<const ReachRecord> reaches);

}  // namespace vardune::habitat
