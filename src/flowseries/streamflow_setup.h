// The dialogue that fixes the orientation and the size of a flow matrix and names its columns.
#pragma once

#include <optional>

#include "flowseries/lib/flow_matrix.h"
#include "toolkit/ui/ui.h"

namespace vardune::flowseries {

// Whether the new matrix is to be filled at once, as by an import, or left empty.
enum class Emptying { kAsked, kReplaced };

// An empty matrix with the title of `current`; none when the user cancelled. A matrix of this
// orientation is offered its own column count. With kAsked, a configuration that
// would empty flows asks first; No keeps them.
std::optional<FlowMatrix> SetupStreamflowData(const Ui& ui, const FlowMatrix& current,
                                              Emptying emptying = Emptying::kAsked);

// Offers to name the columns by month or year. A matrix of hours by days has no such names.
void OfferAutoFill(const Ui& ui, FlowMatrix& matrix);

}  // namespace vardune::flowseries
