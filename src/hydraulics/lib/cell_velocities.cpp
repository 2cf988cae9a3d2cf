/*
 * Spreads a flow over the verticals of a cross-section. ComputeCellVelocities starts from still
 * water and lets one of two algorithms fill in raw velocities and add up the flow they carry. It
 * then scales them so that together they carry the wanted flow. A last check replaces a result
 * that is not finite by still water with Overflowed set. The model must hold a cell for each point
 * of the section, as both algorithms use one index for points, cells and velocities.
 */
#include "hydraulics/lib/cell_velocities.h"

#include <algorithm>
#include <cmath>

#include "hydraulics/lib/stage_discharge.h"
#include "toolkit/text/texts.h"

namespace vardune::hydraulics {
namespace {

constexpr float kSmallestFlow = 0.001f;
constexpr float kLargestUsableExponent = 30;

// The variable roughness coefficient makes a bed rougher or smoother as the water deepens.
float DepthFactor(const VelocityModel& model, float depth) {
  // Both callers pass a depth above 0. With VRC -0.5 and depth 4 the factor is 0.5: it halves n in
  // Manning's equation, but halves the velocity itself under distribution factors.
  return model.VRC == 0 ? 1 : std::pow(depth, model.VRC);
}

float RoughnessVelocity(const VelocityModel& model, const CellCalibration& cell, float flow,
                        float depth) {
  // A regression needs at least two measured velocities in the cell. With fewer, or with an
  // exponent above the limit, the cell falls through to Manning.
  if (model.Section.VelocityMethod == VelocityMethod::kRegression && cell.CellVelocityCount > 1 &&
      cell.CellExpB <= kLargestUsableExponent) {
    // With A = 2, B = 0.5 and a flow of 100, the power form gives 20 and the semi-log form 3. The
    // semi-log form can also give a velocity below 0. Both need a flow above 0, which
    // ComputeCellVelocities sees to.
    return cell.CellNegativeFlag ? cell.CellCoefA + cell.CellExpB * std::log10(flow)
                                 : cell.CellCoefA * std::pow(flow, cell.CellExpB);
  }
  // Manning: velocity = K depth ^ 0.67 sqrt(slope) / n
  const float n = DepthFactor(model, depth) * cell.CellRoughness;
  if (n == 0 || std::abs(n) < model.Rules.SmallestRoughness) return 0;
  return std::pow(depth, kDepthExponent) * std::sqrt(model.Section.EnergySlope) *
         model.ManningConstant / n;
}

// Each vertical carries half of the water on either side of it. So a bank cell counts only half
// of its triangle; the adjustment factor makes up the rest.
void FlowByRoughness(const VelocityModel& model, float flow, float wsl, CellVelocities& result) {
  const std::vector<PointRecord>& points = model.Section.Points;
  int last_wet = Count(points) - 1;
  while (last_wet >= 0 && points[last_wet].Elevation >= wsl) --last_wet;

  float left_area = 0;
  for (int i = 0; i <= last_wet; ++i) {
    // Where the stations run backwards the bank overhangs, and no water is counted.
    const bool opens_right = i + 1 < Count(points) && points[i + 1].Station >= points[i].Station;
    const float right_area =
        opens_right ? ComputeWetInterval(points[i], points[i + 1], wsl).Area : 0;
    const float depth = wsl - points[i].Elevation;
    if (depth > 0 && (opens_right || i == last_wet)) {
      result.Velocities[i] = RoughnessVelocity(model, model.Cells[i], flow, depth);
      result.CalculatedFlow += result.Velocities[i] * (left_area + right_area) / 2;
    }
    // Carried over from dry verticals too, so that the first wet one gets the water between it and
    // the bank.
    left_area = right_area;
  }
}

// velocity = VDF x depth ^ VRC x cell radius ^ (2/3) x flow factor
void FlowByDistribution(const VelocityModel& model, float flow, float wsl, CellVelocities& result) {
  const std::vector<PointRecord>& points = model.Section.Points;
  const float flow_factor = FlowFactor(model.Section, flow, wsl);
  for (int i = 0; i < Count(points); ++i) {
    const float depth = wsl - points[i].Elevation;
    if (depth <= 0) continue;
    const CellGeometry cell = ComputeCellGeometry(points, i, wsl, model.Rules.LeftEdgeTolerance);
    result.Velocities[i] = std::pow(cell.HydraulicRadius, kRadiusExponent) *
                           model.Cells[i].CellRoughness * DepthFactor(model, depth) * flow_factor;
    result.CalculatedFlow += result.Velocities[i] * cell.Area;
  }
}

bool IsFinite(const CellVelocities& result) {
  return std::isfinite(result.CalculatedFlow) && std::isfinite(result.Vaf) &&
         std::ranges::all_of(result.Velocities, [](float value) { return std::isfinite(value); });
}

}  // namespace

CellVelocities ComputeCellVelocities(const VelocityModel& model, float flow, float wsl) {
  const auto still_water = [&] { return CellVelocities{std::vector<float>(model.Cells.size())}; };
  CellVelocities result = still_water();
  if (flow <= 0) return result;

  if (model.Algorithm == VelocityAlgorithm::kDistributionFactors) {
    FlowByDistribution(model, flow, wsl, result);
  } else if (wsl >= model.Section.Thalweg) {
    const float dual_flow = model.UsesDualRating ? DualRatingFlow(model.Section, wsl) : 0;
    // The dual rating's flow replaces the given one for the adjustment below as well, so the
    // velocities then add up to that flow.
    if (dual_flow > kSmallestFlow) flow = dual_flow;
    FlowByRoughness(model, flow, wsl, result);
  }

  if (result.CalculatedFlow > kSmallestFlow) {
    // For a flow of 50 where the cells carried 40, Vaf is 1.25 and a velocity of 2 becomes 2.5.
    result.Vaf = flow / result.CalculatedFlow;
    for (float& velocity : result.Velocities) velocity *= result.Vaf;
  }
  if (IsFinite(result)) return result;
  result = still_water();
  result.Overflowed = true;
  return result;
}

void AverageToRight(std::span<float> velocities) {
  // Going left to right, each step reads a neighbour not yet averaged: 2, 4, 6 becomes 3, 5, 6.
  for (std::size_t i = 0; i + 1 < velocities.size(); ++i) {
    velocities[i] = (velocities[i] + velocities[i + 1]) / 2;
  }
}

}  // namespace vardune::hydraulics
