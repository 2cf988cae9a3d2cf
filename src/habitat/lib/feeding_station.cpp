#include "habitat/lib/feeding_station.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

// The search from the cells of a cross-section towards one bank.
struct SideScan {
  const FeedingStation& Station;
  std::span<const PointRecord> Points;
  std::span<const CellRecord> Cells;
  int Step;  // -1 to the left, +1 to the right

  bool Holds(int index) const { return index >= 0 && index < Count(Cells); }

  bool InReach(int from, float station) const {
    return std::abs(station - Points[from].Station) <= Station.SearchDistance;
  }

  // Whether a velocity is at or beyond a threshold, in the direction of the scan method.
  bool Passes(float velocity, float threshold) const {
    return Station.Scan == VelocityScanMethod::kAtOrAbove ? velocity >= threshold
                                                          : velocity <= threshold;
  }
};

// `found` is the nearest cell on this side that passes VLIM. When its vertical is too far away,
// the velocity may still cross VLIM within reach, on the way to it from the vertical before.
bool ReachesLimit(const SideScan& scan, int from, int found) {
  if (scan.InReach(from, scan.Points[found].Station)) return true;
  const int before = found - scan.Step;
  if (!scan.InReach(from, scan.Points[before].Station)) return false;
  return scan.InReach(from,
                      InterpolateLinear(scan.Points[found].Station, scan.Cells[found].Velocity,
                                        scan.Points[before].Station, scan.Cells[before].Velocity,
                                        scan.Station.VelocityLimit));
}

float PartialFactor(const SideScan& scan, int from) {
  const FeedingStation& station = scan.Station;
  const float range = station.VelocityLimit - station.InitialVelocity;
  if (station.IfNotFound == VelocityLimitMethod::kZero || range == 0) return 0;

  float best = station.InitialVelocity;
  for (int cell = from; scan.Holds(cell) && scan.InReach(from, scan.Points[cell].Station);
       cell += scan.Step) {
    if (scan.Passes(scan.Cells[cell].Velocity, best)) best = scan.Cells[cell].Velocity;
  }
  return (best - station.InitialVelocity) / range;
}

// Walks in from the bank that is searched for, so that the nearest cell that passes VLIM is always
// known. The cell on that bank has nothing on this side.
void RaiseFactorsFromSide(const SideScan& scan, std::span<CellRecord> cells) {
  const int bank = scan.Step < 0 ? 0 : Count(cells) - 1;
  std::optional<int> found;
  for (int index = bank; scan.Holds(index); index -= scan.Step) {
    CellRecord& cell = cells[index];
    if (scan.Passes(cell.Velocity, scan.Station.VelocityLimit)) found = index;
    if (index == bank || cell.Csf <= 0 || cell.FeedingFactor >= 1) continue;
    const float factor =
        found && ReachesLimit(scan, index, *found) ? 1.0f : PartialFactor(scan, index);
    cell.FeedingFactor = std::max(cell.FeedingFactor, factor);
  }
}

}  // namespace

float InitialVelocity(const CurveSelection& selection, const CurveSetRecord& set) {
  if (selection.V0 != 0) return selection.V0;
  for (const CurvePair& pair : set.Curves[kVelocity]) {
    if (pair.Suitability > 0) return pair.Value;
  }
  return 0;
}

void ApplyFeedingStation(const FeedingStation& station, std::span<const PointRecord> points,
                         std::span<CellRecord> cells) {
  for (CellRecord& cell : cells) cell.FeedingFactor = 0;
  for (int step : {-1, +1}) RaiseFactorsFromSide({station, points, cells, step}, cells);
  for (CellRecord& cell : cells) {
    if (cell.Csf <= 0) continue;
    cell.CsfBeforeFeeding = cell.Csf;
    cell.Csf *= cell.FeedingFactor;
  }
}

}  // namespace vardune::habitat
