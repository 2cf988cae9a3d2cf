// The habitat that each release flow gives in all: the area under its duration curve, as a bar. The
// caller has shown the heading and made sure of graphics.
#pragma once

#include "flowseries/lib/duration_data.h"
#include "toolkit/ui/ui.h"

namespace vardune::flowseries {

// One study; colours and the right-hand axis compare each bar with the natural flow's.
void GraphWuaHistogram(const Ui& ui, const SeriesSetup& setup);

// Several studies side by side: at every release flow, or at one at a time.
void GraphAllFlowsHistogram(const Ui& ui, const DurationData& data);
void GraphSingleFlowHistogram(const Ui& ui, const DurationData& data);

}  // namespace vardune::flowseries
