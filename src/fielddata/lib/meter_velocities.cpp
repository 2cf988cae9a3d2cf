/*
 * Turns the readings at three depths of a vertical into mean velocities, and those into the flow
 * and mean of a set. ComputeMeterVelocities first lets AdoptStoredVelocity fill points without a
 * raw velocity, then calls SummariseSet, which multiplies each wet vertical's velocity by its cell
 * area. A vertical has two kinds of mean: one counts a depth read as 0, the other, for the
 * summaries, takes 0 as missing.
 */
#include "fielddata/lib/meter_velocities.h"

#include <algorithm>
#include <cmath>

#include "fielddata/lib/formula.h"
#include "fielddata/lib/wetted_geometry.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/text/numbers.h"

namespace vardune::fielddata {
namespace {

using DepthValues = std::array<float, kMeasuringDepths>;

constexpr int kRightAngle = 90;
constexpr float kRadiansPerDegree = 0.017453292f;

// A current along the section carries nothing through it, yet it must count as measured.
constexpr float kVelocityAlongSection = 0.00001f;

float CombineDepthVelocities(const DepthValues& velocities, int measured_count) {
  const float sum = velocities[kSixTenths] + velocities[kTwoTenths] + velocities[kEightTenths];
  // Six tenths counts twice: with 2 there, 3 at two tenths and 2 at eight tenths it is (2 + 7) / 4
  // = 2.25.
  if (measured_count == kMeasuringDepths) return FiniteOrZero((velocities[kSixTenths] + sum) / 4);
  return measured_count == 0 ? 0 : FiniteOrZero(sum / static_cast<float>(measured_count));
}

float CombineSummaryVelocities(const DepthValues& velocities) {
  // Velocities of 2, 0 and 3 give 5 / 2 = 2.5, since the 0 counts as missing.
  const auto missing = static_cast<int>(std::ranges::count(velocities, 0.0f));
  return CombineDepthVelocities(velocities, kMeasuringDepths - missing);
}

}  // namespace

bool HasMeterReadings(const DepthReading& reading) {
  return reading.Revs != 0 || reading.Time != 0 || reading.Angle != 0;
}

bool HasRevsOrTime(const DepthReading& reading) { return reading.Revs != 0 || reading.Time != 0; }

// A meter number of 0 must give false, because the rating is looked up at MeterNo - 1.
bool IsMetered(const SetReadings& readings, int depth) {
  return readings.MeterNo != 0 && readings.At[depth].Revs != 0 && readings.At[depth].Time != 0;
}

float AngleCorrected(float velocity, int angle) {
  // In float the cosine of 90 degrees comes out slightly off 0, so the right angle is handled
  // apart.
  if (angle == kRightAngle) return 0;
  return velocity * std::cos(static_cast<float>(angle) * kRadiansPerDegree);
}

void AdoptStoredVelocity(SetReadings& readings, float stored_velocity) {
  if (std::ranges::count(readings.At, 0.0f, &DepthReading::Vel) == kMeasuringDepths) {
    readings.At[kSixTenths].Vel = stored_velocity;
  }
}

// Metered at 2 with an angle of 60, a depth gives 2 to WithoutAngles and 1 to WithAngles;
// DepthVelocities gets 1 or 2, depending on use_angles.
VerticalVelocities ComputeVerticalVelocities(const SetReadings& readings, const MeterTable& meters,
                                             bool use_angles) {
  VerticalVelocities vertical;
  DepthValues without_angles{}, with_angles{};
  int measured_count = 0;
  for (int depth = 0; depth < kMeasuringDepths; ++depth) {
    const DepthReading& reading = readings.At[depth];
    float velocity = reading.Vel;
    int angle = reading.Angle;
    float& counted = vertical.DepthVelocities[depth];
    if (IsMetered(readings, depth)) {
      const std::optional<float> rated = EvaluateFormula(
          meters[readings.MeterNo - 1].Formula, static_cast<float>(reading.Revs), reading.Time);
      vertical.FormulaError |= !rated;
      velocity = rated.value_or(0);
      counted = use_angles ? AngleCorrected(velocity, angle) : velocity;
    } else if (HasRevsOrTime(reading)) {
      velocity = 0;
    } else if (velocity != 0) {
      counted = AngleCorrected(velocity, angle);
      angle = 0;
    }
    // A reading in part, or an angle alone, counts as measured at 0: beside a single velocity of 3
    // it lowers the mean to 1.5.
    if (counted != 0 || HasRevsOrTime(reading) || angle != 0) ++measured_count;
    without_angles[depth] = velocity;
    with_angles[depth] =
        angle == kRightAngle ? kVelocityAlongSection : AngleCorrected(velocity, angle);
  }
  vertical.Velocity = CombineDepthVelocities(vertical.DepthVelocities, measured_count);
  vertical.WithoutAngles = CombineSummaryVelocities(without_angles);
  vertical.WithAngles = CombineSummaryVelocities(with_angles);
  return vertical;
}

bool RecountMeasuredVelocities(CrossSectionRecord& section) {
  // A section whose count is not yet 0 is recounted even when its last velocity has gone.
  const bool never_measured = section.VelSetCount == 0 && VelocitySetNumbers(section).empty();
  return !never_measured && RecountVelocitySets(section);
}

SetSummary SummariseSet(const CrossSectionRecord& section, std::span<const RawPointRecord> raw,
                        const MeterTable& meters, int set_index) {
  const float level = LevelOfSet(section, set_index);
  SetSummary sums;
  float wet_count = 0;
  for (int point = 0; point < section.PointCount(); ++point) {
    const VerticalVelocities vertical =
        ComputeVerticalVelocities(raw[point].Sets[set_index], meters, section.UseAnglesFlag);
    // Noted before the dry points are passed over, so a bad formula shows there as well.
    sums.FormulaError |= vertical.FormulaError;
    if (section.Points[point].Elevation >= level) continue;
    const float area = CellArea(section.Points, point, level);
    sums.FlowWithoutAngles += vertical.WithoutAngles * area;
    sums.FlowWithAngles += vertical.WithAngles * area;
    sums.MeanWithoutAngles += vertical.WithoutAngles;
    sums.MeanWithAngles += vertical.WithAngles;
    // Wet verticals without a velocity count too, so 3, 0 and 0 average 1.
    ++wet_count;
  }
  // With nothing under water the means would divide by 0; the sums are still 0 and keep the
  // formula error.
  if (wet_count == 0) return sums;
  return {FiniteOrZero(sums.FlowWithoutAngles), FiniteOrZero(sums.MeanWithoutAngles / wet_count),
          FiniteOrZero(sums.FlowWithAngles), FiniteOrZero(sums.MeanWithAngles / wet_count),
          sums.FormulaError};
}

// raw is a copy, so the adopted velocities do not reach the caller's readings.
std::array<SetSummary, kSetCount> ComputeMeterVelocities(const CrossSectionRecord& section,
                                                         RawPoints raw, const MeterTable& meters) {
  std::array<SetSummary, kSetCount> summaries{};
  for (int set = 0; set < kSetCount; ++set) {
    if (!HasVelocitySet(section, set + 1)) continue;
    for (int point = 0; point < section.PointCount(); ++point) {
      AdoptStoredVelocity(raw[point].Sets[set], section.Points[point].Velocities[set]);
    }
    summaries[set] = SummariseSet(section, raw, meters, set);
  }
  return summaries;
}

}  // namespace vardune::fielddata
