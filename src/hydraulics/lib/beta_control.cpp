/*
 * Replaces the exponent B of selected verticals by an average or by BMAX, and fits a new
 * coefficient A to go with it. ApplyBetaControl takes the average first, then decides for each
 * vertical through TakesAverage and UsesBmax, sums its measurements with SumPairs and stores the
 * pair through Adopt. A and B are changed together, since an A fitted for one exponent is wrong
 * for another.
 */
#include "hydraulics/lib/beta_control.h"

#include <cmath>
#include <optional>

namespace vardune::hydraulics {
namespace {

constexpr int kWellMeasured = 3;

std::optional<float> AverageExponent(std::span<const CellCalibration> cells) {
  float sum = 0;
  int count = 0;
  for (const CellCalibration& cell : cells) {
    // With counts of 3, 4 and 2 and exponents .4, .6 and 2, only the first two enter and the
    // average is .5.
    if (cell.CellNegativeFlag || cell.CellVelocityCount < kWellMeasured) continue;
    sum += cell.CellExpB;
    ++count;
  }
  if (count == 0) return std::nullopt;
  return sum / static_cast<float>(count);
}

// The help text of BETA Control describes these same cases, so a change here has to be made there
// too.
bool TakesAverage(int control, int velocity_count) {
  switch (control) {
    case kAverageForAll:
      return velocity_count >= 1;
    case kAverageForFew:
      return velocity_count >= 1 && velocity_count < kWellMeasured;
    case kAverageForSingles:
    case kAverageForSinglesAndLimit:
      return velocity_count == 1;
    default:
      return false;
  }
}

// Over the sets measured at one vertical, for an exponent B.
struct PairSums {
  float Velocities = 0;
  float FlowPowers = 0;    // flow ^ B
  float Coefficients = 0;  // velocity / flow ^ B
};

PairSums SumPairs(const CrossSectionRecord& section, const PointRecord& point, float exponent) {
  PairSums sums;
  for (int set = 0; set < kSetCount; ++set) {
    const float velocity = point.Velocities[set];
    // A set counts only with both a flow and a velocity above zero; this also keeps the division
    // by `power` away from a zero flow.
    if (section.GivenFlow[set] <= 0 || velocity <= 0) continue;
    const float power = std::pow(section.GivenFlow[set], exponent);
    sums.Velocities += velocity;
    sums.FlowPowers += power;
    sums.Coefficients += velocity / power;
  }
  return sums;
}

// A vertical whose measurements give no coefficient keeps its own law.
void Adopt(CellCalibration& cell, float coefficient, float exponent) {
  // Without a usable set the average branch divides 0 by 0 and gets NaN, and the BMAX branch gets
  // 0. Both end here.
  if (!std::isfinite(coefficient) || coefficient == 0) return;
  cell.CellCoefA = coefficient;
  cell.CellExpB = exponent;
}

}  // namespace

void ApplyBetaControl(const HeaderRecord& header, const CrossSectionRecord& section,
                      std::span<CellCalibration> cells) {
  const int control = header.BetaControl;
  // Taken before the loop, so that verticals already changed do not feed back into it. `cells`
  // must run parallel to the section's points and hold at least as many entries.
  const std::optional<float> average = AverageExponent(cells);
  // kLimitToBmax can go on without an average because TakesAverage is false for it, so `*average`
  // is never read when empty.
  if (!average && control != kLimitToBmax) return;

  for (int i = 0; i < section.PointCount(); ++i) {
    CellCalibration& cell = cells[i];
    const int count = cell.CellVelocityCount;
    if (cell.CellNegativeFlag) continue;
    if (TakesAverage(control, count)) {
      // The ratio of the sums: for B = .5, flows 100 and 400 and velocities 2 and 5, A is (2 + 5)
      // / (10 + 20) = .233.
      const PairSums sums = SumPairs(section, section.Points[i], *average);
      Adopt(cell, sums.Velocities / sums.FlowPowers, *average);
    } else if (UsesBmax(control) && count >= 2 && cell.CellExpB > header.BMAX) {
      // Here A is the mean of the single ratios instead: the same numbers with BMAX = .5 give
      // (2/10 + 5/20) / 2 = .225.
      const PairSums sums = SumPairs(section, section.Points[i], header.BMAX);
      Adopt(cell, sums.Coefficients / static_cast<float>(count), header.BMAX);
    }
  }
}

}  // namespace vardune::hydraulics
