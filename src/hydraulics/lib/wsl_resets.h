// Erasing water-surface levels that no longer fit their study. These change only what is in
// memory; the caller then saves both files with WriteStudyAndWsls.
#pragma once

#include "hydraulics/lib/wsl_table.h"
#include "toolkit/data/study.h"

namespace vardune::hydraulics {

// Zero every section's fit through that model's levels; the second also unlocks its Manning's n.
void ResetConveyanceRegression(Study& study);
void ResetBackwaterRegression(Study& study);

// Whether a section's levels come from the conveyance or the backwater model: methods 3 to 6.
bool RestsOnModels(WslMethod method);

// After a stage, a flow or an SZF was edited: the conveyance and backwater levels and their fits,
// and the levels settled from them in the records of the sections that use them. Those sections
// keep their method; their levels are settled again once the models have been run again.
void ResetModelResults(Study& study, WslTable& table);

// The log-log ratings as well. Every section turns to direct entry, and only typed levels remain.
void ResetModelledWsls(Study& study, WslTable& table);

// Every rating, level and choice of method.
void ResetAllWsls(Study& study, WslTable& table);

}  // namespace vardune::hydraulics
