/*
 * Fills a project from the files named in a handoff. The job is read first, because it names the
 * data file and the curve library, and LoadSources then loads those two. Only a job that
 * LoadSources accepts is put into the project. The table of areas comes last, as its expected size
 * depends on both job and library.
 */
#include "graphs/vdkhbg/job_loading.h"

#include "habitat/lib/job_file.h"
#include "habitat/lib/report_parts.h"
#include "platform/disk/files.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/shell/handoff.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/screen.h"

namespace vardune::graphs::vdkhbg {
namespace {

// Without a loaded data file there are no study units to compare with, so nothing is said.
void WarnOfMixedUnits(const Ui& ui, const Project& project) {
  const Units study_units = project.Data.Study.Header.UnitsFlag;
  if (!project.Data.FileLoaded() || project.Library.CurveLibraryUnits == study_units) return;
  ShowNotice(ui, {habitat::MixedUnitsWarning("Data File", study_units), 8, 68, Tone{100, 3}});
}

// The project's library is replaced only after a successful read, and before the units are
// compared, since the warning looks at the project.
bool LoadCurveLibrary(const Ui& ui, Project& project, const std::string& path) {
  FastPrint(" Loading " + path + " ", 5, 1, ui.Colors.FieldColor);
  Result<habitat::CurveLibrary> library = habitat::ReadCurveLibrary(path);
  if (!library) {
    ShowDataFileError(ui, " DATA FILE ERROR! Hit a key...");
    return false;
  }
  project.Library = *std::move(library);
  WarnOfMixedUnits(ui, project);
  return true;
}

// False when the job cannot be used with the files that it names.
bool LoadSources(Ui& ui, Project& project, const habitat::Job& job) {
  // The study goes first, so that its units are known when the library arrives. A missing study
  // does not keep the library from being loaded, though the result is then false.
  const std::string data_file = job.Sources.DataFileName();
  const std::string library_file = job.Sources.CurveLibraryName();
  const bool has_study = FileExists(data_file) && LoadDataFile(ui, project.Data, data_file);
  if (!FileExists(library_file)) return false;
  // The loader has already warned of mixed units; the job warns a second time.
  if (LoadCurveLibrary(ui, project, library_file)) WarnOfMixedUnits(ui, project);
  // The job's entries for sections are looked up by the study's section index, so the two counts
  // must agree.
  return has_study && job.JobSectionCount() == project.Data.Study.CrossSectionCount();
}

}  // namespace

Project LoadJobForGraphs(Ui& ui, const habitat::HabitatHandoff& handoff) {
  const std::string& job_file = handoff.JobFileName;
  Project project;
  if (!FileExists(job_file)) return project;
  ClearStatusLines(ui);
  FastPrint("Loading " + job_file, 23, 1, ui.Colors.StatusLineColor);
  const Result<habitat::Job> job = habitat::ReadJob(job_file);
  // The test of `job` comes first, as *job needs a value.
  if (!job || !LoadSources(ui, project, *job)) {
    ShowNotice(ui, {"Job File: " + job_file + " " + kLineBreak + " " + kLineBreak +
                        "   Job File has problems. Cannot show graphs. ",
                    6, 60});
    // May already hold the study and the library, but its Job is still the default one.
    return project;
  }
  project.Job = *job;

  const Result<habitat::FlowWuaTable> table = habitat::LoadFlowWuaFile(
      handoff.FlowWuaFileName, job->SimulationFlowCount(), project.Library.CurveSetCount());
  // Without a fitting file the table stays unset, and FlowWuaGraph computes it when first needed.
  if (table) project.FlowWuaTable = *table;
  return project;
}

}  // namespace vardune::graphs::vdkhbg
