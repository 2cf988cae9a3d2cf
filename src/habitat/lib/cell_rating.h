// Rating the cells of a cross-section for one curve set: a suitability per variable, their
// combination (CSF), and the usable area.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "habitat/lib/cells.h"
#include "habitat/lib/curve_library.h"
#include "habitat/lib/feeding_station.h"
#include "habitat/lib/job.h"
#include "habitat/lib/suitability_curve.h"
#include "toolkit/data/study.h"

namespace vardune::habitat {

// How a job rates cells for one curve set. A variable that is not rated has no curve.
struct HabitatRating {
  WuaMethods Methods;
  std::optional<SuitabilityCurve> Velocity;
  std::optional<SuitabilityCurve> Depth;
  std::optional<SuitabilityCurve> Attribute;
  float PointRecord::*PointAttribute = &PointRecord::Attribute1;
  std::optional<FeedingStation> Feeding;
};

HabitatRating PrepareRating(const HeaderRecord& header, const Job& job, const CurveLibrary& library,
                            int curve_set_index);

// Of one cross-section over its reach length; not yet per 1000 units.
struct SectionAreas {
  float Gross = 0;   // sum of width x length
  float Usable = 0;  // sum of CSF x width x length
};

// Replaces the rating of every cell.
SectionAreas CellSuitabilityAndWua(const HabitatRating& rating, std::span<const PointRecord> points,
                                   float reach_length, std::span<CellRecord> cells);

// The attribute of a cell is the same at every flow, so a run rates it once for a cross-section.
struct AttributeFactor {
  float Asf = 1;
  bool Counts = false;  // false where no attribute is rated, or none was surveyed
};

std::vector<AttributeFactor> RateAttributes(const HabitatRating& rating,
                                            std::span<const PointRecord> points);

// `feeding` may hold what the rating's feeding station finds in these cells, from the same or an
// alike station.
SectionAreas CellSuitabilityAndWua(const HabitatRating& rating, std::span<const PointRecord> points,
                                   std::span<const AttributeFactor> attributes, float reach_length,
                                   std::span<CellRecord> cells,
                                   const FeedingFindings* feeding = nullptr);

}  // namespace vardune::habitat
