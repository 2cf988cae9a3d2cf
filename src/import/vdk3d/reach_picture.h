// The picture of both three-dimensional views.
#pragma once

#include "import/vdk3d/view_state.h"

namespace vardune::import {

// False, with nothing drawn, when the cross-sections in view have no width or no height.
bool DrawReachPicture(const GraphPage& page, const Study& study, const ViewState& view);

}  // namespace vardune::import
