// From current-meter readings to the velocity of a vertical and the flow of a set.
#pragma once

#include <array>
#include <span>

#include "fielddata/lib/meter_file.h"
#include "fielddata/lib/raw_file.h"

namespace vardune::fielddata {

// Whether revolutions, a time or an angle were noted.
bool HasMeterReadings(const DepthReading& reading);

// Whether revolutions or a time were noted, so that the velocity at the depth is worked out and
// never typed.
bool HasRevsOrTime(const DepthReading& reading);

// Whether the velocity at this depth comes from a meter's formula and not from Vel: a meter, its
// revolutions and its time. A reading without all three gives no velocity at all.
bool IsMetered(const SetReadings& readings, int depth);

// The part of a velocity that is square to the section: velocity x cos(angle); 0 at 90 degrees.
float AngleCorrected(float velocity, int angle);

// A point without any raw velocity keeps the one of the data file, as read at six tenths.
void AdoptStoredVelocity(SetReadings& readings, float stored_velocity);

struct VerticalVelocities {
  // A metered one is corrected for its angle only if the section uses angles, a direct one always.
  // A reading in part gives 0, whatever Vel the reading had left when it was whole.
  std::array<float, kMeasuringDepths> DepthVelocities{};
  float Velocity = 0;  // their mean, for the data file; a depth that was read as 0 lowers it

  // The means for flow summaries, which pass over a depth without a velocity.
  float WithoutAngles = 0;
  float WithAngles = 0;

  bool FormulaError = false;  // that depth's velocity was taken as 0
};

// With all three depths the mean is (2 v.6 + v.2 + v.8) / 4, else a plain one.
VerticalVelocities ComputeVerticalVelocities(const SetReadings& readings, const MeterTable& meters,
                                             bool use_angles);

// RecountVelocitySets, except for a cross-section whose velocities have yet to be typed: that would
// turn it to depth calibration for good, and MORLEX would pass over them when they come.
bool RecountMeasuredVelocities(CrossSectionRecord& section);

// The means are over the verticals under water.
struct SetSummary {
  float FlowWithoutAngles = 0;
  float MeanWithoutAngles = 0;
  float FlowWithAngles = 0;
  float MeanWithAngles = 0;
  bool FormulaError = false;
};

// One set at its LevelOfSet. `raw` has a record for each point, and is taken as it stands.
SetSummary SummariseSet(const CrossSectionRecord& section, std::span<const RawPointRecord> raw,
                        const MeterTable& meters, int set_index);

// SummariseSet, after AdoptStoredVelocity, for the sets that have velocities; zeros for the others.
std::array<SetSummary, kSetCount> ComputeMeterVelocities(const CrossSectionRecord& section,
                                                         RawPoints raw, const MeterTable& meters);

}  // namespace vardune::fielddata
