/*
 * Runs the weighted usable area calculation and leaves its results in the app, in the job's result
 * files and in a text table. RunWua puts its checks and questions to the user first and then hands
 * over to ComputeAndSave, so a refusal costs no calculation. ComputeAndSave calculates, updates
 * the app's results, writes the result files and then saves and shows the table. WuaResultsCurrent
 * carries the outcome to other code: it is cleared before the calculation and set again only by a
 * run that was not cancelled.
 */
#include "habitat/runs.h"

#include <new>

#include "habitat/lib/cell_details.h"
#include "habitat/lib/missing_levels.h"
#include "habitat/lib/report_parts.h"
#include "habitat/lib/wua_tables.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/report_dialog.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/viewer.h"

namespace vardune::habitat {
namespace {

constexpr Tone kErrorTone{200, 2};
constexpr long kMostNumbersWithoutWarning = 20000;

enum class Table { kSummary, kCellDetails, kSectionSummaries };

// The defaults serve the summary and the cell details, which name just their table.
// RunWuaXsSummaries fills the members by position, so their order matters.
struct RunKind {
  // The type is qualified because the member has the same name.
  habitat::Table Table;
  std::string Title = "Processing Weighted Usable Area:";
  std::string Waiting = "Please wait. You may hit <ESC> to cancel...";
  std::string Saving = "Saving WUA Table file: ";
  std::string Finished = "Finished calculating Weighted Usable Areas";
  std::string Choices = " <1> View WUA Results file,  <2> Print WUA Results File ";
  int ChoicesWidth = 68;
};

// With no default case, a compiler that checks switches over enums can report a RunProblem added
// without a text. The empty string is for values that match no case.
std::string ProblemText(RunProblem problem, const RunInputs& inputs) {
  switch (problem) {
    case RunProblem::kNoCurveSets:
      return "No active Curve Sets. Load a Curve Set file and/or use Curve Sets and Variables in "
             "Setup Menu. ";
    case RunProblem::kNoFlows:
      return "No Simulation Flows. Use Setup Menu. ";
    case RunProblem::kNoActiveSections:
      return "No Active cross-sections. You must select active cross-sections in the "
             "XS/Distance/Weight Worksheet under the Setup Menu. ";
    case RunProblem::kNoWslMethod:
      return "One or more cross-sections does not have a chosen WSL Method. You must return to "
             "MORLEX. ";
    case RunProblem::kNoReachLength:
      return "Sum of Reach Lengths equals zero. You must set Weight Factors and Distances in the "
             "XS/Distance/Weight Worksheet under the Setup Menu. ";
    case RunProblem::kNotCalibrationFlows:
      return "The Simulation Flows are no longer the Calibration Flows, but one or more "
             "cross-sections has WSLs at those flows only. Restore them with Simulation Flows in "
             "the Setup Menu. ";
    case RunProblem::kMixedUnits:
      return MixedUnitsRefusal(inputs.Study.Header.UnitsFlag);
  }
  return "";
}

// Built from the kind alone, so RunWua, which needs the naming, and ComputeAndSave, which saves
// and reviews, work with the same settings.
ReportDialog TableDialog(const RunKind& kind) {
  return {.Naming = {"WUA-JOB.TXT",
                     "   WUA Results file: ",
                     " SAVE WUA table file: ",
                     {"   <O>verwrite it, <L>ook at it, <N>ew filename, <ESC> abort...",
                      6,
                      71,
                      {},
                      NoticeStyle::kInfo}},
          .SavingText = kind.Saving,
          .FileError = {"WUA table file error!", 12, 0, kErrorTone},
          .Review = {.Menu = {kind.Choices + kLineBreak + " <ESC> Finished ", 8, kind.ChoicesWidth},
                     .PrintError = {" Printing Error! ", 12, 0, kErrorTone},
                     .ViewsFirst = false}};
}

// A cross-section without a level at a flow would add no habitat there, as if it were dry; the
// user says whether the run may go on so. The box names as many as it holds, the table all.
bool AcceptsSectionsWithoutLevels(const HabitatApp& app) {
  constexpr int kWidth = 72;
  constexpr int kMostRows = 14;
  const RunInputs inputs = app.Inputs();
  const std::string question =
      WithoutLevelsQuestion(inputs.Job, FindSectionsWithoutLevels(inputs),
                            "   The run would count them as dry, adding no habitat there.",
                            ", which the WUA table will name", kWidth, kMostRows);
  // An empty question means that there is nothing to ask about. Any answer but Yes, Esc included,
  // stops the run.
  return question.empty() || AskNotice(app.Ui, {question, 3, kWidth, kErrorTone}) == Answer::kYes;
}

bool AcceptsLongTable(const HabitatApp& app) {
  const long numbers = EstimateCellDetailNumbers(app.Inputs());
  const Notice warning{" WARNING: file will contain up to" + NumberText(numbers) +
                           " numbers. \xFE   Continue anyway, <Y>es or <N>o?",
                       14, 68};
  // The limit itself passes: 20000 numbers go through without a question, 20001 bring up the
  // warning.
  return numbers <= kMostNumbersWithoutWarning || AskNotice(app.Ui, warning) == Answer::kYes;
}

// Indexes count from 0 and are shown from 1. The padded widths make the three texts adjoin, 1 + 10
// = 11 and 11 + 22 = 33, and blank out what a longer number left behind.
void ShowProgress(const HabitatApp& app, const RatedSection& step) {
  const Attribute color = app.Ui.Colors.FieldColor;
  const float flow = app.Job.SimulationFlows[step.FlowIndex];
  FastPrint(PadRight("XS:" + NumberText(step.SectionIndex + 1), 10), 3, 1, color);
  FastPrint(PadRight("FLOW =" + NumberText(flow), 22), 3, 11, color);
  FastPrint(PadRight("CurveSet:" + NumberText(step.CurveSetIndex + 1), 12), 3, 33, color);
}

// The cells of a step last no longer than the step, so their blocks are written as it goes.
Result<WuaRun> Compute(const HabitatApp& app, Table table, Lines& cell_blocks) {
  const RunInputs inputs = app.Inputs();
  // front() needs at least one used curve set, so CheckRunData, which knows kNoCurveSets as a
  // problem, must have passed before. Without details the progress line changes only at this set:
  // with used indexes 1, 2 and 4, the steps of 2 and 4 draw nothing.
  const int first_set = UsedCurveSets(app.Job, app.Library).front();
  const bool details = table == Table::kCellDetails;
  return ComputeWua(inputs, [&](const RatedSection& step, std::span<const CellRecord> cells) {
    // Without details, a step is over far sooner than the screen could show it.
    if (details || step.CurveSetIndex == first_set) ShowProgress(app, step);
    if (details) AppendLines(cell_blocks, CellDetailsBlock(inputs, step, cells));
    // Esc is looked for once per step. False asks ComputeWua to stop, and the run then counts as
    // cancelled.
    return !EscapePressed();
  });
}

// Takes the blocks by value so that they can be moved on into the details table. For the other
// tables Compute has left them empty.
Lines TableLines(const RunInputs& inputs, Table table, const WuaRun& run, Lines cell_blocks) {
  if (table == Table::kCellDetails) return CellDetailsTable(inputs, run, std::move(cell_blocks));
  return table == Table::kSummary ? SummaryTable(inputs, run) : SectionSummariesTable(inputs, run);
}

// Returns false in all cases, so that a caller can show the notice and fail in one statement.
bool CalculationFailed(const Ui& ui) {
  ShowNotice(ui, {" Memory or calculation error. ", 12, 0, kErrorTone});
  return false;
}

// A job without a file has no result files either, which is no failure. Only the run with the
// cell details names the flow-versus-WUA file as it goes.
bool SaveResults(const HabitatApp& app, Table table) {
  if (!app.HasJobFile()) return true;
  const Ui& ui = app.Ui;
  const std::string name = WuaResultFileName(app.JobFileName);
  if (table == Table::kCellDetails) {
    ConsoleLine("Saving WUA binary file: " + FlowWuaFileName(app.JobFileName),
                ui.Colors.FieldColor);
  }
  ConsoleLine("Saving ZEP binary file: " + name, ui.Colors.FieldColor);
  // Writes app.Results, so ComputeAndSave has to store the new table there first.
  if (!WriteResultFiles(app.JobFileName, app.Inputs(), app.Results)) {
    ShowNotice(ui, {"ZEP file error!", 12, 0, kErrorTone});
    return false;
  }
  const std::string saved = " has been saved for use in the VARDUNE Compare Module (VDKZEP.EXE.)";
  const int used = Count(UsedCurveSets(app.Job, app.Library));
  // Too many curve sets bring a notice but no failure: the file is cut short, yet it counts as
  // saved.
  if (used > kMaxResultCurveSets) {
    ShowNotice(ui, {"   A WUA data file " + name + saved +
                        " \xFE   However, a maximum of 10 active Curve Sets are allowed in a ZEP "
                        "data file and you are processing" +
                        NumberText(used) + " Curve Sets. \xFE   Please note that " + name +
                        " is truncated at 10 Curve Sets. Hit key...",
                    4, 60, kErrorTone, NoticeStyle::kInfo});
  }
  ShowNotice(ui, {"   ZEP data file: " + name + saved, 6, 60, {}, NoticeStyle::kInfo});
  return true;
}

bool ComputeAndSave(HabitatApp& app, const RunKind& kind, const std::string& table_path) {
  const Ui& ui = app.Ui;
  // Cleared before anything can fail, so that a calculation that breaks off does not leave older
  // results marked as current.
  app.WuaResultsCurrent = false;
  ShowReportTitle(ui, kind.Waiting);
  Lines cell_blocks;
  const Result<WuaRun> run = Compute(app, kind.Table, cell_blocks);
  // A failed calculation returns before app.Results is replaced.
  if (!run) return CalculationFailed(ui);

  // The partial sums of a cancelled run go into the table, which says so, and nowhere else.
  ClearScreen();
  app.Results = run->Table;
  app.WuaResultsCurrent = !run->Cancelled;
  // The && keeps SaveResults from running after a cancelled run, so partial sums do not overwrite
  // the result files.
  const bool saved = app.WuaResultsCurrent && SaveResults(app, kind.Table);
  const ReportDialog dialog = TableDialog(kind);
  // The blocks are moved out here and must not be used afterwards. A table that cannot be saved
  // ends the run with false, and there is no review.
  if (!SaveReport(ui, dialog, table_path,
                  TableLines(app.Inputs(), kind.Table, *run, std::move(cell_blocks)))) {
    return false;
  }
  ShowReportTitle(ui, run->Cancelled ? ">>> CANCELLED <<<" : kind.Finished);
  // A copy, since the text put in front of the menu belongs to this run's outcome only.
  ReportReview review = dialog.Review;
  // Tested before the cancellation, so a cancelled run without a job file shows this text.
  if (!app.HasJobFile()) {
    // The graphs and the comparisons read the result files, which are named after the job file.
    review.Menu.Text =
        " No Job File: no habitat result file (.YOM, .ZEP) was written for QUENTAL "
        "and VDKZEP. Save a Job File and run again to write them. \xFE" +
        review.Menu.Text;
  } else if (run->Cancelled) {
    // Those of an earlier run stay as they were, and the graphs would still read them.
    review.Menu.Text =
        " Cancelled: no habitat result file (.YOM, .ZEP) was written for QUENTAL and VDKZEP; "
        "any from an earlier run are left as they were. \xFE" +
        review.Menu.Text;
  }
  ReviewReport(ui, table_path, review);
  // False after a cancelled run. A complete run without a job file gives true, as SaveResults had
  // nothing to write.
  return saved;
}

bool RunWua(HabitatApp& app, const RunKind& kind) {
  const Ui& ui = app.Ui;
  const ReportDialog dialog = TableDialog(kind);
  ShowReportTitle(ui, kind.Title);
  // The data check comes first, so the user is not asked about missing levels in a run that could
  // not start anyway.
  if (!CheckRunData(app) || !AcceptsSectionsWithoutLevels(app)) return false;
  ClearStatusLines(ui);
  const std::optional<ReportFile> file = ChooseReportFile(ui, dialog.Naming);
  if (!file) return false;
  // Looking at an existing table calculates nothing, so it returns false like a run that was given
  // up.
  if (file->LookOnly) {
    ViewTextFile(ui, file->Path);
    ReviewReport(ui, file->Path, dialog.Review);
    return false;
  }
  if (kind.Table == Table::kCellDetails && !AcceptsLongTable(app)) return false;
  // The blocks of all steps stay in memory until the table is written, so a run with cell details
  // over many cells may run out of it. Other exceptions pass through.
  try {
    return ComputeAndSave(app, kind, file->Path);
  } catch (const std::bad_alloc&) {
    return CalculationFailed(ui);
  }
}

}  // namespace

// Collects all problems into one notice, so the user can settle them together. The velocity
// overflow is looked at only when there are none.
bool CheckRunData(const HabitatApp& app) {
  const RunInputs inputs = app.Inputs();
  const std::vector<RunProblem> problems = FindRunProblems(inputs);
  if (problems.empty()) {
    const std::string overflow = VelocityOverflowText(inputs);
    if (overflow.empty()) return true;
    ShowNotice(app.Ui, {overflow, 8, 60});
    return false;
  }
  std::string text = "   Problem with data. \xFE";
  for (RunProblem problem : problems) {
    text += "   --> " + ProblemText(problem, inputs) + kLineBreak;
  }
  ShowNotice(app.Ui, {text, 3, 72});
  return false;
}

bool RunWuaSummary(HabitatApp& app) { return RunWua(app, {Table::kSummary}); }

bool RunWuaCellDetails(HabitatApp& app) { return RunWua(app, {Table::kCellDetails}); }

bool RunWuaXsSummaries(HabitatApp& app) {
  // The menu's width is taken from the length of this text, so the two stay in step when the
  // wording changes.
  const std::string choices = " <1> View WUA by XS Results file,  <2> Print WUA File ";
  return RunWua(app, {Table::kSectionSummaries, "Processing Weighted Usable Area by Cross-Section:",
                      "You may cancel by hitting <ESC> during processing.", "Saving WUA file: ",
                      "Finished calculating Weighted Usable Areas...", choices, Count(choices)});
}

}  // namespace vardune::habitat
