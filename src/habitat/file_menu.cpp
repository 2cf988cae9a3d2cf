/*
 * Leads from a directory prompt and a file picker to a loaded study, curve library or job.
 * Cancelling either prompt returns before the load is tried. Studies and libraries first settle
 * what becomes of the current job, then share FinishLoading, which takes the snapshot and writes
 * the job file if there is one. PickJobFile needs no such ending, because LoadJobFile takes its
 * own snapshot.
 */
#include "habitat/file_menu.h"

#include "habitat/job_loading.h"
#include "habitat/job_saving.h"
#include "habitat/lib/attribute_match.h"
#include "habitat/lib/curve_library.h"
#include "habitat/lib/job_defaults.h"
#include "habitat/lib/job_file.h"
#include "toolkit/data/data_file.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/prompts.h"
#include "toolkit/ui/screen.h"

namespace vardune::habitat {
namespace {

// Tells whether every attribute could be told from the other.
bool MatchAttributes(HabitatApp& app) {
  bool all_distinct = true;
  // An ambiguous curve set does not stop the loop, so the ones after it still get their
  // attributes.
  for (int index = 0; index < app.Library.CurveSetCount(); ++index) {
    CurveSelection& selection = app.Job.Selections[index];
    const AttributeAssignment match =
        MatchAttribute(app.Data.Study.Header, selection, app.Library.CurveSets[index]);
    const bool ambiguous = match == AttributeAssignment::kAmbiguous;
    // Ambiguity is told only through the return value; the selection itself gets kNone, the same
    // as a set with no assignment.
    selection.AttributeAssignment = ambiguous ? AttributeAssignment::kNone : match;
    all_distinct &= !ambiguous;
  }
  return all_distinct;
}

// For a study and a library that have just come together without a job file.
void AfterLoadCheck(HabitatApp& app) {
  const Notice offer{
      "   Once you have a .VDK data file and .QMP curve set file loaded you may save a Job "
      "Information File (Job File). \xFE   Job Files store production run parameters for so you "
      "can replicate your runs.    Job Files are not required (parameters are stored in memory), "
      "but you will lose these settings when exiting the program.\xFE   Would you like to save a "
      "Job File, <Y>es or <N>o?",
      6,
      68,
      {},
      NoticeStyle::kInfo};
  // A name prompt that is cancelled after Yes gives an empty name, which means that the job has no
  // file.
  if (AskNotice(app.Ui, offer) == Answer::kYes) app.JobFileName = AskJobFileName(app).value_or("");
  if (MatchAttributes(app)) return;
  ShowNotice(app.Ui, {"   Unable to automatically match Attribute Names from Curve Sets to VDK "
                      "Data File Attribute Names. \xFE   You will have to run Choose Curve "
                      "Sets/Variables and Assign Attributes in the Setup Menu before processing "
                      "WUA's. \xFE",
                      7, 60});
}

// The order matters: AfterLoadCheck may name a job file and assign attributes, and both must be
// settled before the snapshot and the save. HasJobFile is therefore asked again at the end. A save
// that fails leaves the job marked as changed.
void FinishLoading(HabitatApp& app) {
  if (!app.HasJobFile() && app.Data.FileLoaded() && app.CurveLibraryLoaded()) AfterLoadCheck(app);
  SnapshotJob(app);
  if (app.HasJobFile() && !SaveJobFile(app, app.JobFileName)) app.JobChangedFlag = true;
}

// The job file no longer fits the library: it is to be overwritten, renamed or let go.
void ResolveJobAfterCurveLoad(HabitatApp& app) {
  // C and an accepted new name leave by break. After Esc the loop ends through its own condition,
  // once the job has no file name. Other keys, and a name prompt that is cancelled, bring the
  // question back.
  while (app.HasJobFile()) {
    const KeyCode choice = key::Upper(ShowNotice(
        app.Ui, {"Job File: " + app.JobFileName +
                     " \xFE   Job Information for Curve Set File will be reset to defaults. \xFE   "
                     "You may <C>ontinue using current Job File, choose <N>ew Job File name, or "
                     "<ESC> to reset Job File. \xFE   Please choose <C>ontinue, <N>ew or <ESC> "
                     "Reset...",
                 14,
                 68,
                 {},
                 NoticeStyle::kInfo}));
    if (choice == 'C') break;
    if (choice == key::kEsc) ResetJobDefaults(app);
    if (choice != 'N') continue;
    ClearStatusLines(app.Ui);
    if (const std::optional<std::string> path = AskJobFileName(app)) {
      app.JobFileName = *path;
      break;
    }
  }
  // Reached on every way out, also when there was no job file. Selections are matched to curve
  // sets by index, so those made for the previous library cannot be kept.
  app.Job.Selections = DefaultSelections(app.Library);
}

}  // namespace

void PickJobFile(HabitatApp& app) {
  const Ui& ui = app.Ui;
  const auto directory = EditDataPath(ui, " Loading .XFN Job file: ");
  if (!directory) return;
  ClearStatusLines(ui);
  FastPrint(" Loading .XFN Job File ", 23, 1, ui.Colors.TitleColor);
  FastPrint(" PATH: " + *directory + " ", 24, 1, ui.Colors.InfoTextColor);
  const auto name =
      PickFile(ui, "Choose Job File to load...", *directory, ExtensionMask(kJobFileExtension));
  if (!name) return;
  // Set before the load, because LoadJobFile notes DataPath on entry and returns to it when the
  // job has problems.
  app.Ui.DataPath = *directory;
  LoadJobFile(app, *directory + *name);
}

void PickDataFile(HabitatApp& app) {
  if (!OfferJobSave(app)) return;
  const auto directory = EditDataPath(app.Ui, " Loading .VDK data file: ");
  if (!directory) return;
  const auto name = PickFile(app.Ui, " Choose VDK data file to LOAD (or hit <ESC> to cancel)",
                             *directory, ExtensionMask(kDataFileExtension));
  if (!name || !LoadDataFile(app.Ui, app.Data, *directory + *name)) return;
  // Must come before FinishLoading: it starts the job anew for this study, and whether it ends
  // with a job file decides if FinishLoading offers to make one.
  OfferDefaultJobFile(app);
  FinishLoading(app);
}

void PickCurveLibrary(HabitatApp& app) {
  // This refers to a string inside the job that LoadCurveLibrary overwrites, so it is read only
  // before that call. Without an earlier library the prompt starts at DataPath.
  const std::string& last_directory = app.Job.Sources.JobCurvePath;
  const auto directory = EditPath(app.Ui, last_directory.empty() ? app.Ui.DataPath : last_directory,
                                  " Loading .QMP Curve Set Library file: ");
  if (!directory) return;
  const auto name = PickFile(app.Ui, " Choose Curve file to LOAD, or hit <ESC> to cancel",
                             *directory, ExtensionMask(kCurveLibraryExtension));
  if (!name || !LoadCurveLibrary(app, *directory, *name)) return;
  ResolveJobAfterCurveLoad(app);
  FinishLoading(app);
}

void ConfirmClearAll(HabitatApp& app) {
  if (!OfferJobSaveBeforeClear(app)) return;
  const Notice question{"Are you sure you want to clear all files from memory, <Y>es or <N>o?", 8};
  if (AskNotice(app.Ui, question) == Answer::kYes) ClearAll(app);
}

void OfferDefaultJobFile(HabitatApp& app) {
  // Noted before the reset, since the last branch has to know how things stood on entry. That
  // branch serves both a missing default file and a declined one; with no earlier job file the
  // reset goes unannounced.
  const bool had_job_file = app.HasJobFile();
  app.Job.Selections = {};
  ResetJobDefaults(app);

  const std::string path = app.Data.SideFileName(kJobFileExtension);
  const Notice offer{"   You have a default Job File: " + path + kLineBreak +
                         "for your VDK data file: " + app.Data.DataFileName +
                         " \xFE   Would you like to use it, <Y>es or <N>o?",
                     5, 68, Tone{100, 1}, NoticeStyle::kInfo};
  if (FileExists(path) && AskNotice(app.Ui, offer) == Answer::kYes) {
    LoadJobFile(app, path);
  } else if (had_job_file) {
    ShowNotice(app.Ui,
               {" Job File has been reset to .VDK file defaults. ", 7, 0, {}, NoticeStyle::kInfo});
  }
}

}  // namespace vardune::habitat
