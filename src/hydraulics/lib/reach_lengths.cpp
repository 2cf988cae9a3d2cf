/*
 * Converts between two descriptions of a reach, distances with weights and percentages, and
 * derives piece lengths and end positions from either. ReachRows loads the stored values and
 * RecomputeReach then rewrites the rows in place.
 */
#include "hydraulics/lib/reach_lengths.h"

#include "toolkit/text/texts.h"

namespace vardune::hydraulics {
namespace {

constexpr float kLengthPerPercent = kPercentageReachLength / 100;

void DeriveFromDistances(std::span<ReachRow> rows) {
  float position = 0;
  float previous_end = 0;
  for (int i = 0; i < Count(rows); ++i) {
    ReachRow& row = rows[i];
    position += row.Distance;
    const float distance_to_next = i + 1 < Count(rows) ? rows[i + 1].Distance : 0;
    // Distances 0, 100, 200 with weights 0.5, 0.5, 0 end the pieces at 50, 200 and 300, so the
    // lengths are 50, 150 and 100.
    row.EndPosition = position + row.Weight * distance_to_next;
    row.Length = row.EndPosition - previous_end;
    previous_end = row.EndPosition;
  }
  const float total = previous_end;
  if (total <= 0) return;
  for (ReachRow& row : rows) row.Percent = row.Length / total * 100;
}

// Each cross-section stands at the downstream end of its piece, but the last at the upstream end.
void DeriveFromPercents(std::span<ReachRow> rows) {
  const int count = Count(rows);
  float end = 0;
  for (int i = 0; i < count; ++i) {
    ReachRow& row = rows[i];
    row.Weight = 1;
    row.Length = row.Percent * kLengthPerPercent;
    end += row.Length;
    row.EndPosition = end;
    if (i > 0) row.Distance = rows[i - 1].Length;
  }
  ReachRow& last = rows.back();
  last.Weight = 0;
  // Percents 20, 30, 50 give ends 200, 500, 1000; the last section is 1000 - 200 = 800 from the
  // one before, whose weight becomes (800 - 500) / 800 = 0.375.
  last.Distance = count > 2 ? end - rows[count - 3].EndPosition : kPercentageReachLength;
  if (count > 1 && last.Distance != 0) {
    rows[count - 2].Weight = (last.Distance - last.Length) / last.Distance;
  }
}

}  // namespace

std::vector<ReachRow> ReachRows(const Study& study) {
  std::vector<ReachRow> rows;
  for (const CrossSectionRecord& section : study.Sections) {
    rows.push_back({section.UpstreamDistance, section.WeightingFactor, section.PercentOfReach});
  }
  return rows;
}

void RecomputeReach(std::span<ReachRow> rows, ReachCalcType type) {
  // The first and last rows are accessed without a further check, so an empty span must stop here.
  if (rows.empty()) return;
  rows.front().Distance = 0;
  if (type == ReachCalcType::kDistances) DeriveFromDistances(rows);
  if (type == ReachCalcType::kPercentages) DeriveFromPercents(rows);
}

}  // namespace vardune::hydraulics
