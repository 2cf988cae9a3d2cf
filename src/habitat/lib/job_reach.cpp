/*
 * Turns the distances, weights and percents of a job's cross-sections into reach lengths. The list
 * runs from downstream to upstream, and the order matters because distances are summed along it.
 * RecomputeReach folds the switched-off cross-sections into the distances, hands the active rows
 * to the hydraulics function of the same name, and copies the results back.
 */
#include "habitat/lib/job_reach.h"

#include <algorithm>

#include "hydraulics/lib/reach_lengths.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {

std::vector<ReachRecord> DefaultReaches(const Study& study) {
  std::vector<hydraulics::ReachRow> rows = hydraulics::ReachRows(study);
  hydraulics::RecomputeReach(rows, ReachCalcType::kDistances);
  std::vector<ReachRecord> reaches;
  for (int index = 0; index < study.CrossSectionCount(); ++index) {
    const CrossSectionRecord& section = study.Sections[index];
    reaches.push_back({true, rows[index].Length, section.UpstreamDistance, section.WeightingFactor,
                       section.PercentOfReach});
  }
  return reaches;
}

bool HasCustomReach(const Job& job, const Study& study) {
  // A differing number of cross-sections already counts as custom. The length is not compared, as
  // it is derived from the other values.
  return !std::ranges::equal(
      job.Reaches, study.Sections, [](const ReachRecord& reach, const CrossSectionRecord& section) {
        return reach.ReachActive && reach.ReachDistance == section.UpstreamDistance &&
               reach.ReachWeight == section.WeightingFactor &&
               reach.ReachPercent == section.PercentOfReach;
      });
}

bool RecomputeReach(std::span<ReachRecord> reaches, ReachCalcType type) {
  // Nothing lies downstream of the first cross-section. This is set even when the function then
  // returns false.
  if (!reaches.empty()) reaches.front().ReachDistance = 0;
  const std::vector<float> distances = DistancesBetweenActive(reaches);
  std::vector<hydraulics::ReachRow> rows;
  for (int index = 0; index < Count(reaches); ++index) {
    const ReachRecord& reach = reaches[index];
    if (reach.ReachActive) {
      rows.push_back({distances[index], reach.ReachWeight, reach.ReachPercent});
    }
  }
  if (Count(rows) < 2) return false;
  hydraulics::RecomputeReach(rows, type);

  const bool by_percents = type == ReachCalcType::kPercentages;
  const bool has_length = rows.back().EndPosition > 0;
  // `row` advances at active cross-sections alone, which keeps it in step with `rows`; after the
  // last active one it is at the end.
  auto row = rows.begin();
  for (ReachRecord& reach : reaches) {
    if (reach.ReachActive) {
      const float distance = by_percents ? row->Distance : reach.ReachDistance;
      reach = {true, row->Length, distance, row->Weight, row->Percent};
      ++row;
      continue;
    }
    reach.ReachLength = 0;
    if (by_percents) reach.ReachDistance = 0;
    // By percents, a switched-off cross-section keeps the percent that was entered for it.
    if (!by_percents && has_length) reach.ReachPercent = 0;
    // Below or between active cross-sections a switched-off one gets weight 1, above the last
    // active one 0.
    if (by_percents) reach.ReachWeight = row == rows.end() ? 0 : 1;
  }
  return true;
}

std::vector<float> DistancesBetweenActive(std::span<const ReachRecord> reaches) {
  std::vector<float> distances;
  bool below_first = true;
  float passed_over = 0;  // by the switched-off cross-sections since the last active one
  for (const ReachRecord& reach : reaches) {
    if (!reach.ReachActive) {
      distances.push_back(reach.ReachDistance);
      passed_over += reach.ReachDistance;
      continue;
    }
    // For example, distances 0, 10 (switched off) and 15 give the third cross-section 25.
    distances.push_back(below_first ? 0 : passed_over + reach.ReachDistance);
    below_first = false;
    passed_over = 0;
  }
  return distances;
}

std::vector<float> EndPositions(std::span<const ReachRecord> reaches) {
  std::vector<float> ends;
  float end = 0;
  for (const ReachRecord& reach : reaches) {
    // A switched-off cross-section repeats the end before it: lengths 10, off and 20 give 10, 10
    // and 30.
    if (reach.ReachActive) end += reach.ReachLength;
    ends.push_back(end);
  }
  return ends;
}

}  // namespace vardune::habitat
