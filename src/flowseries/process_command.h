// The run: every series through the duration engine, then the saved set-up and the reports.
#pragma once

#include <optional>

#include "flowseries/lib/habitat_curve.h"
#include "flowseries/time_series.h"

namespace vardune::flowseries {

// False when the command ended before the run, or the user cancelled the run.
bool ProcessDurations(TimeSeries& app);

// The active curve set's curve; none, after a message, when its table does not give one.
std::optional<HabitatCurve> RequireHabitatCurve(const TimeSeries& app);

// Says on the console which series is being worked on.
void ShowSeriesProgress(const TimeSeries& app, int series, bool with_habitat);

}  // namespace vardune::flowseries
