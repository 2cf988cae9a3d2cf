// The duration engine: what stays in the river under a diversion, the habitat that it gives, and
// how often each amount is reached.
#pragma once

#include <optional>

#include "flowseries/lib/habitat_curve.h"
#include "flowseries/lib/setup.h"
#include "platform/disk/result.h"

namespace vardune::flowseries {

// The diversion takes what exceeds the release flow, up to its maximum, but nothing while that is
// less than its minimum.
float FlowAfterDiversion(float flow, float release, float diversion_min, float diversion_max);

// The natural flows for series 0, else what the release flow of that number leaves of them.
Series SimulateFlows(const SeriesSetup& setup, int series);

struct SeriesMatrices {
  Series Flows;
  Series Wuas;  // Empty when there is no habitat curve.
};

Result<SeriesMatrices> ComputeSeriesMatrices(const SeriesSetup& setup, int series,
                                             const std::optional<HabitatCurve>& curve);

// Enters a series' flow and habitat durations, with their means, into the set-up's table.
void StoreDurations(SeriesSetup& setup, int series, const SeriesMatrices& matrices);

}  // namespace vardune::flowseries
