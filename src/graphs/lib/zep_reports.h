// The text reports on a list of result files. `list_file_name` is empty for a list never saved.
#pragma once

#include <string>

#include "graphs/lib/zep_list.h"

namespace vardune::graphs {

// Everything that each file holds.
Lines ZepInfoReport(const ZepList& list, const std::string& list_file_name);

// Which files hold each curve set.
Lines ZepCurveSetReport(const ZepList& list, const std::string& list_file_name);

// For each curve set and flow, the areas of the files that simulated exactly that flow.
Lines WuaComparisonReport(const ZepList& list, const std::string& list_file_name);

}  // namespace vardune::graphs
