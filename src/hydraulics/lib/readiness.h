// What a study still lacks for the next step, in the words of the box that tells of it. Each of
// these is empty when nothing is amiss.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "hydraulics/lib/velocity_calibration.h"
#include "toolkit/data/study.h"

namespace vardune::hydraulics {

// Velocities need a SettledLevel, not below the thalweg, at each flow of these cross-sections.
std::string MissingLevelText(const Study& study, std::span<const int> section_numbers);

// The first of these cross-sections and calibration flows at which the velocities, extrapolated
// from the measured ones, overflow: that flow cannot be given velocities there.
std::string OverflowText(const Study& study, std::span<const int> section_numbers);

// The same for cross-section `number`, calibrated as `model`, at one flow and level (none at a
// level of 0); `flow_kind` names the flow in the box, as "calibration flow".
std::string SectionOverflowText(const VelocityModel& model, int number, float flow, float level,
                                std::string_view flow_kind);

// The first SZF that falls going upstream, the first zero distance and the first zero slope.
std::string BackwaterWarnings(const Study& study);

}  // namespace vardune::hydraulics
