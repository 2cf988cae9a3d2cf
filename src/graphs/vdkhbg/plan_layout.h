// Where the cross-sections and their cells lie on the map of the reach. X runs across the river
// and Y upstream from the first active cross-section.
#pragma once

#include <span>
#include <vector>

#include "graphs/vdkhbg/cell_view.h"

namespace vardune::graphs::vdkhbg {

// An active cross-section and the piece of the reach that it stands for.
struct Band {
  double Station = 0;  // Of the cross-section itself.
  Range Stretch;       // Without span when it has no reach length.
  RatedCells Rated;
};

// Of the active cross-sections with an index from `first` to `last`, at the position's flow and
// curve set.
std::vector<Band> LayOutBands(const Project& project, GraphViewPosition position,
                              SuitabilityView view, int first, int last);

// Across: the wet cells if that is asked for and there are any, else the surveyed points.
Extent MapExtent(std::span<const Band> bands, bool wet_cells_only);

constexpr int kBestClass = 6;

// 0 for no suitability, 1 to 5 for the fifths up to 1, and kBestClass from 1 on.
int SuitabilityClass(float factor);

}  // namespace vardune::graphs::vdkhbg
