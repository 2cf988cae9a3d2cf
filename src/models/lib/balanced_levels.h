// The level of one cross-section at which the energy equation of a step upstream balances.
#pragma once

#include <functional>
#include <optional>

namespace vardune::models {

// A level is taken as balanced when the energy equation leaves at most this much head over.
constexpr float kHeadTolerance = 0.001F;

// The energy equation at one trial level of the upstream section.
struct EnergyTrial {
  float Residual = 0;      // the level that the equation asks for, less the trial level
  float VelocityHead = 0;  // at the trial level
};

struct LevelSearch {
  std::function<EnergyTrial(float level)> Residual;
  std::function<bool(float level)> Accepts;  // whether the flow may stand at a balanced level
  float Thalweg = 0;
  float FirstTrial = 0;
  float EddyCoefficient = 0;  // the larger of the section's contraction and expansion ones
};

struct BalancedLevel {
  float Level = 0;
  bool Accepted = false;  // otherwise the highest level that balanced, refused
};

// The highest balanced level that the search accepts; failing that the highest one that balanced;
// nothing when none does. The scan goes up from the first trial until no level above can balance,
// then, if it found none to accept, down from the first trial to a thousandth above the thalweg.
// Its steps are a tenth of a foot (or metre), shrinking near the bed to a quarter of the depth and
// a thousandth at least, and doubling where the residual shows that no balance can lie between;
// each change of sign of the residual is narrowed down by false position. The search counts on
// what holds in a channel: the friction loss falls and the velocity head falls as the water rises.
std::optional<BalancedLevel> FindBalancedLevel(const LevelSearch& search);

}  // namespace vardune::models
