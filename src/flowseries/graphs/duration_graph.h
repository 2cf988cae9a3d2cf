// Flow or habitat against the percent of time that it is equalled or exceeded. The caller has shown
// the heading and made sure of graphics.
#pragma once

#include <string>

#include "flowseries/lib/duration_data.h"
#include "toolkit/ui/ui.h"

namespace vardune::flowseries {

// One study, with a colour and a pattern for each release flow.
void GraphDurations(const Ui& ui, const SeriesSetup& setup, SeriesKind kind,
                    const std::string& subtitle);

// Several studies, with a colour for each.
void GraphDurationOverlay(const Ui& ui, const DurationData& data, SeriesKind kind);

}  // namespace vardune::flowseries
