// Several processed time-series set-ups (.YLK), laid over one another.
#pragma once

#include <string>

#include "flowseries/lib/duration_data.h"
#include "toolkit/text/lines.h"

namespace vardune::graphs {

constexpr int kMaxOverlayFiles = 5;
constexpr int kOverlayNameWidth = 12;

struct Overlay {
  Lines Paths;  // Of Data.Studies, each with the directory in which it was chosen.
  flowseries::DurationData Data;
};

// Its release flows join the union, matched by exact equality. The first set-up brings the
// percentiles.
void AddToOverlay(Overlay& overlay, const std::string& path, flowseries::SeriesSetup setup);

// Species, life stage and conditions of the active curve set cut to `width`, or "none".
std::string ActiveCurveSetText(const flowseries::SeriesSetup& setup, int width);

}  // namespace vardune::graphs
