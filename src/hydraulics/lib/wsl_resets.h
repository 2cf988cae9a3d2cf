// Erasing water-surface levels that no longer fit their study. These change only what is in
// memory; the caller then saves both files with WriteStudyAndWsls.
#pragma once

#include "hydraulics/lib/wsl_table.h"
#include "toolkit/data/study.h"

namespace vardune::hydraulics {

// Zero every section's fit through that model's levels; the second also unlocks its Manning's n.
void ResetConveyanceRegression(Study& study);
void ResetBackwaterRegression(Study& study);

// After a stage, a flow or an SZF was edited: the conveyance and backwater levels and their fits.
void ResetModelResults(Study& study, WslTable& table);

// The log-log ratings as well. Every section turns to direct entry, and only typed levels remain.
void ResetModelledWsls(Study& study, WslTable& table);

// Every rating, level and choice of method.
void ResetAllWsls(Study& study, WslTable& table);

}  // namespace vardune::hydraulics
