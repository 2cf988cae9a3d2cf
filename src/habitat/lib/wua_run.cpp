/*
 * Computes usable and gross areas for a job's cross-sections, flows and curve sets, and writes
 * them to two files. FindRunProblems and then VelocityOverflowText are meant to be asked before a
 * run. ComputeWua prepares a rating for each curve set in use, lets AddSection add one
 * cross-section after another to a common table, and scales the sums only at the end.
 * CollectResults and WriteResultFiles expect that scaled table, from a run that was not cancelled.
 */
#include "habitat/lib/wua_run.h"

#include <algorithm>
#include <cmath>

#include "habitat/lib/habitat_hydraulics.h"
#include "hydraulics/lib/calibration_flows.h"
#include "hydraulics/lib/readiness.h"
#include "platform/disk/files.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

constexpr float kReportedReachLength = 1000;

struct UsedSet {
  // The set's place in the library, which is also its column in the WUA table.
  int Index = 0;
  HabitatRating Rating;
  std::vector<AttributeFactor> Attributes;  // of the cross-section in hand
  // It stays -1 for a set without a feeding station, which is then rated without findings.
  int Search = -1;                          // of the run's feeding-station searches, if it has one
};

// The feeding-station searches of the curve sets, each once however many sets search alike.
std::vector<FeedingStation> DistinctSearches(std::span<UsedSet> sets) {
  std::vector<FeedingStation> searches;
  for (UsedSet& set : sets) {
    if (!set.Rating.Feeding) continue;
    const auto alike = std::ranges::find_if(searches, [&](const FeedingStation& search) {
      return SearchesAlike(search, *set.Rating.Feeding);
    });
    // The position is taken before push_back, which may invalidate `alike`. When nothing matches,
    // it equals the old size and so the index of the search about to be added. Sets searching as
    // A, B, A get 0, 1, 0 and two searches.
    set.Search = static_cast<int>(alike - searches.begin());
    if (alike == searches.end()) searches.push_back(*set.Rating.Feeding);
  }
  return searches;
}

std::vector<FeedingFindings> FindAll(std::span<const FeedingStation> searches,
                                     std::span<const PointRecord> points,
                                     std::span<const CellRecord> cells) {
  // The findings keep the order of the searches, so that UsedSet::Search is an index into both.
  std::vector<FeedingFindings> findings;
  for (const FeedingStation& search : searches) {
    findings.push_back(FindFeeding(search, points, cells));
  }
  return findings;
}

// Adds one cross-section to the run's sums. False when the observer cancelled.
bool AddSection(const RunInputs& inputs, int section_index, std::span<UsedSet> sets,
                std::span<const FeedingStation> searches, const RunObserver& observer,
                WuaRun& run) {
  const hydraulics::VelocityModel model = CalibrateForHabitat(inputs.Study, section_index);
  const CrossSectionRecord& section = model.Section;
  const float length = inputs.Job.Reaches[section_index].ReachLength;
  // The attribute factors depend on the points and not on the flow, so one rating serves all flows
  // of the cross-section. It replaces the factors of the cross-section before.
  for (UsedSet& set : sets) set.Attributes = RateAttributes(set.Rating, section.Points);
  for (int flow = 0; flow < inputs.Job.SimulationFlowCount(); ++flow) {
    SectionAtFlow state = SimulateFlow(inputs.Study.Header, model, inputs.Job, flow);
    const bool rated = state.HasWater() && length > 0;
    // The searches run once per flow, ahead of the curve sets, so that sets which search alike
    // share the findings.
    const std::vector<FeedingFindings> findings =
        rated ? FindAll(searches, section.Points, state.Cells) : std::vector<FeedingFindings>{};
    for (const UsedSet& set : sets) {
      // Without water or reach length the areas stay 0, but the step is still recorded and
      // reported.
      RatedSection step{section_index,    flow, set.Index, state.Wsl, section.LowBank,
                        section.HighPoint};
      if (rated) {
        step.Areas =
            CellSuitabilityAndWua(set.Rating, section.Points, set.Attributes, length, state.Cells,
                                  set.Search < 0 ? nullptr : &findings[set.Search]);
      }
      // The gross area is the same for every curve set.
      if (&set == &sets.front()) run.Table.GrossAreaTable[flow] += step.Areas.Gross;
      run.Table.WuaTable[flow][set.Index] += step.Areas.Usable;
      // The step is summed and stored before the observer is asked, so a cancelled run includes
      // the step at which it was stopped.
      run.Steps.push_back(step);
      if (observer && !observer(step, state.Cells)) return false;
    }
  }
  return true;
}

// False when an area is not finite.
bool Scale(FlowWuaTable& table, float factor) {
  bool finite = true;
  const auto scale = [&](std::vector<float>& areas) {
    for (float& area : areas) {
      // An infinite sum is caught even with a factor of 0, since infinity times 0 is not a number.
      area *= factor;
      finite &= std::isfinite(area);
    }
  };
  scale(table.GrossAreaTable);
  std::ranges::for_each(table.WuaTable, scale);
  return finite;
}

}  // namespace

