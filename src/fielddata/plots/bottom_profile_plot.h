// The bed of one cross-section as it stands in the bottom-profile worksheet.
#pragma once

#include <span>

#include "toolkit/data/study.h"
#include "toolkit/ui/ui.h"

namespace vardune::fielddata {

// `rod_elevations` has one value for each point, 0 where no rod was read. The caller resets the
// text screen afterwards.
void BottomProfilePlot(const Ui& ui, const HeaderRecord& header, const CrossSectionRecord& section,
                       int section_number, std::span<const float> rod_elevations);

}  // namespace vardune::fielddata
