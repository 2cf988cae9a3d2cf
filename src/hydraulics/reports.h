// The dialogues that write, show and print MORLEX's tables and reports.
#pragma once

#include "hydraulics/lib/hydraulic_reports.h"
#include "hydraulics/morlex.h"

namespace vardune::hydraulics {

void WriteWslTable(Morlex& app);
void WriteVelocityTable(Morlex& app);
void WriteVafTable(Morlex& app);
void WriteHydraulicReports(Morlex& app, HydraulicReport report);

}  // namespace vardune::hydraulics
