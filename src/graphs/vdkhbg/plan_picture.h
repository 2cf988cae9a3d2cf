// The parts of the plan view's picture. The colour of a suitability class is its number.
#pragma once

#include <span>

#include "graphs/vdkhbg/plan_layout.h"

namespace vardune::graphs::vdkhbg {

void SetPlanPalette(bool alternate_colors);

void ShowPleaseWait();

// A black page with the titles, the legend and the empty map between its labels.
Plot DrawPlanFrame(const GraphPage& page, const Project& project, GraphViewPosition position,
                   SuitabilityView view, std::span<const Band> bands, const Extent& extent);

void DrawCells(const GraphPage& page, const Plot& map, const Band& band, SuitabilityView view,
               bool boxes);

// These and the frame go over the cells, once they are all there.
void DrawSectionLines(const GraphPage& page, const Plot& map, std::span<const Band> bands);

void DrawTotals(const GraphPage& page, std::span<const Band> bands);

}  // namespace vardune::graphs::vdkhbg
