// A plain stream of flows, separated by blanks, commas or line ends, poured into a matrix.
#pragma once

#include <string_view>
#include <vector>

#include "flowseries/lib/flow_matrix.h"

namespace vardune::flowseries {

// A word that is no number, and nothing between two commas, is a missing flow that keeps its place.
std::vector<float> DecodeDelimitedFlows(std::string_view bytes);

enum class FillOrder { kColumnAfterColumn, kRowAfterRow };
enum class FillOutcome { kExact, kFlowsLeftOver, kTooFewFlows };

// With too few flows the matrix loses the columns that they did not reach, possibly all. Filling
// column after column, a last column of a single value is dropped too.
FillOutcome FillMatrix(FlowMatrix& matrix, const std::vector<float>& flows, FillOrder order);

}  // namespace vardune::flowseries
