#include "flowseries/process_command.h"

#include "flowseries/dialog_parts.h"
#include "flowseries/lib/reports.h"
#include "flowseries/setup_commands.h"
#include "flowseries/status_panel.h"
#include "platform/disk/files.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/run_time_error.h"

namespace vardune::flowseries {
namespace {

constexpr const char* kHeading = "Process Time Series Flow and Habitat Duration tables";

struct MatrixFile {
  std::string Path;
  MatrixChoice Choice = MatrixChoice::kBoth;
};

struct RunPlan {
  std::optional<HabitatCurve> Curve;  // None for flow durations only.
  std::string ReportPath;
  std::optional<MatrixFile> Matrix;
};

bool CheckReadiness(const TimeSeries& app) {
  const Ui& ui = app.Ui;
  const SeriesSetup& setup = app.Setup;
  ShowIntroduction(ui, kHeading, {MatrixDescription(setup.Streamflow)});
  ShowOptionRows(app, 4);
  ShowPanelRule(ui, 11);
  if (!setup.StreamflowReadyFlag) {
    ShowNotice(ui, {kNoStreamflow + kEnterStreamflow, 12, 60});
    return false;
  }
  return (!setup.ReleaseFlows.empty() || ContinueWithoutReleases(ui)) &&
         (setup.WuaReadyFlag ||
          ContinueAnyway(ui, kNoWuas + "   You may proceed and just process Flow Durations, or "
                                       "leave and run the WUA Menu.")) &&
         (setup.DiversionMax != 0 || ContinueWithoutDiversion(ui)) &&
         (!setup.Percentiles.empty() ||
          ContinueAnyway(ui,
                         "   You haven't set up Exceedence Percentiles to report.\xFE"
                         "   You may proceed or exit and use the Options Menu."));
}

ReportDialog RunFileDialog(std::string default_name, std::string path_title) {
  ReportDialog dialog = QuentalReportDialog(std::move(default_name), std::move(path_title));
  dialog.Naming.AlwaysAsks = dialog.Naming.KeepsTypedName = true;
  dialog.SavingText = " Saving Report file: ";
  dialog.SavingRow = 25;
  dialog.Review.Menu = {"  <V>iew again   <P>rint   <ESC>continue   ", 6};
  dialog.Review.ViewKey = 'V';
  dialog.Review.PrintKey = 'P';
  return dialog;
}

ReportDialog ResultsDialog(const TimeSeries& app) {
  ReportDialog dialog = RunFileDialog(app.LastReportName, " Save QUENTAL Results report file: ");
  dialog.Naming.Choices.Row = 16;
  return dialog;
}

ReportDialog MatrixDialog(const TimeSeries& app) {
  ReportDialog dialog = RunFileDialog(app.LastMatrixName, " QUENTAL Results MATRIX data file: ");
  dialog.Naming.Label = " MATRIX Report file: ";
  return dialog;
}

void ShowPlanLine(const Ui& ui, int row, const std::string& text) {
  ClearRect(FullRows(row, kScreenRows), ui.Colors.FieldColor);
  FastPrint(text, row, 1, ui.Colors.FieldColor);
}

bool AskResultsReportName(TimeSeries& app, RunPlan& plan) {
  ShowPlanLine(app.Ui, 12, "Please enter/edit path and filename for main Results Report file...");
  const std::optional<ReportFile> file = ChooseReportFile(app.Ui, ResultsDialog(app).Naming);
  if (!file) return false;
  plan.ReportPath = file->Path;
  app.LastReportName = FileNameOf(file->Path);
  ShowPlanLine(app.Ui, 12, "Report Filename: " + file->Path);
  return true;
}

std::optional<MatrixFile> ChooseMatrixFile(TimeSeries& app, const std::string& report_path) {
  const FlowMatrix& matrix = app.Setup.Streamflow;
  const int releases = Count(app.Setup.ReleaseFlows);
  const std::string question =
      "Please choose...\xFE  <1>    full matrices \xFE  <2>    sort and remove duplicate values "
      "\xFE"
      "  <3>    both of above\xFE \xFE"
      "   If you choose Full Matrices (1 or 3) your result file will contain" +
      NumberText(releases) + " matrices, each of" + NumberText(matrix.RowCount()) + " rows and" +
      NumberText(matrix.ColumnCount()) + " columns for a total of" +
      NumberText(Count(matrix.Cells) * releases) + " numbers.";
  const KeyCode choice = AskChoice(app.Ui, {question, 13, 48, {}, NoticeStyle::kInfo}, "123");
  if (choice == key::kEsc) return std::nullopt;
  const std::optional<ReportFile> file = ChooseReportFile(app.Ui, MatrixDialog(app).Naming);
  if (!file) return std::nullopt;
  if (IsSameFile(file->Path, report_path)) {
    ShowNotice(app.Ui, {file->Path + " is already the Results Report file. ", 10, 0, {200, 1}});
    return std::nullopt;
  }
  app.LastMatrixName = FileNameOf(file->Path);
  ShowPlanLine(app.Ui, 13, "Table Filename: " + file->Path);
  return MatrixFile{file->Path, static_cast<MatrixChoice>(choice - '0')};
}

// A run without habitat always writes the matrix file. False ends the command.
bool PlanMatrixFile(TimeSeries& app, RunPlan& plan) {
  const Notice question{
      "   Would you like to save Flow and Habitat Matrix Tables and Column "
      "Summaries, <Y>es or <N>o?",
      14,
      48,
      {},
      NoticeStyle::kInfo};
  do {
    const Answer answer = plan.Curve ? AskNotice(app.Ui, question) : Answer::kYes;
    if (answer != Answer::kYes) return answer == Answer::kNo;
    plan.Matrix = ChooseMatrixFile(app, plan.ReportPath);
  } while (!plan.Matrix && plan.Curve);
  return plan.Matrix.has_value();
}

std::optional<RunPlan> PlanRun(TimeSeries& app) {
  RunPlan plan;
  if (!CheckReadiness(app)) return std::nullopt;
  if (app.Setup.WuaReadyFlag) {
    plan.Curve = RequireHabitatCurve(app);
    if (!plan.Curve) return std::nullopt;
  }
  if (!AskResultsReportName(app, plan) || !PlanMatrixFile(app, plan)) return std::nullopt;
  ShowPlanLine(app.Ui, 15, " Hit any key to begin processing or <ESC> to cancel... ");
  if (ReadKeyCode() == key::kEsc) return std::nullopt;
  return plan;
}

// Runs every series on a copy of the set-up, which the set-up takes over only when the last one is
// done, and returns the lines of the matrix file. A run that is cancelled, or that meets a flow
// whose WUA does not fit a number, says so and returns nothing; it leaves the set-up, its file and
// the earlier reports as they were.
std::optional<Lines> RunAllSeries(TimeSeries& app, const RunPlan& plan) {
  ShowIntroduction(app.Ui, kHeading, {"Hit <ESC> to cancel processing..."});
  SeriesSetup run = app.Setup;
  run.Durations = {};
  Lines matrix_lines = MatrixFileHead(app.SetupFileName);
  for (int series = 0; series < run.SeriesCount(); ++series) {
    ShowSeriesProgress(app, series, plan.Curve.has_value());
    const Result<SeriesMatrices> matrices = ComputeSeriesMatrices(run, series, plan.Curve);
    if (!matrices) {
      ShowNotice(app.Ui, {"   The WUA of the flow" + NumberText(SeriesReach(run, series).Highest) +
                              " cfs does not fit a number.\xFE"
                              "   Check the Streamflow Data; nothing was processed.",
                          8, 62});
      return std::nullopt;
    }
    if (EscapePressed()) {
      ShowNotice(
          app.Ui,
          {" Processing canceled. Nothing was written; the results stay as they were. ", 8, 0});
      return std::nullopt;
    }
    StoreDurations(run, series, *matrices);
    if (plan.Matrix) AddMatrixBlocks(matrix_lines, run, series, *matrices, plan.Matrix->Choice);
  }
  app.Setup = std::move(run);
  app.MarkChanged();
  app.Setup.ProcessedFlag = true;
  return matrix_lines;
}

void SaveAndReview(const Ui& ui, const ReportDialog& dialog, const std::string& path,
                   const Lines& lines) {
  const ScreenKeeper keeper;
  ClearRow(dialog.SavingRow, ui.Colors.FieldColor);
  if (SaveReport(ui, dialog, path, lines)) ReviewReport(ui, path, dialog.Review);
}

}  // namespace

bool ProcessDurations(TimeSeries& app) {
  const std::optional<RunPlan> plan = PlanRun(app);
  if (!plan) return false;
  const std::optional<Lines> matrix_lines = RunAllSeries(app, *plan);
  if (!matrix_lines) return false;
  if (plan->Curve) {
    const Lines beyond =
        TableReachLines(app.Setup.Streamflow, SeriesReach(app.Setup, kNaturalSeries));
    std::string text = "  NATURAL STREAMFLOW";
    for (const std::string& line : beyond) text += "\xFE  " + line;
    if (!beyond.empty()) ShowNotice(app.Ui, {text, 8, 0, {}, NoticeStyle::kInfo});
  }
  // A run counts as completed only once it is on the disk, where the overlay program reads it.
  if (!SaveSetupFile(app, UseCurrentName::kYes)) app.MarkChanged();
  if (plan->Matrix) SaveAndReview(app.Ui, MatrixDialog(app), plan->Matrix->Path, *matrix_lines);
  SaveAndReview(app.Ui, ResultsDialog(app), plan->ReportPath,
                ResultsReport(app.Setup, app.SetupFileName, plan->Curve.has_value()));
  return true;
}

std::optional<HabitatCurve> RequireHabitatCurve(const TimeSeries& app) {
  const auto curve = FitHabitatCurve(app.Setup);
  if (curve) return *curve;
  const std::string reason =
      curve.Error() == CurveFault::kTooFewFlows
          ? "   Your Flow/WUA table has too few Flows. It needs two, or three for Non-Linear "
            "extrapolation."
          : "   Your Flow/WUA table has a repeated Flow, or Flows out of order.";
  ShowNotice(app.Ui, {reason + "\xFE   Use the WUA Menu.", 12, 60, {100, 2}});
  return std::nullopt;
}

void ShowSeriesProgress(const TimeSeries& app, int series, bool with_habitat) {
  ClearRect(FullRows(4, kScreenRows), app.Ui.Colors.FieldColor);
  MoveCursor(4, 1);
  SetConsoleColor(app.Ui.Colors.FieldColor);
  if (series == kNaturalSeries) {
    ConsoleLine("Processing Natural Streamflow Flow Duration...");
    if (with_habitat) ConsoleLine("Processing Natural Streamflow HABITAT Duration... ");
    return;
  }
  ConsoleLine("OPERATIONAL ANALYSIS");
  ConsoleLine("FLOW RELEASE =" + NumberText(app.Setup.ReleaseFlows[series - 1]));
  ConsoleLine("   Processing Flow Duration...");
  if (with_habitat) ConsoleLine("   Processing Habitat Duration...");
}

}  // namespace vardune::flowseries
