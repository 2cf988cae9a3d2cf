#include "flowseries/lib/ascii_import.h"

#include <algorithm>

#include "flowseries/lib/text_fields.h"
#include "toolkit/text/lines.h"
#include "toolkit/text/numbers.h"

namespace vardune::flowseries {
namespace {

int ColumnsReached(int flow_count, int row_count, FillOrder order) {
  if (order == FillOrder::kRowAfterRow) return flow_count;
  return flow_count / row_count + (flow_count % row_count >= 2 ? 1 : 0);
}

}  // namespace

DelimitedFlows DecodeDelimitedFlows(std::string_view bytes) {
  DelimitedFlows read;
  int line_number = 0;
  for (const std::string& line : SplitLines(WithoutByteOrderMark(bytes))) {
    ++line_number;
    const std::vector<std::string> items = SplitFields(line, ",");
    for (const std::string& item : items) {
      const std::vector<std::string> words = WordsOf(item);
      if (words.empty() && &item != &items.back()) read.Flows.push_back(kMissingFlow);
      for (const std::string& word : words) {
        const std::optional<double> number = ParseNumber(word);
        const std::optional<float> flow = LeadingFlow(word);
        if (number && flow) {
          read.Flows.push_back(*flow);
          continue;
        }
        read.Flows.push_back(HoldsControlCharacter(word) ? kMissingFlow
                                                         : flow.value_or(kMissingFlow));
        if (read.WordCount++ == 0) {
          read.FirstWord = word;
          read.FirstWordLine = line_number;
        }
      }
    }
  }
  return read;
}

FillOutcome FillMatrix(FlowMatrix& matrix, const std::vector<float>& flows, FillOrder order) {
  const int room = Count(matrix.Cells);
  const int columns = matrix.ColumnCount();
  for (int place = 0; place < std::min(room, Count(flows)); ++place) {
    const int cell = order == FillOrder::kColumnAfterColumn
                         ? place
                         : matrix.CellIndex(place / columns, place % columns);
    matrix.Cells[cell] = flows[place];
  }
  if (Count(flows) == room) return FillOutcome::kExact;
  if (Count(flows) > room) return FillOutcome::kFlowsLeftOver;
  const int kept = std::min(columns, ColumnsReached(Count(flows), matrix.RowCount(), order));
  matrix.Cells.resize(matrix.CellIndex(0, kept));
  return FillOutcome::kTooFewFlows;
}

int MarkGapCodesMissing(FlowMatrix& matrix) {
  int count = 0;
  for (float& cell : matrix.Cells) {
    if (!IsGapCode(cell)) continue;
    cell = kMissingFlow;
    ++count;
  }
  return count;
}

}  // namespace vardune::flowseries
