// The level of one cross-section at which the energy equation of a step upstream balances.
#pragma once

#include <functional>
#include <optional>

namespace vardune::models {

// A level is taken as balanced when the energy equation leaves at most this much head over.
constexpr double kHeadTolerance = 0.001;

// The energy equation at one trial depth of the upstream section.
struct EnergyTrial {
  double Residual = 0;      // the level that the equation asks for, less the trial level
  double VelocityHead = 0;  // at the trial depth
};

// The search works in double precision on the depth above the section's lowest point, so that
// the levels it tries, and the roots it finds, are the same whatever the datum of the survey.
struct LevelSearch {
  std::function<EnergyTrial(double depth)> Residual;
  std::function<bool(double depth)> Accepts;  // whether the flow may stand at a balanced depth
  double FirstDepth = 0;
  double EddyCoefficient = 0;  // the larger of the section's contraction and expansion ones
};

struct BalancedLevel {
  double Depth = 0;
  bool Accepted = false;  // otherwise the highest depth that balanced, refused
};

// The highest balanced depth that the search accepts; failing that the highest one that balanced;
// nothing when none does. The scan goes up from the first trial until no depth above can balance,
// then, if it found none to accept, down from the first trial to a thousandth. Its steps are a
// tenth of a foot (or metre), shrinking near the bed to a quarter of the depth and a thousandth at
// least, and doubling where the residual shows that no balance can lie between; each change of
// sign of the residual is narrowed down by false position until the residual is a hundredth of the
// tolerance, an end that is within the tolerance itself included, so that the root found is the
// highest of the step; a step with an end within the tolerance is looked at in short parts, and
// for the top of a hump of the residual that rises above the balance between two of them, as is
// the stretch about any trial of the scan whose residual peaks between its neighbours'. The
// search counts on what holds in a channel: the friction loss falls and the velocity head falls as
// the water rises.
std::optional<BalancedLevel> FindBalancedLevel(const LevelSearch& search);

}  // namespace vardune::models