std::vector<RunProblem> FindRunProblems(const RunInputs& inputs) {
  const Job& job = inputs.Job;
  const std::vector<int> active = ActiveSections(job);
  // Only active cross-sections are tested, so one that is switched off cannot hold up the run
  // through its method.
  const auto some_method = [&](auto test) {
    return std::ranges::any_of(
        active, [&](int section) { return test(inputs.Study.Sections[section].WslMethod); });
  };

  std::vector<RunProblem> problems;
  if (UsedCurveSets(job, inputs.Library).empty()) problems.push_back(RunProblem::kNoCurveSets);
  if (job.SimulationFlows.empty()) problems.push_back(RunProblem::kNoFlows);
  if (active.empty()) problems.push_back(RunProblem::kNoActiveSections);
  if (some_method([](WslMethod method) { return method == WslMethod::kNone; })) {
    problems.push_back(RunProblem::kNoWslMethod);
  }
  if (TotalReachLength(job) <= 0) problems.push_back(RunProblem::kNoReachLength);
  // These methods look a level up by the number of the flow, so the job's flows must equal the
  // calibration flows in number, order and value. With calibration flows of 10, 20 and 50, a job
  // of 20 and 50 would get the level of 10 for its first flow.
  if (some_method(AnswersByFlowNumber) &&
      job.SimulationFlows != hydraulics::CalibrationFlowList(inputs.Study.Header)) {
    problems.push_back(RunProblem::kNotCalibrationFlows);
  }
  if (HasMixedUnits(inputs)) problems.push_back(RunProblem::kMixedUnits);
  return problems;
}

bool HasMixedUnits(const RunInputs& inputs) {
  // A library without curve sets does not count as mixed, whatever its units say.
  return inputs.Library.CurveSetCount() > 0 &&
         inputs.Library.CurveLibraryUnits != inputs.Study.Header.UnitsFlag;
}

std::string VelocityOverflowText(const RunInputs& inputs) {
  for (const int section : ActiveSections(inputs.Job)) {
    // Uses the same calibration as AddSection, so the velocities tested are those of the model the
    // run will use.
    const hydraulics::VelocityModel model = CalibrateForHabitat(inputs.Study, section);
    for (int flow_index = 0; flow_index < inputs.Job.SimulationFlowCount(); ++flow_index) {
      const float flow = inputs.Job.SimulationFlows[flow_index];
      std::string text = hydraulics::SectionOverflowText(
          model, section + 1, flow, WslAtFlow(inputs.Study.Header, model.Section, flow_index, flow),
          "simulation flow");
      if (!text.empty()) return text;
    }
  }
  return "";
}

float PerThousandFactor(const Job& job) {
  const float total = TotalReachLength(job);
  // A total of 2500 gives 0.4, and one of 500 gives 2. The test also avoids a division by 0.
  return total > 0 ? kReportedReachLength / total : 0;
}

Result<WuaRun> ComputeWua(const RunInputs& inputs, const RunObserver& observer) {
  const Job& job = inputs.Job;
  std::vector<UsedSet> sets;
  for (int set : UsedCurveSets(job, inputs.Library)) {
    sets.push_back({set, PrepareRating(inputs.Study.Header, job, inputs.Library, set)});
  }

  // The list of sets must be complete by now, since this also writes into each set which search it
  // uses.
  const std::vector<FeedingStation> searches = DistinctSearches(sets);
  // The table has a column for every curve set of the library; those of sets not in use stay 0.
  WuaRun run{ZeroFlowWuaTable(job.SimulationFlowCount(), inputs.Library.CurveSetCount())};
  for (int section : ActiveSections(job)) {
    run.Cancelled = !AddSection(inputs, section, sets, searches, observer, run);
    if (run.Cancelled) break;
  }
  // A cancelled run is scaled as well, so it too can end in kOverflow. Callers must look at
  // Cancelled before they use the table.
  if (!Scale(run.Table, PerThousandFactor(job))) return ErrorCode::kOverflow;
  return run;
}

WuaResults CollectResults(const RunInputs& inputs, const FlowWuaTable& table) {
  WuaResults results{inputs.Job.Sources, inputs.Job.SimulationFlows, table.GrossAreaTable};
  for (int set : UsedCurveSets(inputs.Job, inputs.Library)) {
    if (Count(results.CurveSets) == kMaxResultCurveSets) break;
    CurveSetResult& result = results.CurveSets.emplace_back();
    result.Label = inputs.Library.CurveSets[set].Label;
    // The table is ordered by flow and then by curve set, the results by curve set and then by
    // flow. This takes one column out of each row.
    for (const std::vector<float>& at_flow : table.WuaTable) result.Wua.push_back(at_flow[set]);
  }
  return results;
}

Status WriteResultFiles(std::string_view job_file_name, const RunInputs& inputs,
                        const FlowWuaTable& table) {
  // Both files are encoded before SaveFiles is called, so a result that cannot be encoded leaves
  // the disk as it was.
  const Result<std::string> flow_wua = EncodeFlowWua(table);
  if (!flow_wua) return flow_wua.Error();
  // Beside the job, it keeps a path too long for its field blank, as the job does.
  WuaResults collected = CollectResults(inputs, table);
  collected.Sources = StoredSources(collected.Sources, WuaResultFileName(job_file_name));
  const Result<std::string> results = EncodeWuaResults(collected);
  if (!results) return results.Error();
  return SaveFiles(
      {{FlowWuaFileName(job_file_name), *flow_wua}, {WuaResultFileName(job_file_name), *results}});
}

}  // namespace vardune::habitat
