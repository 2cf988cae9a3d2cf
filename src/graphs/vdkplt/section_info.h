// The cross-section plot's information mode.
#pragma once

#include "graphs/vdkplt/section_view.h"

namespace vardune::graphs::vdkplt {

// Picks out one water surface after the other with its hydraulic figures: Down steps back, Esc
// ends, any other key steps on. Ends at once when there is no level.
void BrowseWaterSurfaces(const Ui& ui, const SectionView& view);

}  // namespace vardune::graphs::vdkplt
