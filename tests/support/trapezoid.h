// A study small enough to work through by hand.
#pragma once

#include "toolkit/data/study.h"

namespace vardune {

// A bed 20 wide at 98 between banks that rise 4 over 10. Its three sets lie on
// flow = 25 (stage - 98) ^ 2, and in set 2 the water runs at 2.0 at the three wet verticals.
inline CrossSectionRecord TrapezoidSection() {
  constexpr SetValues kMeasured = {0, 2};
  return {.SectionName = "Trapezoid",
          .Points = {{0, 102},
                     {10, 98, 0, kMeasured},
                     {20, 98, 0, kMeasured},
                     {30, 98, 0, kMeasured},
                     {40, 102}},
          .CalStage = {99, 100, 102},
          .GivenFlow = {25, 100, 400},
          .Szf = 98,
          .Thalweg = 98,
          .LowBank = 102,
          .HighPoint = 102,
          .CalSetCount = 3,
          .VelSetCount = 1,
          .CalSet = 2,
          .VelSet = 2,
          .EnergySlope = 0.0025f,
          .VelocityMethod = VelocityMethod::kOneVelocity};
}

inline Study TrapezoidStudy(int section_count = 1) {
  return {.Sections = std::vector<CrossSectionRecord>(section_count, TrapezoidSection())};
}

}  // namespace vardune
