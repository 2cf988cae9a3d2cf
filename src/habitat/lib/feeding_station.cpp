#include "habitat/lib/feeding_station.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

// Whether a velocity is at or beyond a threshold, in the direction of the scan method.
bool Passes(VelocityScanMethod scan, float velocity, float threshold) {
  return scan == VelocityScanMethod::kAtOrAbove ? velocity >= threshold : velocity <= threshold;
}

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

  bool Passes(float velocity, float threshold) const {
    return habitat::Passes(Station.Scan, velocity, threshold);
  }
};

// `found` is the nearest cell on this side that passes VLIM. When its vertical is too far away,
// the velocity may still cross VLIM within reach, on the way to it from the vertical before.
bool ReachesLimit(const SideScan& scan, int from, int found) {
  if (scan.InReach(from, scan.Points[found].Station)) return true;
  const int before = found - scan.Step;
  if (!scan.Holds(before) || !scan.InReach(from, scan.Points[before].Station)) return false;
  return scan.InReach(from,
                      InterpolateLinear(scan.Points[found].Station, scan.Cells[found].Velocity,
                                        scan.Points[before].Station, scan.Cells[before].Velocity,
                                        scan.Station.VelocityLimit));
}

// Every velocity passes the start, and the last of the extreme ones is kept.
float ExtremeInReach(const SideScan& scan, int from) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  float extreme = scan.Station.Scan == VelocityScanMethod::kAtOrAbove ? -kInfinity : kInfinity;
  for (int cell = from; scan.Holds(cell) && scan.InReach(from, scan.Points[cell].Station);
       cell += scan.Step) {
    if (scan.Passes(scan.Cells[cell].Velocity, extreme)) extreme = scan.Cells[cell].Velocity;
  }
  return extreme;
}

// Walks in from the bank that is searched for, so that the nearest cell that passes VLIM is always
// known. The cell on that bank has nothing on this side.
std::vector<SideFinding> FindTowards(const SideScan& scan) {
  std::vector<SideFinding> findings(scan.Cells.size());
  const int bank = scan.Step < 0 ? 0 : Count(scan.Cells) - 1;
  std::optional<int> found;
  for (int index = bank; scan.Holds(index); index -= scan.Step) {
    if (scan.Passes(scan.Cells[index].Velocity, scan.Station.VelocityLimit)) found = index;
    if (index == bank) continue;
    SideFinding& finding = findings[index];
    finding.ReachesLimit = found && ReachesLimit(scan, index, *found);
    if (!finding.ReachesLimit) finding.Extreme = ExtremeInReach(scan, index);
  }
  return findings;
}

// Where VLIM is not reached, V0 stands for a search that finds nothing beyond it.
float FactorOf(const FeedingStation& station, const SideFinding& finding) {
  if (finding.ReachesLimit) return 1;
  const float range = station.VelocityLimit - station.InitialVelocity;
  if (station.IfNotFound == VelocityLimitMethod::kZero || range == 0) return 0;
  const float best = Passes(station.Scan, finding.Extreme, station.InitialVelocity)
                         ? finding.Extreme
                         : station.InitialVelocity;
  return (best - station.InitialVelocity) / range;
}

// For the cells from `first` to before `end`, the others being on the bank of this side.
void RaiseFactors(const FeedingStation& station, std::span<const SideFinding> side, int first,
                  int end, std::span<CellRecord> cells) {
  for (int index = first; index < end; ++index) {
    CellRecord& cell = cells[index];
    if (cell.Csf <= 0 || cell.FeedingFactor >= 1) continue;
    cell.FeedingFactor = std::max(cell.FeedingFactor, FactorOf(station, side[index]));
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

bool SearchesAlike(const FeedingStation& first, const FeedingStation& second) {
  return first.Scan == second.Scan && first.SearchDistance == second.SearchDistance &&
         first.VelocityLimit == second.VelocityLimit;
}

FeedingFindings FindFeeding(const FeedingStation& station, std::span<const PointRecord> points,
                            std::span<const CellRecord> cells) {
  return {FindTowards({station, points, cells, -1}), FindTowards({station, points, cells, +1})};
}

void ApplyFeedingStation(const FeedingStation& station, const FeedingFindings& findings,
                         std::span<CellRecord> cells) {
  for (CellRecord& cell : cells) cell.FeedingFactor = 0;
  RaiseFactors(station, findings.Left, 1, Count(cells), cells);
  RaiseFactors(station, findings.Right, 0, Count(cells) - 1, cells);
  for (CellRecord& cell : cells) {
    if (cell.Csf <= 0) continue;
    cell.CsfBeforeFeeding = cell.Csf;
    cell.Csf *= cell.FeedingFactor;
  }
}

void ApplyFeedingStation(const FeedingStation& station, std::span<const PointRecord> points,
                         std::span<CellRecord> cells) {
  ApplyFeedingStation(station, FindFeeding(station, points, cells), cells);
}

}  // namespace vardune::habitat
