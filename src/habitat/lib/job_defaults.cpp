/*
 * Sets up a new job from data already loaded: DefaultJob draws on the study, DefaultSelections on
 * the curve library, and neither needs the other.
 */
#include "habitat/lib/job_defaults.h"

#include "habitat/lib/curve_choice.h"
#include "habitat/lib/job_reach.h"
#include "hydraulics/lib/calibration_flows.h"
#include "toolkit/text/paths.h"

namespace vardune::habitat {

Job DefaultJob(const CommonDataSet& data) {
  Job job;
  job.Sources.JobDataPath = DirectoryOf(data.DataFileName);
  job.Sources.JobDataFileName = FileNameOf(data.DataFileName);
  job.Sources.JobBaseName = data.BaseName;
  job.SimulationFlows = hydraulics::CalibrationFlowList(data.Study.Header);
  if (data.Study.Header.ReachCalcType == ReachCalcType::kPercentages) {
    job.JobReachCalcType = ReachCalcType::kPercentages;
  }
  job.Reaches = DefaultReaches(data.Study);
  return job;
}

std::array<CurveSelection, kMaxCurveSets> DefaultSelections(const CurveLibrary& library) {
  std::array<CurveSelection, kMaxCurveSets> selections{};
  // One index names both a curve set and its selection, so the library may hold at most
  // kMaxCurveSets sets. Selections past its count stay value-initialised.
  for (int index = 0; index < library.CurveSetCount(); ++index) {
    SwitchCurveSet(selections[index], library.CurveSets[index], true);
  }
  return selections;
}

}  // namespace vardune::habitat
