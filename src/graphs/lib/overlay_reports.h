// What is written about the set-ups of an overlay.
#pragma once

#include <string>

#include "graphs/lib/overlay.h"

namespace vardune::graphs {

// In "########.##".
std::string FlowField(float flow);

// The settings of one set-up, as a page of the screen.
Lines SetupInformation(const std::string& path, const flowseries::SeriesSetup& setup);

// The settings of each set-up, and which of them has which release flow.
Lines OverlayFilesReport(const Overlay& overlay);

// The mean flow and the mean WUA of each set-up under each release flow.
Lines OverlaySummaryReport(const Overlay& overlay);

}  // namespace vardune::graphs
