// The worksheet of flows, gross areas and each curve set's WUAs.
#pragma once

#include "flowseries/time_series.h"

namespace vardune::flowseries {

void EditFlowWuaTable(TimeSeries& app);

}  // namespace vardune::flowseries
