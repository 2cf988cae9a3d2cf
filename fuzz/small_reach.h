// The fixed partners that some files are read and run with: a small V-shaped river, a library of
// ramps and a job on it, and the habitat run and graphs that PELDOR and VDKHBG make of them.
#pragma once

#include <algorithm>
#include <cmath>

#include "fuzz/drawing.h"
#include "fuzz/fuzz_bytes.h"
#include "graphs/vdkhbg/graphs.h"
#include "habitat/lib/wua_result_file.h"
#include "habitat/lib/wua_run.h"
#include "hydraulics/lib/velocity_calibration.h"

namespace vardune::fuzz {

// A bed from 104 down to 100 and up again over the section's points, one foot apart, with a level
// of 102 and a velocity of 1 at every vertical measured in set 1 at a flow of 10.
inline void ShapeAsTrough(CrossSectionRecord& section) {
  const int count = section.PointCount();
  const float middle = static_cast<float>(count - 1) / 2;
  for (int index = 0; index < count; ++index) {
    section.Points[index].Station = static_cast<float>(index);
    section.Points[index].Elevation = 100 + 4 * std::abs(index - middle) / (middle + 1);
    section.Points[index].Velocities[0] = 1;
  }
  section.Szf = 100;
  section.CalStage[0] = 102;
  section.GivenFlow[0] = 10;
  section.CalSetCount = 1;
  section.VelSetCount = 1;
  section.VelSet = 1;
  section.EnergySlope = hydraulics::kDefaultEnergySlope;
}

// A cross-section of nine points for each reach record of the job, with the level 102 typed at
// every flow of the job, which are also the study's calibration flows.
inline Study SmallReach(const habitat::Job& job) {
  Study study;
  const int flows = std::min(job.SimulationFlowCount(), kMaxFlows);
  study.Header.CalibrationFlowCount = flows;
  std::copy_n(job.SimulationFlows.begin(), flows, study.Header.CalibrationFlows.begin());
  for (int number = 1; number <= std::min(job.JobSectionCount(), kMaxSections); ++number) {
    CrossSectionRecord& section = study.Sections.emplace_back();
    section.Points.resize(9);
    ShapeAsTrough(section);
    section.WslMethod = WslMethod::kDirectEntry;
    section.DirectWsls.fill(102);
  }
  return study;
}

// Sets of velocity and depth ramps: 0 at 0, 1 at 1 and above.
inline habitat::CurveLibrary SmallLibrary(int sets) {
  habitat::CurveLibrary library{.LibraryTitle1 = "RAMPS"};
  for (int set = 1; set <= sets; ++set) {
    habitat::CurveSetRecord& record = library.CurveSets.emplace_back();
    record.Label = {.CurveSetId = "01010101", .Species = "DACE", .LifeStage = "ADULT"};
    record.Curves[habitat::kVelocity] = {{0, 0}, {1, 1}, {10, 1}};
    record.Curves[habitat::kDepth] = {{0, 0}, {1, 1}, {10, 1}};
  }
  return library;
}

// Three cross-sections of 100 feet each at flows of 5, 10 and 20, rating velocity and depth with
// the first `sets` curve sets.
inline habitat::Job SmallJob(int sets) {
  habitat::Job job{.SimulationFlows = {5, 10, 20}};
  for (int set = 0; set < std::min(sets, habitat::kMaxCurveSets); ++set) {
    job.Selections[set].CurveSetUsed = true;
    job.Selections[set].UseVariable[habitat::kVelocity] = true;
    job.Selections[set].UseVariable[habitat::kDepth] = true;
  }
  job.Reaches.assign(
      3, {.ReachActive = true, .ReachLength = 100, .ReachDistance = 100, .ReachWeight = 1});
  return job;
}

// PELDOR's run and its result file, then VDKHBG's three graphs. A run rates every cell at every
// flow for every curve set; past a few thousand steps an input would take seconds, so such a job
// is only checked for problems.
inline void RunHabitat(const Study& study, const habitat::Job& job,
                       const habitat::CurveLibrary& library) {
  const habitat::RunInputs inputs{study, job, library};
  if (!habitat::FindRunProblems(inputs).empty()) return;
  const std::size_t steps = habitat::ActiveSections(job).size() * job.SimulationFlows.size() *
                            habitat::UsedCurveSets(job, library).size();
  if (steps > 2000) return;
  const auto run = habitat::ComputeWua(inputs);
  if (!run) return;
  for (const auto& row : run->Table.WuaTable) {
    for (const float wua : row) Check(std::isfinite(wua));
  }
  Check(static_cast<bool>(habitat::EncodeWuaResults(habitat::CollectResults(inputs, run->Table))));

  graphs::vdkhbg::Project project{.Data = {.Study = study}, .Job = job, .Library = library};
  const Ui ui = GraphUi(Program::kVdkhbg);
  Draw({'T', 'A', key::kPgDn, 'L'}, [&] { graphs::vdkhbg::FlowWuaGraph(ui, project); });
  Draw({'L', 'S', key::kPgDn}, [&] { graphs::vdkhbg::CrossSectionWuaPlot(ui, project); });
  Draw({'+', 'B', 'S', 'L'}, [&] { graphs::vdkhbg::PlanViewGraph(ui, project); });
}

}  // namespace vardune::fuzz
