// Turns the measured velocities of a cross-section into a description of each vertical, from
// which cell_velocities.h predicts the velocities at other flows.
#pragma once

#include <vector>

#include "hydraulics/lib/geometry.h"
#include "toolkit/data/study.h"

namespace vardune::hydraulics {

constexpr float kDefaultEnergySlope = 0.0025f;
constexpr float kDefaultRoughness = 0.06f;

// A velocity that grows faster with the flow than this is hardly to be believed.
constexpr float kSteepExponent = 3;

// Exponents of the depth in Manning's equation for a vertical, and of a hydraulic radius.
constexpr float kDepthExponent = 0.67f;
constexpr float kRadiusExponent = 2.0f / 3;

// The small points in which the habitat programs calculate otherwise than the hydraulic ones.
struct VelocityRules {
  bool RecountsVelocitySets = true;       // when no set is chosen; else it is depth calibration
  bool ChoosesNegativeVelocities = true;  // for a vertical's roughness under regression
  bool RoundsDepth = true;                // to three decimals, for the roughness
  float SmallestCalcFlow = 0.001f;        // below it a set regresses on its given flow
  float SmallestRoughness = 0.0001f;      // below it an n counts as 0
  float LeftEdgeTolerance = kEdgeTolerance;
};

constexpr VelocityRules kHydraulicRules;
constexpr VelocityRules kHabitatRules{false, false, false, 0, 0, 0};

struct CellCalibration {
  float CellRoughness = 0;  // Manning's n, or the velocity distribution factor (VDF)
  float CellCoefA = 0;      // velocity = A flow ^ B, or A + B log10 flow with CellNegativeFlag
  float CellExpB = 0;
  int CellVelocityCount = 0;  // sets with a flow and a velocity at this vertical
  bool CellNegativeFlag = false;
};

// A calibrated cross-section. It holds all it needs, so it may outlive its study.
struct VelocityModel {
  // As calibrated: with a slope above 0, a velocity method and a thalweg.
  CrossSectionRecord Section;
  std::vector<CellCalibration> Cells;  // one for each point
  VelocityRules Rules;
  VelocityAlgorithm Algorithm{};
  float VRC = 0;
  float ManningConstant = 1;
  bool UsesDualRating = false;

  // Under regression calibration with Manning's n, the number of the first vertical whose |B|
  // exceeds kSteepExponent; else 0.
  int SteepVertical = 0;
};

VelocityModel CalibrateCrossSection(const HeaderRecord& header, const CrossSectionRecord& section,
                                    const VelocityRules& rules = kHydraulicRules);

// flow / (area x radius ^ (2/3)) of the whole section, by which a VDF is scaled; 0 when it is dry.
float FlowFactor(const CrossSectionRecord& section, float flow, float wsl);

}  // namespace vardune::hydraulics
