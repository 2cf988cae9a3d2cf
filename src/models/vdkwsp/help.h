// VDKWSP's help on fields and graphs, and its help file.
#pragma once

#include <string_view>

#include "toolkit/ui/ui.h"

namespace vardune::models::vdkwsp {

namespace topic {

constexpr int kSectionRange = 1000;
constexpr int kManningMethod = 1111;
constexpr int kReachManning = 1304;
constexpr int kElevationChange = 1306;
constexpr int kExpansion = 1307;
constexpr int kContraction = 1308;
constexpr int kManningWorksheet = 1399;
constexpr int kStartLevel = 1905;
constexpr int kRoughnessModifier = 1906;
constexpr int kFlowAndSet = 4321;
constexpr int kProfilePlot = 1;  // a graph topic

}  // namespace topic

KeyCode ShowFieldHelp(const Ui& ui, int topic);
KeyCode ShowGraphHelp(int topic);
void ShowHelpFile(const Ui& ui, std::string_view name);

}  // namespace vardune::models::vdkwsp
