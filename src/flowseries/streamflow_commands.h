// The Gage menu's imports, its report and its reset.
#pragma once

#include "flowseries/time_series.h"

namespace vardune::flowseries {

// An import that fails, or is cancelled before it loads, leaves the set-up as it was.
void ImportUsgsFlows(TimeSeries& app);
void ImportAsciiMatrix(TimeSeries& app);

void ReportStreamflowData(const TimeSeries& app);
void ClearStreamflowData(TimeSeries& app);

}  // namespace vardune::flowseries
