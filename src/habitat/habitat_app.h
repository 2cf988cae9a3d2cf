// The state of PELDOR: a study, a curve library, and the job that ties them together.
#pragma once

#include <string>

#include "habitat/lib/wua_run.h"
#include "toolkit/data/data_set.h"
#include "toolkit/ui/ui.h"

namespace vardune::habitat {

// The job's sources name the study and the library that are loaded, and it has one reach record
// for each cross-section of that study.
struct HabitatApp {
  vardune::Ui Ui;
  CommonDataSet Data;
  CurveLibrary Library;

  habitat::Job Job;
  habitat::Job SavedJob;    // What declining to save goes back to.
  std::string JobFileName;  // Empty while the job has no file.
  bool JobChangedFlag = false;

  FlowWuaTable Results;
  bool WuaResultsCurrent = false;  // Results belong to the study, library and job as they are now.

  int ReportedCurveSet = 0;  // The index that the curve-set report showed last.

  std::string CurveLibraryName() const { return Job.Sources.CurveLibraryName(); }
  bool CurveLibraryLoaded() const { return !Job.Sources.JobCurveFileName.empty(); }
  bool HasJobFile() const { return !JobFileName.empty(); }
  RunInputs Inputs() const { return {Data.Study, Job, Library}; }
};

}  // namespace vardune::habitat
