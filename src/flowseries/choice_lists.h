// Lists from which the user picks or ticks columns, release flows and curve sets.
#pragma once

#include <optional>
#include <vector>

#include "flowseries/lib/setup.h"
#include "toolkit/text/lines.h"
#include "toolkit/ui/ui.h"

namespace vardune::flowseries {

// The line that explains a check list.
constexpr const char* kNoMarksMeansAll = " (No \xFB marks means MARK ALL.)";

struct MarkList {
  Lines Instructions;   // From row 1.
  std::string Heading;  // Below them.
  Lines Items;          // Of one length; the first character is the check column.
  int Rows = 1;
  int Columns = 1;
};

// The indices of the ticked items, or of all when none is ticked.
std::vector<int> CheckMarkList(const Ui& ui, const MarkList& list);

std::vector<int> MarkColumns(const Ui& ui, const FlowMatrix& matrix);

// Of the first `series_count` series.
std::vector<int> MarkReleaseFlows(const Ui& ui, const std::vector<float>& release_flows,
                                  int series_count);

// These two take and return an index; none after Esc.
std::optional<int> PickStreamflowColumn(const Ui& ui, const FlowMatrix& matrix, int column);
std::optional<int> ChooseCurveSet(const Ui& ui, const SeriesSetup& setup, int current);

std::vector<int> AllIndices(int count);

}  // namespace vardune::flowseries
