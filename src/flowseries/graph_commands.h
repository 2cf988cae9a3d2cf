// QUENTAL's graphs. Each returns with the screen still in graphics mode.
#pragma once

#include "flowseries/time_series.h"

namespace vardune::flowseries {

// These three offer a run when the set-up has not been processed.
void GraphFlowDuration(TimeSeries& app);
void GraphHabitatDuration(TimeSeries& app);
void GraphTotalWua(TimeSeries& app);

void GraphDischargeVsWua(TimeSeries& app);
void GraphStreamflowData(TimeSeries& app);
void GraphFlowHabitatSeries(TimeSeries& app, SeriesKind kind);

}  // namespace vardune::flowseries
