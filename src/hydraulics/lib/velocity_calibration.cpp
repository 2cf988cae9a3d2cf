/*
 * Derives a roughness or distribution factor for each vertical of a cross-section and, where two
 * or more sets were measured, a curve of velocity against flow. CalibrateCrossSection copies the
 * section into a VelocityModel, settles its setup, fills the cells from measured velocities or
 * from a given or default n, and then spreads roughness to the verticals that have none. The
 * helpers share that model. Until the spreading a CellRoughness of 0 means that none was found, so
 * the spreading has to follow the calibration.
 */
#include "hydraulics/lib/velocity_calibration.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "hydraulics/lib/beta_control.h"
#include "hydraulics/lib/log_log_fit.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::hydraulics {
namespace {

constexpr float kUsManningConstant = 1.49f;

// Whether the section's velocities follow its calculated flows instead of the given ones.
bool UsesDualRating(const HeaderRecord& header, const CrossSectionRecord& section) {
  return header.DualSdrMethod && section.WslMethod == WslMethod::kLogLog &&
         header.VelocityAlgorithm == VelocityAlgorithm::kRoughness;
}

// An Nmax of 0 means no upper limit. With limits of 0.02 and 0.1, an n of 0.3 becomes 0.1 and one
// of 0.01 becomes 0.02. An n of 0 is raised to a positive Nmin as well, and then no longer counts
// as missing in FillMissingRoughness.
float ClampManningN(const CrossSectionRecord& section, float n) {
  if (!section.UseNLimits) return n;
  if (section.Nmin > n) return section.Nmin;
  return section.Nmax != 0 && section.Nmax < n ? section.Nmax : n;
}

// The flow at which a set was measured. Under the dual rating it is the calculated one, unless
// that is missing or below `smallest`.
float SetFlow(const VelocityModel& model, int set, float smallest) {
  const float calculated = model.Section.CalcFlow[set];
  const bool usable = model.UsesDualRating && calculated > 0 && calculated >= smallest;
  return usable ? calculated : model.Section.GivenFlow[set];
}

// The index of the set with the smallest flow above 0 among those with a usable velocity, or
// nothing. The comparison is strict, so of two equal flows the earlier set stays.
std::optional<int> LowestFlowSet(const VelocityModel& model, const PointRecord& point) {
  std::optional<int> lowest;
  for (int set = 0; set < kSetCount; ++set) {
    const float velocity = point.Velocities[set];
    // Without ChoosesNegativeVelocities, a vertical with negative velocities alone gets no set,
    // and so neither a regression nor a measured roughness.
    const bool measured = velocity > 0 || (velocity < 0 && model.Rules.ChoosesNegativeVelocities);
    const float flow = SetFlow(model, set, 0);
    if (measured && flow > 0 && (!lowest || flow < SetFlow(model, *lowest, 0))) lowest = set;
  }
  return lowest;
}

// Each measurement of a vertical as (log10 flow, velocity).
std::vector<LinePoint> MeasurementsAt(const VelocityModel& model, const PointRecord& point) {
  std::vector<LinePoint> measured;
  for (int set = 0; set < kSetCount; ++set) {
    const double flow = SetFlow(model, set, model.Rules.SmallestCalcFlow);
    const float velocity = point.Velocities[set];
    if (velocity != 0 && flow > 0) measured.push_back({std::log10(flow), velocity});
  }
  return measured;
}

// An eddy's negative velocity has no logarithm, so there the velocity itself is regressed.
void RegressVertical(std::vector<LinePoint> measured, CellCalibration& cell) {
  // Relies on CellVelocityCount being the size of `measured`, and on CellNegativeFlag being set,
  // before the call.
  double mean = 0;
  for (LinePoint& point : measured) {
    if (!cell.CellNegativeFlag) point.Y = std::log10(point.Y);
    mean += point.Y / cell.CellVelocityCount;
  }
  // When no line can be fitted, a flat one through the mean takes its place, with B = 0.
  // Velocities 1 and 2 at flows 10 and 100 give the points (1, 0) and (2, 0.301), so the slope B
  // is 0.301, the intercept -0.301 and A = 10 ^ -0.301 = 0.5.
  const Line line = FitLine(measured).value_or(Line{mean, 0});
  cell.CellCoefA =
      FiniteOrZero(cell.CellNegativeFlag ? line.Intercept : std::pow(10, line.Intercept));
  cell.CellExpB = FiniteOrZero(line.Slope);
}

// The roughness with which a vertical gives back its velocity of one set; 0 when it has none.
float MeasuredRoughness(const VelocityModel& model, int point_index, int set, float flow_factor) {
  const CrossSectionRecord& section = model.Section;
  const PointRecord& point = section.Points[point_index];
  const float velocity = point.Velocities[set];
  if (velocity == 0) return 0;
  const float stage = section.CalStage[set];
  float depth = stage - point.Elevation;
  // Subtracting two floats near 100 leaves noise in the last digits; rounding turns a depth such
  // as 1.2000046 into 1.2 before it is raised to a power.
  if (model.Rules.RoundsDepth) depth = std::round(depth * 1000) / 1000;
  if (depth <= 0) return 0;

  if (model.Algorithm == VelocityAlgorithm::kDistributionFactors) {
    const float radius =
        ComputeCellGeometry(section.Points, point_index, stage, model.Rules.LeftEdgeTolerance)
            .HydraulicRadius;
    const float even_velocity = std::pow(radius, kRadiusExponent) * flow_factor;
    // A flow factor of 0, from a section with no conveyance at this stage, ends here and not in a
    // division by zero.
    if (even_velocity == 0) return 0;
    return FiniteOrZero(velocity / even_velocity / std::pow(depth, model.VRC));
  }
  // Manning: n = K depth ^ (0.67 - VRC) sqrt(slope) / velocity
  const float n = model.ManningConstant * std::pow(depth, kDepthExponent - model.VRC) *
                  std::sqrt(section.EnergySlope) / velocity;
  // In US units, a depth of 1, a slope of 0.0025 and a velocity of 0.745 give 1.49 x 1 x 0.05 /
  // 0.745 = 0.1.
  return ClampManningN(section, FiniteOrZero(n));
}

void CalibrateFromVelocities(VelocityModel& model, bool use_given_n) {
  const CrossSectionRecord& section = model.Section;
  const bool manning = model.Algorithm == VelocityAlgorithm::kRoughness;
  // CompleteSetup has moved a section whose VelSet is 0 to depth calibration, so VelSet is not 0
  // here and the index does not fall to -1.
  const int chosen = section.VelSet - 1;
  const float flow_factor =
      manning ? 0 : FlowFactor(section, section.GivenFlow[chosen], section.CalStage[chosen]);

  for (int i = 0; i < section.PointCount(); ++i) {
    const PointRecord& point = section.Points[i];
    CellCalibration& cell = model.Cells[i];
    std::vector<LinePoint> measured = MeasurementsAt(model, point);
    cell.CellVelocityCount = Count(measured);
    cell.CellNegativeFlag = std::ranges::any_of(measured, [](LinePoint p) { return p.Y < 0; });

    // Regression picks a set for each vertical by itself, as a vertical may have been dry or
    // unmeasured in the chosen one; the other methods use the same set throughout.
    const std::optional<int> set = section.VelocityMethod == VelocityMethod::kRegression
                                       ? LowestFlowSet(model, point)
                                       : chosen;
    // One measurement fixes no slope, so such a vertical keeps A and B at 0 and gets a roughness
    // alone.
    if (set && cell.CellVelocityCount > 1) RegressVertical(std::move(measured), cell);
    if (set) cell.CellRoughness = MeasuredRoughness(model, i, *set, flow_factor);

    // A given n overrides a calculated n, but only stands in for a missing VDF.
    const bool overrides =
        manning && point.GivenN != 0 && std::abs(point.GivenN) >= model.Rules.SmallestRoughness;
    // A GivenN of 0 copied here changes nothing: the cell stays at 0 and is filled from a
    // neighbour later.
    if (use_given_n && (overrides || cell.CellRoughness == 0)) cell.CellRoughness = point.GivenN;
  }
}

void CalibrateFromDepths(VelocityModel& model, bool use_given_n) {
  for (int i = 0; i < model.Section.PointCount(); ++i) {
    // Without limits a GivenN of 0 stays 0 and is left to FillMissingRoughness.
    const float n = use_given_n ? model.Section.Points[i].GivenN : kDefaultRoughness;
    model.Cells[i].CellRoughness = ClampManningN(model.Section, n);
  }
}

// The vertical with a roughness that is nearest to `start`; the one to the right wins a tie.
std::optional<int> NearestCalibrated(const std::vector<CellCalibration>& cells, int start) {
  // Looks outwards in both directions: from 3 the order is 3, 4, 2, 5, 1. Indexes beyond the ends
  // are skipped, so `start` may lie near an edge.
  for (int distance = 0; distance < Count(cells); ++distance) {
    for (const int i : {start + distance, start - distance}) {
      if (i >= 0 && i < Count(cells) && cells[i].CellRoughness != 0) return i;
    }
  }
  return std::nullopt;
}

// A vertical that was dry or not measured takes the roughness of its neighbour towards the thalweg.
void FillMissingRoughness(VelocityModel& model) {
  std::vector<CellCalibration>& cells = model.Cells;
  // A section without points leaves here too, so `lowest` below does point to an element.
  if (std::ranges::count(cells, 0.0f, &CellCalibration::CellRoughness) == 0) return;

  const std::vector<PointRecord>& points = model.Section.Points;
  const auto lowest = std::ranges::min_element(points, {}, &PointRecord::Elevation);
  if (model.Section.Thalweg == 0) model.Section.Thalweg = lowest->Elevation;
  // The search starts no further right than the last but one vertical: with five points and the
  // lowest at index 4 it starts at 3. For a single point this gives -1, which the max below lifts
  // to 0.
  const int thalweg = std::min(static_cast<int>(lowest - points.begin()), Count(points) - 2);

  const std::optional<int> source = NearestCalibrated(cells, std::max(thalweg, 0));
  if (!source) {
    for (CellCalibration& cell : cells) cell.CellRoughness = kDefaultRoughness;
    return;
  }
  // Both loops walk away from the source, so a copied value is handed on along a row of gaps. A
  // vertical with its own roughness keeps it and passes that on: {0, 0.04, 0, 0.05, 0} with source
  // 3 becomes {0.04, 0.04, 0.05, 0.05, 0.05}.
  for (int i = *source - 1; i >= 0; --i) {
    if (cells[i].CellRoughness == 0) cells[i].CellRoughness = cells[i + 1].CellRoughness;
  }
  for (int i = *source + 1; i < Count(cells); ++i) {
    if (cells[i].CellRoughness == 0) cells[i].CellRoughness = cells[i - 1].CellRoughness;
  }
}

void CompleteSetup(CrossSectionRecord& section, const VelocityRules& rules) {
  if (section.EnergySlope <= 0) section.EnergySlope = kDefaultEnergySlope;
  // The recount may choose a set, hence the second test of VelSet. That test must precede the one
  // for kNone, or a section without velocities would end up with a method that needs them.
  if (section.VelSet == 0 && rules.RecountsVelocitySets) RecountVelocitySets(section);
  if (section.VelSet == 0) section.VelocityMethod = VelocityMethod::kDepth;
  if (section.VelocityMethod == VelocityMethod::kNone) {
    section.VelocityMethod = VelocityMethod::kOneVelocity;
  }
}

// Returns a number counted from 1, which leaves 0 free for "none". An exponent of exactly 3 is not
// steep.
int FirstSteepVertical(const std::vector<CellCalibration>& cells) {
  for (int i = 0; i < Count(cells); ++i) {
    if (std::abs(cells[i].CellExpB) > kSteepExponent) return i + 1;
  }
  return 0;
}

}  // namespace

