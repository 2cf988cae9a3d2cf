// The state of the set-up, as shown under the menu bar.
#pragma once

#include "flowseries/time_series.h"

namespace vardune::flowseries {

void ShowSetupStatus(const TimeSeries& app);

// The seven rows of options from `first_row` down: curve set, percentiles, methods and operation.
void ShowOptionRows(const TimeSeries& app, int first_row);

}  // namespace vardune::flowseries
