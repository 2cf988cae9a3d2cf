// A plain stream of flows, separated by blanks, commas or line ends, poured into a matrix.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "flowseries/lib/flow_matrix.h"

namespace vardune::flowseries {

struct DelimitedFlows {
  std::vector<float> Flows;
  // Items that are no plain number, such as a heading or a date, or a number that a flow of single
  // precision cannot hold.
  int WordCount = 0;
  std::string FirstWord;
  int FirstWordLine = 0;  // From 1.
};

// Nothing between two commas is a missing flow that keeps its place. So is a word that does not
// begin with a number, one that holds a control character (which joins nothing and separates
// nothing) and a number beyond single precision; a word that begins with a number, such as a
// date, is that number. A byte-order mark at the start is passed over.
DelimitedFlows DecodeDelimitedFlows(std::string_view bytes);

enum class FillOrder { kColumnAfterColumn, kRowAfterRow };
enum class FillOutcome { kExact, kFlowsLeftOver, kTooFewFlows };

// With too few flows the matrix loses the columns that they did not reach, possibly all. Filling
// column after column, a last column of a single value is dropped too.
FillOutcome FillMatrix(FlowMatrix& matrix, const std::vector<float>& flows, FillOrder order);

// A negative flow other than the measured zero is a code for a gap: it becomes missing. Returns how
// many there were.
int MarkGapCodesMissing(FlowMatrix& matrix);

}  // namespace vardune::flowseries
