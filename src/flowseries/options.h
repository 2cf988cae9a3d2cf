// The Options menu.
#pragma once

#include "flowseries/time_series.h"

namespace vardune::flowseries {

void ChooseSpecies(TimeSeries& app);
void EditReportedPercentiles(TimeSeries& app);
void ChooseInterpolation(TimeSeries& app);

// The diversion and the release flows.
void EditOperationalOptions(TimeSeries& app);

}  // namespace vardune::flowseries
