/*
 * Keeps a section's velocity method and its chosen set in agreement with the data it holds.
 * CompleteVelocitySetup changes the section itself, while the other functions just answer what
 * could be chosen. FeasibleMethod reads VelSet and VelSetCount as they stand, so a recount has to
 * come first when velocities have changed.
 */
#include "hydraulics/lib/velocity_setup.h"

#include "toolkit/data/derived_values.h"

namespace vardune::hydraulics {

std::vector<int> UsableSets(const CrossSectionRecord& section) {
  return section.VelocityMethod == VelocityMethod::kDepth ? CalibrationSetNumbers(section)
                                                          : VelocitySetNumbers(section);
}

bool CompleteVelocitySetup(CrossSectionRecord& section) {
  const CrossSectionRecord before = section;
  RecountVelocitySets(section);
  if (section.VelocityMethod == VelocityMethod::kNone) {
    section.VelocityMethod = VelocityMethod::kOneVelocity;
  }
  if (section.VelSet == 0) {
    // Overrides any method, since without a velocity set only the depths are left; VelSet stays 0
    // if there is no calibration set either.
    section.VelocityMethod = VelocityMethod::kDepth;
    const std::vector<int> sets = CalibrationSetNumbers(section);
    if (!sets.empty()) section.VelSet = sets.front();
  }
  return section != before;
}

VelocityMethod FeasibleMethod(const CrossSectionRecord& section, VelocityMethod wanted) {
  // Testing VelSet against 0 would not do: after depth calibration it may name a set without
  // velocities.
  if (wanted == VelocityMethod::kOneVelocity && !HasVelocitySet(section, section.VelSet)) {
    return VelocityMethod::kDepth;
  }
  if (wanted == VelocityMethod::kRegression && section.VelSetCount < 2) {
    return section.VelSetCount == 1 ? VelocityMethod::kOneVelocity : VelocityMethod::kDepth;
  }
  return wanted;
}

int VelocitySetAt(const CrossSectionRecord& section, FlowExtreme extreme) {
  const int set = SetWithGivenFlow(section, VelocitySetNumbers(section), extreme);
  return set != 0 ? set : section.VelSet;
}

}  // namespace vardune::hydraulics
