/*
 * Loads a job, then the study and the curve library that it names, and gathers what is wrong on
 * the way. LoadJobFile empties the app first, lets LoadJobAndSources fill it, and empties it again
 * if any problem came back. LoadCurveLibrary also serves the File menu, so it touches the app only
 * once the new library has been read.
 */
#include "habitat/job_loading.h"

#include "habitat/job_saving.h"
#include "habitat/lib/job_file.h"
#include "habitat/lib/report_parts.h"
#include "habitat/reports.h"
#include "platform/disk/files.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/shell/handoff.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/prompts.h"
#include "toolkit/ui/screen.h"

namespace vardune::habitat {
namespace {

// What is wrong with a job, in words. Nothing when it is sound; a fault may also have no words.
using Problems = std::optional<std::string>;

// Adding an empty text still turns "no problems" into a problem, which is how a fault without
// words is recorded.
void Add(Problems& problems, const std::string& text) { problems = problems.value_or("") + text; }

// `subject` is what the warning calls the study.
void WarnOfMixedUnits(const HabitatApp& app, const std::string& subject) {
  const Units units = app.Data.Study.Header.UnitsFlag;
  if (!app.Data.FileLoaded() || app.Library.CurveLibraryUnits == units) return;
  ShowNotice(app.Ui, {MixedUnitsWarning(subject, units), 8, 68, Tone{100, 3}});
}

// Tells whether the names were clean already.
bool CleanNames(JobSources& sources) {
  // The names are altered in place, whatever the answer; the copy is there only to compare with.
  const JobSources before = sources;
  for (std::string* name : {&sources.JobDataPath, &sources.JobDataFileName, &sources.JobCurvePath,
                            &sources.JobCurveFileName, &sources.JobBaseName}) {
    *name = CleanText(*name, Count(*name));
  }
  return sources == before;
}

// Lets the user point to a file of this type ("VDK") that is not where the job says.
bool Relocate(const Ui& ui, const std::string& type, std::string& directory, std::string& name) {
  const Notice question{"Can't find " + type + " file: " + directory + name +
                            ". Would you like to set a new Path and Filename and try to load it "
                            "again, <Y>es or <N>o? ",
                        5, 68};
  if (AskNotice(ui, question) != Answer::kYes) return false;
  const auto new_directory = EditPath(ui, directory.empty() ? ui.DataPath : directory, " PATH: ");
  if (!new_directory) return false;
  const auto new_name = PickFile(ui, " Choose data file to LOAD:", *new_directory, "*." + type);
  if (!new_name) return false;
  // Both are written only after both prompts were answered. When the user gives up, the caller's
  // message thus still quotes the name that was not found.
  directory = *new_directory;
  name = *new_name;
  return true;
}

Problems LoadStudyOfJob(HabitatApp& app) {
  JobSources& sources = app.Job.Sources;
  if (!FileExists(sources.DataFileName())) {
    if (!Relocate(app.Ui, "VDK", sources.JobDataPath, sources.JobDataFileName)) {
      return "Can't find VDK file: " + sources.DataFileName() + ". ";
    }
    // The base name belongs to the file, so it has to follow the file name that Relocate has just
    // replaced.
    sources.JobBaseName = BaseNameOf(sources.JobDataFileName);
  }
  if (!LoadDataFile(app.Ui, app.Data, sources.DataFileName())) {
    return "Problem with VDK file: " + sources.DataFileName() + ". ";
  }
  Problems problems;
  // From here on faults are collected instead of returned, so a job for 5 cross-sections with a
  // study of 7 and a bad path reports both.
  if (app.Job.JobSectionCount() != app.Data.Study.CrossSectionCount()) {
    Add(problems, "VDK file XS count NOT EQUAL to XFN JobFile XS count. ");
  }
  // A path of fewer than two characters counts as bad, so an empty one is reported even if the
  // file could be opened.
  if (Count(sources.JobDataPath) < 2 || !DirectoryExists(sources.JobDataPath)) {
    Add(problems, "Bad PATH to VDK file: " + sources.JobDataPath + ". ");
  }
  return problems;
}

Problems LoadLibraryOfJob(HabitatApp& app) {
  JobSources& sources = app.Job.Sources;
  // Relocate is asked only when the file is missing. It changes the job's own names, which the
  // load below then uses.
  if (!FileExists(sources.CurveLibraryName()) &&
      !Relocate(app.Ui, "QMP", sources.JobCurvePath, sources.JobCurveFileName)) {
    return "Can't find QMP file: " + sources.CurveLibraryName() + ". ";
  }
  if (!LoadCurveLibrary(app, sources.JobCurvePath, sources.JobCurveFileName)) {
    return "Problem with QMP file: " + sources.CurveLibraryName() + ". ";
  }
  WarnOfMixedUnits(app, "VDK Data File");
  return std::nullopt;
}

// Returns the text for the problem box, if one is needed.
Problems LoadJobAndSources(HabitatApp& app) {
  const std::string heading = "Job File: " + app.JobFileName + " " + kLineBreak;
  const std::string read_error = heading + " >>>File Read Error<<< ";
  const Result<std::string> bytes = ReadFile(app.JobFileName);
  if (!bytes) return read_error;
  // The job takes whatever could be salvaged before DecodeJob judges the bytes, whose result
  // serves only as a yes or no. The app therefore holds that content when LoadJobFile offers a
  // report of a rejected file.
  app.Job = SalvageJob(*bytes);
  if (app.Job.Reaches.empty()) {
    return " >>> File Read Error. Bad Job File (may be old version.) <<< ";
  }
  if (!DecodeJob(*bytes)) return read_error;

  Problems problems;
  if (!CleanNames(app.Job.Sources)) Add(problems, "");
  // The library is tried even if the study failed, so that one box can list the faults of both.
  // The study goes first because the check for mixed units needs it loaded.
  for (const auto load : {LoadStudyOfJob, LoadLibraryOfJob}) {
    if (const Problems found = load(app)) Add(problems, *found);
    ClearStatusLines(app.Ui);
  }
  return problems ? heading + *problems : problems;
}

}  // namespace

void LoadJobFile(HabitatApp& app, const std::string& path) {
  if (path.empty() || !FileExists(path)) return;
  const std::string entry_path = app.Ui.DataPath;
  ClearStatusLines(app.Ui);
  FastPrint("Loading " + path, 23, 1, app.Ui.Colors.StatusLineColor);
  ClearAll(app);
  app.JobFileName = path;

  if (const Problems problems = LoadJobAndSources(app)) {
    const Notice question{*problems +
                              " \xFE   Job File has problems. You will have to start over. "
                              "\xFE   Would you like a report of the bad Job File, <Y>es or <N>o?",
                          6, 68};
    app.Ui.DataPath = entry_path;
    // The report has to come before ClearAll, which throws away the job that it is about.
    if (AskNotice(app.Ui, question) == Answer::kYes) ReportJobFile(app);
    ClearAll(app);
  }
  // Taken after success and failure alike, so that declining to save can never bring back a job
  // from before this load.
  SnapshotJob(app);
}

bool LoadCurveLibrary(HabitatApp& app, const std::string& directory, const std::string& name) {
  FastPrint("Loading " + directory + name, 25, 1, app.Ui.Colors.StatusLineColor);
  Result<CurveLibrary> library = ReadCurveLibrary(directory + name);
  if (!library) {
    ShowDataFileError(app.Ui, " DATA FILE ERROR! Hit key...");
    return false;
  }
  BindAliases(directory + name);  // The job holds the name from now on.
  app.Library = *std::move(library);
  // LoadLibraryOfJob passes these same two strings of the job, which are then assigned to
  // themselves and keep their values.
  app.Job.Sources.JobCurvePath = directory;
  app.Job.Sources.JobCurveFileName = name;
  // Results worked out with the previous library no longer belong to what is loaded.
  app.WuaResultsCurrent = false;
  WarnOfMixedUnits(app, "Data File");
  return true;
}

void ClearAll(HabitatApp& app) {
  ClearDataSet(app.Data);
  app.Library = {};
  app.Job = {};
  // Comes last, so that the defaults are set with the study, the library and the job already
  // emptied.
  ResetJobDefaults(app);
}

}  // namespace vardune::habitat
