// A cross-section at one flow, with the suitability of each wet cell as a bar.
#pragma once

#include <optional>

#include "graphs/vdkhbg/cell_view.h"

namespace vardune::graphs::vdkhbg {

struct SectionDetails {
  bool Bottom = true;
  bool Water = true;
  bool Velocity = false;
};

struct SectionView {
  GraphViewPosition Position;
  SuitabilityView Suitability = SuitabilityView::kCombined;
  SectionDetails Details;
  bool ScaleToLargestFactor = false;
  std::optional<Extent> Zoom;
};

// Returns the plot of the elevations, or nothing after telling why there can be none.
std::optional<Plot> DrawSection(const GraphPage& page, const Project& project,
                                const SectionView& view);

}  // namespace vardune::graphs::vdkhbg
