/*
 * Keeps app.Job, which the screens edit, and app.SavedJob, to which a refusal goes back, in step
 * while asking the user what to do with changes. EditThenAskToSave runs a screen and passes its
 * changes to AskSaveJobChanges, which first insists on a job file and then saves or restores. Each
 * way of saving ends in SaveJobFile, and only a successful write renews the saved copy.
 * JobChangedFlag carries the news of unsaved changes from one call to the next.
 */
#include "habitat/job_saving.h"

#include "habitat/context_help.h"
#include "habitat/lib/job_defaults.h"
#include "habitat/lib/job_file.h"
#include "platform/disk/files.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/field_editor.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/screen.h"

namespace vardune::habitat {
namespace {

constexpr int kNameRow = 24;
constexpr int kNameColumn = 66;

void RestoreJobCopy(HabitatApp& app) {
  app.Job = app.SavedJob;
  app.JobChangedFlag = false;
}

// Empty after Esc.
std::string EditJobName(const Ui& ui, std::string name) {
  FastPrint("Job File filename: ", kNameRow, 46, ui.Colors.InfoTextColor);
  const Field field{kNameRow, kNameColumn, TextPicture(kBaseNameLength), ui.Colors.FieldColor,
                    false,    true};
  while (true) {
    const auto entry = EditField(field, name);
    if (entry.Key == key::kEsc) return "";
    // A name made up of blanks also comes back empty, so AskJobFileName treats it like Esc.
    if (entry.Key != key::kF1) return StripBlanks(entry.Value);
    ui.ShowFieldHelp(kJobNameTopic);
    name = entry.Value;
  }
}

// True once the job has a file, false when its changes were discarded, nothing to go back.
std::optional<bool> InsistOnJobFile(HabitatApp& app) {
  while (true) {
    // The result can be ignored because HasJobFile tells whether a save took place. The offer
    // appears only while JobChangedFlag is set, which AskSaveJobChanges sees to beforehand.
    OfferJobSave(app);
    if (app.HasJobFile()) return true;
    const Answer answer =
        AskNotice(app.Ui, {"   Changes will be discarded unless you create a Job File.\xFE"
                           "   Create a Job File, <Y>es or <N>o?",
                           6, 52});
    if (answer == Answer::kCancel) return std::nullopt;
    if (answer == Answer::kNo) return false;
  }
}

Answer AskToSave(const HabitatApp& app) {
  const Answer answer =
      AskNotice(app.Ui, {"   Save changes to Job File: " + app.JobFileName + ", <Y>es or <N>o?", 7,
                         68, Tone{100, 2}, NoticeStyle::kInfo});
  // Only a No is questioned, as it discards the edits. The second answer replaces the first, so a
  // Yes there still saves.
  if (answer != Answer::kNo) return answer;
  return AskNotice(app.Ui, {"Let's be sure about this. \xFE"
                            "Do you want to SAVE your changes, <Y>es or <N>o? ",
                            9, 68});
}

}  // namespace

void SnapshotJob(HabitatApp& app) {
  app.SavedJob = app.Job;
  app.JobChangedFlag = false;
}

void ResetJobDefaults(HabitatApp& app) {
  Job job = DefaultJob(app.Data);
  // These must be taken from the old job before app.Job is replaced.
  job.Sources.JobCurvePath = app.Job.Sources.JobCurvePath;
  job.Sources.JobCurveFileName = app.Job.Sources.JobCurveFileName;
  job.Selections = app.Job.Selections;
  app.Job = std::move(job);
  app.JobFileName.clear();
  app.WuaResultsCurrent = false;
  // Comes last so that the saved copy holds the defaults too; otherwise a later No would bring
  // back the job from before the reset.
  SnapshotJob(app);
}

std::optional<std::string> AskJobFileName(const HabitatApp& app) {
  const Ui& ui = app.Ui;
  const ScreenKeeper prompt_row(FullRows(kNameRow, kNameRow));
  std::string name = app.Data.BaseName;
  while (true) {
    name = EditJobName(ui, name);
    if (name.empty()) return std::nullopt;
    FastPrint(PadRight(name, kBaseNameLength), kNameRow, kNameColumn, kKeepColor);
    const std::string path = ui.DataPath + name + std::string(kJobFileExtension);
    // The name has to come through CleanFileName unchanged, so an unsuitable one is refused rather
    // than quietly altered.
    if (CleanFileName(name) != name || !IsValidFileName(path)) {
      ShowNotice(ui, {path + " not a valid filename. Please try again or hit <ESC> to cancel.", 16,
                      60, Tone{100, 2}});
      continue;
    }
    if (!FileExists(path)) return path;
    const Answer answer = AskNotice(
        ui, {path + " already exists, overwrite it? <Y>es; <N>o, go back to name; <ESC>, cancel.",
             16, 60, Tone{100, 2}});
    // A No matches neither test and goes round again, with the name just typed as the starting
    // text.
    if (answer == Answer::kYes) return path;
    if (answer == Answer::kCancel) return std::nullopt;
  }
}

bool SaveJobFile(HabitatApp& app, const std::string& path) {
  if (const Status saved = WriteJob(path, app.Job); !saved) {
    const std::string why = FitsItsFields(StoredSources(app.Job.Sources, path))
                                ? ""
                                : " A path of more than 48 characters can be kept only where it is "
                                  "the job's own folder.";
    ShowNotice(app.Ui, {"ERROR saving " + path + " (error " +
                            std::to_string(static_cast<int>(saved.Error())) +
                            "). Job File NOT saved." + why,
                        8, 64});
    // The panel names no job file that was never written.
    if (app.JobFileName == path && !FileExists(path)) app.JobFileName.clear();
    return false;
  }
  app.JobFileName = path;
  SnapshotJob(app);
  return true;
}

bool SaveJobAs(HabitatApp& app) {
  const std::optional<std::string> path = AskJobFileName(app);
  return path && SaveJobFile(app, *path);
}

bool OfferJobSave(HabitatApp& app) {
  if (app.HasJobFile() || !app.JobChangedFlag) return true;
  const Notice offer{
      "   Job information has changed, but you have not saved a Job File. Would you "
      "like to save a Job Information File, <Y>es or <N>o?",
      7, 57, Tone{200, 1}};
  // Any answer but Yes counts as settled and gives true. After a Yes, a cancelled name or a failed
  // write gives false.
  return AskNotice(app.Ui, offer) != Answer::kYes || SaveJobAs(app);
}

bool OfferJobSaveBeforeClear(HabitatApp& app) {
  if (!app.JobChangedFlag) return true;
  ClearStatusLines(app.Ui);
  const Notice offer{
      "   Job information has changed, but you have not saved your Job File. Would "
      "you like to save a Job information File, <Y>es or <N>o?",
      7, 57, Tone{200, 1}};
  if (AskNotice(app.Ui, offer) != Answer::kYes) return true;
  const std::optional<std::string> path = AskJobFileName(app);
  // Unlike in OfferJobSave, leaving the name prompt gives true here, and the caller goes ahead
  // without a save.
  return !path || SaveJobFile(app, *path);
}

bool AskSaveJobChanges(HabitatApp& app) {
  app.JobChangedFlag = true;
  app.WuaResultsCurrent = false;
  const std::optional<bool> has_file = InsistOnJobFile(app);
  if (!has_file) return false;

  const Answer answer = *has_file ? AskToSave(app) : Answer::kNo;
  if (answer == Answer::kNo) {
    // If InsistOnJobFile has just saved the job, the copy is that saved job, so a No here loses
    // nothing.
    RestoreJobCopy(app);
    return true;
  }
  if (answer == Answer::kCancel || !SaveJobFile(app, app.JobFileName)) return false;
  ShowNotice(app.Ui, {" Job File has been updated. Hit key... ", 8, 0, {}, NoticeStyle::kInfo});
  return true;
}

void EditThenAskToSave(HabitatApp& app, const std::function<void()>& edit) {
  // Taken once, before the first round, so edits kept through a return to the screen still count
  // as changes in later rounds.
  const Job before = app.Job;
  do {
    edit();
  } while ((app.Job != before || app.JobChangedFlag) && !AskSaveJobChanges(app));
}

}  // namespace vardune::habitat
