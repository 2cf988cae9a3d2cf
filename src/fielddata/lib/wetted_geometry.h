// The water in a surveyed cross-section, as the field reports and plots show it.
#pragma once

#include <span>
#include <vector>

#include "hydraulics/lib/geometry.h"
#include "toolkit/data/study.h"

namespace vardune::fielddata {

// A set's water level, or its calibration stage when it has none.
float LevelOfSet(const CrossSectionRecord& section, int set_index);

// With the conveyance-weighted hydraulic radius.
hydraulics::HydraulicGeometry ComputeWettedGeometry(std::span<const PointRecord> points,
                                                    float stage);

// Half of the water between a point and each of its neighbours; 0 for a point that is not under
// water, and at a stage of 0, which means none. An overhanging bank counts against the area.
float CellArea(std::span<const PointRecord> points, int point_index, float stage);

// For each point, its CellArea at the five SetWsl.
std::vector<SetValues> ComputeCellAreasBySet(const CrossSectionRecord& section);

}  // namespace vardune::fielddata
