// The worksheet in which flows are typed and edited.
#pragma once

#include "flowseries/time_series.h"

namespace vardune::flowseries {

// Begins with the set-up dialogue when there are no streamflow data yet.
void EditStreamflowWorksheet(TimeSeries& app);

}  // namespace vardune::flowseries
