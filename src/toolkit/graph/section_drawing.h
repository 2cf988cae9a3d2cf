// What all plots of one cross-section draw alike: station against elevation.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "toolkit/data/study.h"
#include "toolkit/graph/axes.h"

namespace vardune {

Curve BedCurve(const CrossSectionRecord& section);

// The measured velocities of a set (1..5) against the stations.
Curve VelocityCurve(const CrossSectionRecord& section, int set_number);

// Calculated velocities, one for each point of the bed. Offset cells stand half-way to the next.
Curve CellVelocityCurve(std::span<const WorldPoint> bed, std::span<const float> velocities,
                        bool offset_cells);
std::string CellPlacementName(bool offset_cells);

// The bed's extent, with the levels that are above 0.
Extent SectionExtent(std::span<const WorldPoint> bed, std::span<const float> levels);

// The stations from water's edge to water's edge of each channel that is wet at this level. A
// channel that is still wet at the first or last point ends there.
std::vector<Range> WetStretches(std::span<const WorldPoint> bed, double level);

// The bed in grey with its surveyed points marked.
void PlotBed(const Plot& plot, std::span<const WorldPoint> bed, int point_color = ink::kWhite);

// A line across each wet channel. A level that wets none, at or below the bed, is no water: it is
// marked with a cross at its height over the lowest point of the bed.
void PlotWaterLine(const Plot& plot, std::span<const WorldPoint> bed, double level, Pen pen);

// Just above that line, where there is room; beside the cross of a level that wets nothing, with
// " BELOW BED" after the text when the level lies below the lowest point.
void LabelWaterLine(Plot& plot, std::string_view text, std::span<const WorldPoint> bed,
                    double level, int color);

// The points with kGap wherever two neighbours both have no velocity, for PlotCurve.
Curve WithoutStillWater(std::span<const WorldPoint> velocities);

// Four steps over the data, in a window a fortieth wider.
Axis SectionAxis(std::string title, Range data, std::string_view mask);

// A velocity range for an axis: when it is flat, up to 1 above the size of its value.
Range VelocityRange(Range velocities);

// " (feet)" or " (meters)", and " (ft/sec)" or " (m/sec)".
std::string LengthUnitSuffix(Units units);
std::string VelocityUnitSuffix(Units units);

}  // namespace vardune
