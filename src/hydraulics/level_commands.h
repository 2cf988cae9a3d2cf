// The menu entries that change what the levels rest on, and so erase some or all of them.
#pragma once

#include "hydraulics/morlex.h"

namespace vardune::hydraulics {

void EditFlows(Morlex& app);
void EditStages(Morlex& app);
void EraseAllWsls(Morlex& app);

}  // namespace vardune::hydraulics
