// QUENTAL's help boxes for fields and graphs.
#pragma once

#include "toolkit/ui/ui.h"

namespace vardune::flowseries {

namespace topic {

// Field topics, by which kFieldHelp in field_help.cpp is searched, so no two of them may be equal.
constexpr int kInterpolation = 81;
constexpr int kExtrapolation = 82;
constexpr int kSetupName = 334;
constexpr int kStreamflowSetup = 555;
constexpr int kDiversionMinimum = 901;
constexpr int kDiversionMaximum = 902;
constexpr int kReleaseFlows = 1234;
constexpr int kStreamflowWorksheet = 2222;
constexpr int kWuaWorksheet = 3333;
constexpr int kCurveSetChoice = 4444;

// Graph topics go to ShowGraphHelp, where they are case labels and so must differ from each other.
constexpr int kStreamflowGraph = 1;
constexpr int kDischargeGraph = 5;

}  // namespace topic

KeyCode ShowFieldHelp(const Ui& ui, int number);
KeyCode ShowGraphHelp(int number);

}  // namespace vardune::flowseries
