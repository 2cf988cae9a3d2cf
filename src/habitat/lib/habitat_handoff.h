// The note that PELDOR leaves when it starts the graph or the comparison program, and finds again
// when that program starts it in turn.
#pragma once

#include <string>
#include <string_view>

#include "platform/disk/result.h"

namespace vardune::habitat {

enum class HabitatTask {
  kNone = 0,
  kFlowGraph = 1,
  kCrossSectionGraph = 2,
  kPlanViewGraph = 3,
  kComparison = 9999,
};

struct HabitatHandoff {
  std::string JobFileName;
  HabitatTask Task = HabitatTask::kNone;
  std::string FlowWuaFileName;  // for a graph; empty when there is no such file

  bool operator==(const HabitatHandoff&) const = default;
};

// Missing lines are empty. A number above 0 that names no task asks for the flow graph.
HabitatHandoff DecodeHabitatHandoff(std::string_view bytes);
std::string EncodeHabitatHandoff(const HabitatHandoff& handoff);

// Reading leaves the file in place.
Result<HabitatHandoff> ReadHabitatHandoff();
Status WriteHabitatHandoff(const HabitatHandoff& handoff);

}  // namespace vardune::habitat