VelocityModel CalibrateCrossSection(const HeaderRecord& header, const CrossSectionRecord& section,
                                    const VelocityRules& rules) {
  VelocityModel model{
      .Section = section,
      .Cells = std::vector<CellCalibration>(section.Points.size()),
      .Rules = rules,
      .Algorithm = header.VelocityAlgorithm,
      .VRC = header.VRC,
      .ManningConstant = header.UnitsFlag == Units::kUs ? kUsManningConstant : 1,
      .UsesDualRating = UsesDualRating(header, section),
  };
  // Works on the model's copy, so the caller's section keeps its settings. The method is read from
  // that copy afterwards, since this call may change it.
  CompleteSetup(model.Section, rules);

  const VelocityMethod method = model.Section.VelocityMethod;
  if (method == VelocityMethod::kDepth) {
    CalibrateFromDepths(model, header.UseGivenN);
  } else {
    CalibrateFromVelocities(model, header.UseGivenN);
  }
  FillMissingRoughness(model);

  if (method == VelocityMethod::kRegression && model.Algorithm == VelocityAlgorithm::kRoughness) {
    // Comes before the search for a steep vertical, so that SteepVertical describes the exponents
    // as this step leaves them.
    ApplyBetaControl(header, model.Section, model.Cells);
    model.SteepVertical = FirstSteepVertical(model.Cells);
  }
  return model;
}

// With an area of 20, a hydraulic radius of 1 and a flow of 30 the factor is 1.5.
float FlowFactor(const CrossSectionRecord& section, float flow, float wsl) {
  const HydraulicGeometry wet = ComputeHydraulicGeometry(section.Points, wsl);
  const float conveyance = wet.Area * std::pow(wet.HydraulicRadius, kRadiusExponent);
  return conveyance > 0 ? FiniteOrZero(flow / conveyance) : 0;
}

}  // namespace vardune::hydraulics
