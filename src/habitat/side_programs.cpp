/*
 * Hands the job over to the graph or the comparison program and takes it up again on return. Both
 * starts first look for the program and settle unsaved changes, and write the hand-off files last,
 * so giving up on the way leaves none behind. The graph start also makes sure that there is
 * flow-versus-WUA data to draw from. ResumeJob reads the hand-off back and restores the job and
 * its results.
 */
#include "habitat/side_programs.h"

#include "habitat/job_loading.h"
#include "habitat/job_saving.h"
#include "habitat/runs.h"
#include "platform/disk/files.h"
#include "toolkit/shell/leaving.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/run_time_error.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/screen.h"

namespace vardune::habitat {
namespace {

constexpr std::string_view kGraphProgram = "VDKHBG.EXE";
constexpr std::string_view kCompareProgram = "VDKZEP.EXE";

// When a file was written: "JAN  5, 2026 -  9:05 a.m.".
std::string FormatRunDate(const std::string& path) {
  // A file whose details cannot be read gets a default date instead of an error.
  const DateTime when = GetFileInfo(path).ValueOr({}).Modified;
  const std::string stamp = DateTimeStamp(when);
  // Takes what follows the " - " of the stamp. The day fills three places, so 5 becomes "  5", and
  // "9:05 a.m.", nine characters long, gets one blank in front to make ten.
  const std::string time = stamp.substr(stamp.find(" - ") + 3);
  return stamp.substr(0, 3) + FormatPicture("###, #### - ", {when.Day, when.Year}) +
         PadLeft(time, 10);
}

// Yes to use the file, No to calculate anew.
Answer AskToUseOldResults(const HabitatApp& app, const std::string& path) {
  if (!FileExists(path)) {
    const Notice question{"Need to re-calculate before graphs. OK, <Y>es or <N>o?", 10};
    // The question here is whether to calculate, so its Yes becomes the No of this function's
    // answer; anything else gives up.
    return AskNotice(app.Ui, question) == Answer::kYes ? Answer::kNo : Answer::kCancel;
  }
  return AskNotice(
      app.Ui,
      {"   You have an existing Flow vs. WUA file (.YOM file) for this Job File: \xFE"
       "Job File: " +
           app.JobFileName + "  Date: " + FormatRunDate(app.JobFileName) + kLineBreak +
           "YOM File: " + path + "  Date: " + FormatRunDate(path) +
           "\xFE\xFE   If you have not modified your Job File since last calculation of WUAs you "
           "may use the .YOM file for graphs, otherwise you should re-calculate WUAs.\xFE\xFE   "
           "Would you like to use .YOM file?  <Y>es loads .YOM, <N>o re-calcs WUAs, <ESC> quits.",
       8,
       72,
       {},
       NoticeStyle::kInfo});
}

// The name of the file from which the graphs are drawn. It is empty when none could be written;
// the graph program then calculates for itself. Nothing when the user gave up.
std::optional<std::string> PrepareGraphData(HabitatApp& app) {
  const std::string path = FlowWuaFileName(app.JobFileName);
  if (!app.WuaResultsCurrent) {
    const Answer use_old = AskToUseOldResults(app, path);
    // After a new calculation the path is passed on only if RunWuaSummary reports success. A
    // cancelled or failed run gives up the graphs.
    if (use_old == Answer::kYes || (use_old == Answer::kNo && RunWuaSummary(app))) return path;
    return std::nullopt;
  }
  // Current results are written out again from memory, so the user is not asked about the age of
  // the file.
  if (SaveFile(path, OrRaise(EncodeFlowWua(app.Results)))) return path;
  ShowNotice(app.Ui, {"WUA file error!", 12, 0, Tone{200, 2}});
  return std::string();
}

// Only the job file outlasts a hand-over, so changes that it lacks must be settled first.
bool SettleJobFile(HabitatApp& app) {
  // Without a job file there is nothing to bring up to date, and without changes nothing to ask.
  return !app.HasJobFile() || !app.JobChangedFlag || AskSaveJobChanges(app);
}

}  // namespace

void StartGraphProgram(HabitatApp& app, HabitatTask graph) {
  const Ui& ui = app.Ui;
  ClearStatusLines(ui);
  if (!ui.HasGraphics() || !app.HasJobFile()) {
    ShowNotice(ui, {ui.HasGraphics()
                        ? "   You cannot view graphs until you have saved a Job File. Use Save "
                          "under File Menu."
                        : "   You must have a color VGA graphics card/monitor to view graphs.",
                    7, 57, Tone{100, 2}});
    return;
  }
  const std::string advice = std::string(kAllFilesPresent) + " Hit key...";
  if (!FindProgram(ui, kGraphProgram, NotFoundNotice(kGraphProgram, advice))) return;
  if (!SettleJobFile(app) || !CheckRunData(app)) return;
  const std::optional<std::string> results = PrepareGraphData(app);
  if (!results) return;
  // Both hand-offs must be on disk before StartProgram, which does not come back here when it
  // succeeds.
  WriteHandoff(ui, app.Data);
  OrRaise(WriteHabitatHandoff({app.JobFileName, graph, *results}));
  StartProgram(ui, kGraphProgram, StandByText(kGraphProgram));
}

void StartCompareProgram(HabitatApp& app) {
  const Ui& ui = app.Ui;
  ClearStatusLines(ui);
  if (!FindProgram(ui, kCompareProgram, NotFoundNotice(kCompareProgram, kAllFilesPresent))) return;
  if (!OfferJobSave(app) || !SettleJobFile(app)) return;
  WriteHandoff(ui, app.Data);
  // Unlike the graphs, the comparison can start without a job file. The habitat hand-off is then
  // left out.
  if (app.HasJobFile()) OrRaise(WriteHabitatHandoff({app.JobFileName, HabitatTask::kComparison}));
  StartProgram(ui, kCompareProgram, "Running " + std::string(kCompareProgram));
}

HabitatTask ResumeJob(HabitatApp& app) {
  // If the hand-off cannot be read, an empty one takes its place, with its default task.
  const HabitatHandoff handoff = ReadHabitatHandoff().ValueOr({});
  // Removed as soon as it is read, so that the same hand-off is not taken up twice.
  RemoveHandoffs({kHabitatHandoff});
  LoadJobFile(app, handoff.JobFileName);
  if (app.HasJobFile()) {
    // The job must be loaded by now, since its flow count and the library's curve set count are
    // passed along to the loader.
    const Result<FlowWuaTable> results =
        LoadFlowWuaFile(FlowWuaFileName(app.JobFileName), app.Job.SimulationFlowCount(),
                        app.Library.CurveSetCount());
    app.Results = results.ValueOr({});
    // Results that could not be loaded are replaced by an empty table and marked as not current,
    // so the next graph start asks about them.
    app.WuaResultsCurrent = static_cast<bool>(results);
  }
  return handoff.Task;
}

}  // namespace vardune::habitat
