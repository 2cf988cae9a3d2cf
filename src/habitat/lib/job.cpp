/*
 * Answers questions about a job's settings by going through its selections and reaches, without
 * changing them. Selections are matched to the library's curve sets by index, so the library may
 * not hold more than kMaxCurveSets.
 */
#include "habitat/lib/job.h"

#include <algorithm>

namespace vardune::habitat {

// The indices come out in ascending order, and the list is empty when no set is in use.
std::vector<int> UsedCurveSets(const Job& job, const CurveLibrary& library) {
  std::vector<int> used;
  for (int set = 0; set < library.CurveSetCount(); ++set) {
    if (job.Selections[set].CurveSetUsed) used.push_back(set);
  }
  return used;
}

std::vector<int> ActiveSections(const Job& job) {
  std::vector<int> active;
  for (int section = 0; section < job.JobSectionCount(); ++section) {
    if (job.Reaches[section].ReachActive) active.push_back(section);
  }
  return active;
}

bool AppliesFeedingStation(const WuaMethods& methods, const CurveSelection& selection) {
  return methods.UsesFeedingStation() && selection.SearchDistance > 0;
}

bool UsesAnyAttribute(const Job& job, const CurveLibrary& library) {
  // Switches of sets that are not in use don't count.
  return std::ranges::any_of(UsedCurveSets(job, library), [&](int set) {
    const auto& use = job.Selections[set].UseVariable;
    return use[kAttribute1] || use[kAttribute2];
  });
}

// Gives 0 when no cross-section is active, which matters to a caller that divides by it.
float TotalReachLength(const Job& job) {
  float total = 0;
  for (const ReachRecord& reach : job.Reaches) {
    if (reach.ReachActive) total += reach.ReachLength;
  }
  return total;
}

}  // namespace vardune::habitat
