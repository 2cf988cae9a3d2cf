// The dialogue that fixes the orientation and the size of a flow matrix and names its columns.
#pragma once

#include <optional>

#include "flowseries/lib/flow_matrix.h"
#include "toolkit/ui/ui.h"

namespace vardune::flowseries {

// An empty matrix with the title of `current`; none when the user cancelled.
std::optional<FlowMatrix> SetupStreamflowData(const Ui& ui, const FlowMatrix& current);

// Offers to name the columns by month or year. A matrix of hours by days has no such names.
void OfferAutoFill(const Ui& ui, FlowMatrix& matrix);

}  // namespace vardune::flowseries
