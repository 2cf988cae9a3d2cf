// The WUA menu's imports, its report and its reset.
#pragma once

#include "flowseries/time_series.h"

namespace vardune::flowseries {

// A file that cannot be read leaves the set-up as it was.
void LoadZepDialog(TimeSeries& app);
void LoadZhaqfDialog(TimeSeries& app);

void ReportZepInfo(const TimeSeries& app);
void EraseCurveSetData(TimeSeries& app);

}  // namespace vardune::flowseries
