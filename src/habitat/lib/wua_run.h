// A run: the weighted usable area (WUA) of every curve set in use, at every flow of the job, summed
// over the active cross-sections.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "habitat/lib/cell_rating.h"
#include "habitat/lib/curve_library.h"
#include "habitat/lib/flow_wua_file.h"
#include "habitat/lib/job.h"
#include "habitat/lib/wua_result_file.h"
#include "platform/disk/result.h"
#include "toolkit/data/study.h"

namespace vardune::habitat {

// The job has one reach record for each cross-section of the study.
struct RunInputs {
  const vardune::Study& Study;
  const habitat::Job& Job;
  const CurveLibrary& Library;
};

enum class RunProblem {
  kNoCurveSets,
  kNoFlows,
  kNoActiveSections,
  kNoWslMethod,
  kNoReachLength,
  kNotCalibrationFlows,  // a cross-section would answer with the level of another flow
  kMixedUnits,           // the curves are in other units than the study
};

// The library has curve sets, in other units than the study.
bool HasMixedUnits(const RunInputs& inputs);

// Everything that keeps a run from starting, in the order above.
std::vector<RunProblem> FindRunProblems(const RunInputs& inputs);

// The first active cross-section and simulation flow at which the velocities, extrapolated from
// the measured ones, overflow, in the words of the box that refuses the run; empty when there is
// none. It asks a job without RunProblems.
std::string VelocityOverflowText(const RunInputs& inputs);

// 1000 / the total reach length; 0 for a reach without length.
float PerThousandFactor(const Job& job);

// One step of a run: a cross-section at a flow, rated for a curve set.
struct RatedSection {
  int SectionIndex = 0;
  int FlowIndex = 0;
  int CurveSetIndex = 0;
  float Wsl = 0;
  float LowBank = 0;  // Above these two the water has left the surveyed channel.
  float HighPoint = 0;
  SectionAreas Areas;  // 0, and the cells not rated, without water or without reach length
};

// Told of every step: by cross-section, within it by flow, within that by curve set. It returns
// false to cancel the run.
using RunObserver = std::function<bool(const RatedSection&, std::span<const CellRecord> cells)>;

struct WuaRun {
  FlowWuaTable Table;
  std::vector<RatedSection> Steps;
  bool Cancelled = false;  // The table then holds partial sums, which are no results.
};

// kOverflow when an area is not finite.
Result<WuaRun> ComputeWua(const RunInputs& inputs, const RunObserver& observer = {});

// What goes into the .ZEP: the first ten of the curve sets in use.
WuaResults CollectResults(const RunInputs& inputs, const FlowWuaTable& table);

// Writes the job's .YOM and .ZEP, both or neither.
Status WriteResultFiles(std::string_view job_file_name, const RunInputs& inputs,
                        const FlowWuaTable& table);

}  // namespace vardune::habitat
