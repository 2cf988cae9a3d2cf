// A plain stream of flows, separated by blanks, commas, semicolons, tabs or line ends, poured into
// a matrix.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flowseries/lib/flow_matrix.h"
#include "platform/disk/result.h"

namespace vardune::flowseries {

// What separates the flows, judged from the whole text.
enum class Separator { kBlanks, kCommas, kSemicolons, kTabs };

enum class DelimitedFaultKind {
  kAmbiguousCommas,  // Every comma might group thousands or separate flows.
  kDecimalComma,     // A comma in a number that does not group thousands.
};

struct DelimitedFault {
  DelimitedFaultKind Kind = DelimitedFaultKind::kAmbiguousCommas;
  int Line = 0;  // From 1: the first line that shows it.
  bool operator==(const DelimitedFault&) const = default;
};

struct DelimitedFlows {
  std::vector<float> Flows;
  // Items that are no plain number, such as a heading or a date, or a number that a flow of single
  // precision cannot hold.
  int WordCount = 0;
  std::string FirstWord;
  int FirstWordLine = 0;  // From 1.
  Separator Separation = Separator::kBlanks;
  std::optional<DelimitedFault> Fault;  // Then there are no flows.
};

// The separator is judged from the whole text before a flow is taken:
// - tabs where a tab stands in the text and every comma groups thousands: each field between two
//   tabs is a cell, an empty one a missing flow that keeps its place, "1,230" (quoted or not) one
//   flow; a comma between two digits that groups no thousands (12,5) refuses such a text;
// - commas where a comma stands that groups no thousands, as in 850,1230 or 850, 1230: each item
//   between two commas outside quotes is a cell, an empty one (the last of a line too) a missing
//   flow that keeps its place, and a quoted "1,230" one flow; a comma between two digits on a line
//   whose items also stand apart by blanks (850 1.230,5) refuses the text as a decimal comma;
// - semicolons where a semicolon stands: as commas; a comma in a number then refuses the text,
//   since it may be a decimal comma;
// - blanks otherwise. Where every comma stands between a digit and three digits and the items of
//   some line are separated by blanks (850  1,230  2,450), the commas group thousands; where no
//   line separates its items by blanks (1,230 alone), the text is refused as ambiguous.
// Within a cell the words between blanks are flows each, but a quoted cell of more than one word
// (as "1 230") is one missing flow that keeps its place. A word that does not begin with a number
// is a missing flow that keeps its place, and so is one that holds a control character (which
// joins nothing and separates nothing) and a number beyond single precision; a word that begins
// with a number, such as a date, is that number. A byte-order mark at the start is passed over.
// At most `most` flows are taken; the words among them are counted.
DelimitedFlows DecodeDelimitedFlows(std::string_view bytes,
                                    std::size_t most = std::numeric_limits<std::size_t>::max());

// The same for a file, read in pieces twice: once to judge it, once to take at most `most` flows.
Result<DelimitedFlows> ReadDelimitedFile(std::string_view path, std::size_t most);

// The lines of the box that refuses the text, separated by the box's line mark.
std::string DelimitedFaultText(const DelimitedFault& fault);

enum class FillOrder { kColumnAfterColumn, kRowAfterRow };
enum class FillOutcome { kExact, kFlowsLeftOver, kTooFewFlows };

// With too few flows the matrix loses the columns that they did not reach, possibly all. Filling
// column after column, a last column of a single value is dropped too.
FillOutcome FillMatrix(FlowMatrix& matrix, const std::vector<float>& flows, FillOrder order);

// A negative flow other than the measured zero is a code for a gap: it becomes missing. Returns how
// many there were.
int MarkGapCodesMissing(FlowMatrix& matrix);

}  // namespace vardune::flowseries
