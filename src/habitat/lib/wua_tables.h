// The three text tables of a run. Each ends with ">>> CANCELLED <<<" when the run was, and names in
// every head the cross-sections that it counted as dry for want of a level.
#pragma once

#include "habitat/lib/wua_run.h"
#include "toolkit/text/lines.h"

namespace vardune::habitat {

// For each curve set, the areas at each flow.
Lines SummaryTable(const RunInputs& inputs, const WuaRun& run);

// For each curve set and flow, the share of each cross-section; then the summary.
Lines SectionSummariesTable(const RunInputs& inputs, const WuaRun& run);

// The blocks of cell_details.h, gathered while the run went on; then the summary.
Lines CellDetailsTable(const RunInputs& inputs, const WuaRun& run, Lines blocks);

// The lines by which these tables name a curve set, and the variables that are rated for it.
Lines CurveSetLines(const CurveSetLabel& label);
std::string ActiveVariablesLine(const CurveSelection& selection, const CurveSetRecord& set);

}  // namespace vardune::habitat
