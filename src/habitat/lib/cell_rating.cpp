/*
 * Turns the hydraulics of each cell into suitability factors, combines them into a CSF and adds up
 * the areas of the cross-section. PrepareRating gathers the curves and methods for one curve set,
 * and RateAttributes gives the factors that do not depend on the flow. CellSuitabilityAndWua then
 * rates the cells, applies the feeding station if there is one, and sums. The order matters,
 * because each stage reads or changes the Csf left by the one before. Attribute factors and cells
 * are walked in parallel, so there must be a factor for each cell.
 */
#include "habitat/lib/cell_rating.h"

#include <algorithm>
#include <cmath>

#include "habitat/lib/attribute_match.h"
#include "habitat/lib/cube_root.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

// The weights of WEIGHTED AVERAGE. A variable that is not rated multiplies by 1 and adds nothing.
struct Weights {
  float Velocity = 1;
  float Depth = 1;
  float Attribute = 1;
  float Sum = 0;
};

// Each line sets a weight and adds it to the sum. With velocity at 2, depth at 3 and no attribute,
// Sum is 5 and the attribute weight stays 1.
Weights WeightsOf(const HabitatRating& rating) {
  Weights weights;
  if (rating.Velocity) weights.Sum += weights.Velocity = rating.Methods.VelWeight;
  if (rating.Depth) weights.Sum += weights.Depth = rating.Methods.DepthWeight;
  if (rating.Attribute) weights.Sum += weights.Attribute = rating.Methods.AttrWeight;
  return weights;
}

// Despite its name a product, and one that the sum of the weights does not normalise.
float WeightedAverage(const Weights& weights, const CellRecord& cell) {
  // Also the case where no variable is rated, which avoids a division by zero. With weights 2 and
  // 3 and factors 0.5 and 0.4, the result below is 1 * 1.2 / 5 = 0.24.
  if (weights.Sum <= 0) return 0;
  return (weights.Velocity * cell.Vsf) * (weights.Depth * cell.Dsf) *
         (weights.Attribute * cell.Asf) / weights.Sum;
}

float GeometricMean(float product, int count) {
  // With nothing rated the product is 1, yet the mean is given as 0.
  if (count == 0 || product <= 0) return 0;
  if (count == 1) return product;
  // A count of 3 is the most there can be: velocity, depth and one attribute. A product of 0.125
  // then gives 0.5.
  return count == 2 ? std::sqrt(product) : CubeRoot(product);
}

float LowestLimit(const HabitatRating& rating, const CellRecord& cell) {
  std::optional<float> lowest;
  // The first factor is compared with itself, so no starting value can distort the minimum.
  const auto consider = [&](float factor) { lowest = std::min(lowest.value_or(factor), factor); };
  if (rating.Velocity) consider(cell.Vsf);
  if (rating.Depth) consider(cell.Dsf);
  if (rating.Attribute) consider(cell.Asf);
  return lowest.value_or(0);
}

// Turns the product of the factors in the Csf of every wet cell into their geometric mean. The
// roots take a pass of their own, in which the processor works on several at once, rather than
// waiting for each between the look-ups of the curves.
void TakeGeometricMeans(int hydraulic_count, std::span<const AttributeFactor> attributes,
                        std::span<CellRecord> cells) {
  auto attribute = attributes.begin();
  for (CellRecord& cell : cells) {
    if (cell.IsWet()) cell.Csf = GeometricMean(cell.Csf, hydraulic_count + attribute->Counts);
    // Advances for dry cells too, or the later cells would get their neighbours' attribute counts.
    ++attribute;
  }
}

// `combine` gives the CSF of a wet cell.
void RateCellsWith(const HabitatRating& rating, std::span<const AttributeFactor> attributes,
                   std::span<CellRecord> cells, auto combine) {
  const SuitabilityCurve* velocity = rating.Velocity ? &*rating.Velocity : nullptr;
  const SuitabilityCurve* depth = rating.Depth ? &*rating.Depth : nullptr;
  auto attribute = attributes.begin();
  for (CellRecord& cell : cells) {
    cell.Asf = attribute->Asf;
    // Clears what an earlier curve set or flow may have left, since the feeding station is applied
    // only afterwards.
    cell.FeedingFactor = cell.CsfBeforeFeeding = 0;
    if (cell.IsWet()) {
      // An eddy is as good to a fish as the same current downstream.
      cell.Vsf = velocity ? velocity->At(std::abs(cell.Velocity)) : 1;
      cell.Dsf = depth ? depth->At(cell.Depth) : 1;
      // Must follow the three factors, which `combine` reads from the cell.
      cell.Csf = combine(cell);
    } else {
      cell.Vsf = cell.Dsf = cell.Csf = 0;
    }
    ++attribute;
  }
}

void RateCells(const HabitatRating& rating, std::span<const AttributeFactor> attributes,
               std::span<CellRecord> cells) {
  const auto rate = [&](auto combine) { RateCellsWith(rating, attributes, cells, combine); };
  const int hydraulic_count = rating.Velocity.has_value() + rating.Depth.has_value();
  const Weights weights = WeightsOf(rating);
  // Unrated variables have the factor 1, so a wet cell with nothing rated gets a CSF of 1 by the
  // standard method, where the other methods give 0.
  const auto product = [](const CellRecord& cell) { return cell.Vsf * cell.Dsf * cell.Asf; };
  switch (rating.Methods.CsfMethod) {
    case CsfMethod::kStandard:
      return rate(product);
    case CsfMethod::kGeometricMean:
      // Leaves the plain product in Csf, which the next pass replaces by its root.
      rate(product);
      return TakeGeometricMeans(hydraulic_count, attributes, cells);
    case CsfMethod::kLowestLimit:
      return rate([&](const CellRecord& cell) { return LowestLimit(rating, cell); });
    case CsfMethod::kWeightedAverage:
      return rate([&](const CellRecord& cell) { return WeightedAverage(weights, cell); });
  }
}

}  // namespace

HabitatRating PrepareRating(const HeaderRecord& header, const Job& job, const CurveLibrary& library,
                            int curve_set_index) {
  const CurveSelection& selection = job.Selections[curve_set_index];
  const CurveSetRecord& set = library.CurveSets[curve_set_index];
  HabitatRating rating{.Methods = job.Methods};
  if (IsRated(kVelocity, selection, set)) rating.Velocity.emplace(set.Curves[kVelocity]);
  if (IsRated(kDepth, selection, set)) rating.Depth.emplace(set.Curves[kDepth]);
  if (const std::optional<Variable> attribute = RatedAttribute(selection, set)) {
    rating.Attribute.emplace(set.Curves[*attribute]);
    rating.PointAttribute = AttributeToRate(header, selection, set);
  }
  if (AppliesFeedingStation(job.Methods, selection)) {
    // The sign of the velocity limit is dropped here, so a limit entered as negative works like
    // the positive one.
    rating.Feeding = {job.Methods.VelocityScanMethod, job.Methods.VelocityLimitMethod,
                      selection.SearchDistance, std::abs(selection.Vlim),
                      InitialVelocity(selection, set)};
  }
  return rating;
}

SectionAreas CellSuitabilityAndWua(const HabitatRating& rating, std::span<const PointRecord> points,
                                   float reach_length, std::span<CellRecord> cells) {
  return CellSuitabilityAndWua(rating, points, RateAttributes(rating, points), reach_length, cells);
}

std::vector<AttributeFactor> RateAttributes(const HabitatRating& rating,
                                            std::span<const PointRecord> points) {
  std::vector<AttributeFactor> factors(points.size());
  // Each factor is then 1 and does not count, which leaves products and roots unaffected.
  if (!rating.Attribute) return factors;
  // An offset cell takes the attribute of the vertical on its right.
  const int shift = rating.Methods.CellPositionMethod == CellPositionMethod::kOffset ? 1 : 0;
  for (int index = 0; index < Count(points); ++index) {
    // With five points, offset cell 0 reads point 1, while the last cell has no vertical on its
    // right and reads its own point 4.
    const float code = points[std::min(index + shift, Count(points) - 1)].*rating.PointAttribute;
    // A code of 0 means not surveyed unless the job says otherwise. Velocity and depth factors of
    // 0.5 then give a geometric mean of 0.5, the square root of 0.25; counting the missing
    // attribute would take the cube root and give 0.63.
    if (code != 0 || rating.Methods.UseZeroAttributes) {
      factors[index] = {rating.Attribute->At(code), true};
    }
  }
  return factors;
}

SectionAreas CellSuitabilityAndWua(const HabitatRating& rating, std::span<const PointRecord> points,
                                   std::span<const AttributeFactor> attributes, float reach_length,
                                   std::span<CellRecord> cells, const FeedingFindings* feeding) {
  RateCells(rating, attributes, cells);
  // Findings handed in are used in place of the points. Either way this comes after RateCells,
  // which resets the feeding fields, and before the sums, which need the final CSF.
  if (rating.Feeding && feeding) {
    ApplyFeedingStation(*rating.Feeding, *feeding, cells);
  } else if (rating.Feeding) {
    ApplyFeedingStation(*rating.Feeding, points, cells);
  }
  SectionAreas areas;
  for (const CellRecord& cell : cells) {
    areas.Gross += cell.Width * reach_length;
    // Two cells 2 and 3 wide with CSFs of 0.5 and 1 over a reach of 10 give a gross area of 50 and
    // a usable area of 40.
    areas.Usable += cell.Csf * cell.Width * reach_length;
  }
  return areas;
}

}  // namespace vardune::habitat
