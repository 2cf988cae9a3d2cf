/*
 * Brings streamflow data in from two kinds of text file, reports on it and clears it. Each import
 * collects the user's choices, fills a matrix of its own and hands it to AdoptStreamflow once it
 * is known to hold at least one flow, so the early returns before that leave the set-up's flows
 * alone. The USGS import decodes the file before it asks for water years, since the choice depends
 * on what the record holds. The delimited import asks for order and shape first, because such a
 * file does not describe itself.
 */
#include "flowseries/streamflow_commands.h"

#include <algorithm>

#include "flowseries/dialog_parts.h"
#include "flowseries/lib/ascii_import.h"
#include "flowseries/lib/reports.h"
#include "flowseries/lib/text_fields.h"
#include "flowseries/setup_commands.h"
#include "flowseries/streamflow_setup.h"
#include "flowseries/water_year_selection.h"
#include "platform/disk/files.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"

namespace vardune::flowseries {
namespace {

// The limit of 300 months is typed into this text, while UsgsOutcomeText prints kMostColumns. A
// change of that constant needs a change here too.
const Lines kUsgsExplanation = {
    "   QUENTAL can import USGS Streamflow Data that is in a standard format.",
    "",
    "   USGS ASCII data is in a day by month table with one table for each year.",
    "Each year has header information (location, drainage area, period of record,",
    "gage, etc.), along with summary data at the end of each year (totals, means, ",
    "max, min, acre-feet, etc.)",
    "",
    "   The QUENTAL Streamflow Data Matrix will correspond to 31 days (rows) by ",
    "number months (columns.) You may specify which years and/or months of the year",
    "to load.",
    "",
    "   The maximum number of months allowable in QUENTAL is 300.",
    "If the USGS ASCII data file contains more data, the remainder of the",
    "data will not be read."};

const Lines kAsciiExplanation = {
    "   QUENTAL can import Streamflow Data that is in a delimited ASCII file",
    "provided the file conforms to the following format requirements:",
    "   Streamflow data (discharge values) can be either in a matrix table or",
    "as a stream of single numbers per line. If in a matrix, the numbers must be",
    "separated by either a space or a comma.",
    "   You will have to indicate how the data is arranged by time (hours by days,",
    "days by months, or months by years) prior to loading the file. It is critically",
    "important that missing data is included as zeros. For example, if you",
    "indicate that the file is days (31 rows) by months for one year (12 columns)",
    "QUENTAL will expect 372 discharge values in the file. Data for illogical",
    "days (February 29, 30 and 31, for example) *MUST* still be entered as zeros",
    "in order to align the matrix correctly.",
    "   You will also have to indicate how your data is ordered in the file.",
    "Your data sequence may be horizontal or vertical."};

// A file that could not be read, or that gave not a single flow.
void ShowImportError(const Ui& ui, const std::string& path, const std::string& why = "") {
  ShowNotice(ui, {"ERROR loading ASCII Streamflow data file: " + path + why, 8, 60});
}

// Begins with the separator because ShowImportError appends it directly to the path.
const std::string kNoFlow =
    "\xFE   Not a single flow in the data chosen.\xFE   Nothing was imported.";

// Any key but ESC counts as consent, N included.
bool ConfirmLoading(const Ui& ui, const std::string& what) {
  return ShowNotice(ui, {"   Ready to load " + what +
                             ".\xFE   Hit any key to proceed or <ESC> to cancel...",
                         12,
                         60,
                         {},
                         NoticeStyle::kInfo}) != key::kEsc;
}

std::string SizeText(const FlowMatrix& matrix, const std::string& gap = "") {
  return "Streamflow data has" + NumberText(matrix.RowCount()) + " rows and" + gap +
         NumberText(matrix.ColumnCount()) + " columns";
}

// Both imports check PointCount before they call this, so the mean and the extremes rest on at
// least one flow.
std::string SummaryText(const FlowMatrix& matrix) {
  const Statistics flows = FlowDataSummary(matrix);
  return "\xFE \xFE"
         "Data Summary: COUNT =" +
         NumberText(flows.Count) + "  MEAN = " + ShortNumber(flows.Mean, "########.##") +
         "  MIN:" + NumberText(flows.Minimum) + "  MAX:" + NumberText(flows.Maximum);
}

// Both imports end here, so that the matrix, its ready flag and the changed mark are set together.
// The matrix is taken by value and moved in.
void AdoptStreamflow(TimeSeries& app, FlowMatrix matrix) {
  app.Setup.Streamflow = std::move(matrix);
  app.Setup.StreamflowReadyFlag = true;
  app.MarkChanged();
}

UsgsImport LoadWaterYears(const Ui& ui, const std::string& path, const UsgsRecord& record,
                          const UsgsSelection& selection) {
  ShowIntroduction(ui, "Processing " + path, {"Hit <ESC> to cancel processing..."});
  // The callback reports progress and also carries the cancel: it returns false once ESC is
  // pressed. A selected year gets a line of its own, a skipped one just a dot, and a gap is
  // announced ahead of the year that follows it.
  return ImportWaterYears(record, selection, [&](const UsgsProgress& progress) {
    if (progress.FollowsGap)
      ConsoleLine("   Year(s) missing in data file.", ui.Colors.AccentColor3);
    if (progress.Selected) {
      ConsoleLine("Processing Water Year:" + NumberText(progress.WaterYear), ui.Colors.FieldColor);
    } else {
      ConsoleWrite(".");
    }
    return !EscapePressed();
  });
}

void ShowUsgsFault(const Ui& ui, const UsgsFault& fault) {
  ShowNotice(ui, {UsgsFaultText(fault), 8, 68});
}

// Gap codes are stored as missing, which the summary does not show.
std::string GapCodesText(int gap_codes) {
  // An empty text lets the callers append the result without a test of their own.
  if (gap_codes == 0) return "";
  return "\xFEGAP CODES (negative values) stored as missing =" + NumberText(gap_codes);
}

// A cancelled import can arrive here too: if it had already read flows, they are reported and then
// adopted like those of a full run.
std::string UsgsOutcomeText(const UsgsImport& import) {
  std::string text;
  if (import.Canceled) text += "Processing canceled.\xFE";
  if (import.Truncated) {
    text += "   Reached maximum number of records (" + IntToText(kMostColumns) +
            ") before end of file.\xFE";
  }
  text += SizeText(import.Matrix) + "." + SummaryText(import.Matrix);
  if (import.MissingCount > 0) text += "\xFEMISSING DATA COUNT =" + NumberText(import.MissingCount);
  return text + GapCodesText(import.GapCodes);
}

std::optional<FillOrder> AskFillOrder(const Ui& ui) {
  const KeyCode choice = AskChoice(
      ui,
      {"   Please choose whether your ASCII data is ordered <H>orizontally or <V>ertically.\xFE"
       "   For example: when loading a 24-hours by 30-days data file, if your *columns* are hours "
       "then choose <H>orizontal and if your *rows* are hours then choose <V>ertical.\xFE"
       "   Please choose <H>, <V> or <ESC> to cancel...",
       12,
       60,
       {},
       NoticeStyle::kInfo},
      "HV");
  if (choice == key::kEsc) return std::nullopt;
  // Take hours by days, 24 rows by 30 columns. If the file's columns are hours, one line holds the
  // 24 hours of a day, which is one matrix column, so reading in file order fills column after
  // column. If the file's rows are hours, one line holds 30 days of the same hour, which is one
  // matrix row.
  return choice == 'H' ? FillOrder::kColumnAfterColumn : FillOrder::kRowAfterRow;
}

// `planned_columns` is the count before filling. Compared with the count in `matrix`, it tells
// whether a file that ended early has also cost the matrix some columns.
std::string AsciiOutcomeText(FillOutcome outcome, FillOrder order, const FlowMatrix& matrix,
                             int planned_columns, int flow_count) {
  if (outcome == FillOutcome::kExact) {
    return "Read all data for Streamflow type. \xFE" + SizeText(matrix, " ") + ".";
  }
  if (outcome == FillOutcome::kFlowsLeftOver) {
    return "Read all data for Streamflow type, but haven't reached end of file.\xFE" +
           SizeText(matrix, " ") + ".";
  }
  const std::string text =
      std::string(
          "   Unexpected end of file before filling matrix. Your data does not match "
          "your Streamflow ") +
      (order == FillOrder::kColumnAfterColumn ? "matrix size. " : "type. ") + "\xFE   " +
      SizeText(matrix);
  // The width survived, so the shortfall is given in cells: 31 rows by 12 columns make 372 cells,
  // and 360 flows leave 12 of them without one.
  if (matrix.ColumnCount() == planned_columns) {
    return text + ". \xFE   Cells at its end without a flow from the file:" +
           NumberText(Count(matrix.Cells) - flow_count) + ".";
  }
  return text + " of" + NumberText(planned_columns) +
         " available columns. \xFE   Data Matrix has been reduced to" +
         NumberText(matrix.ColumnCount()) + " columns.";
}

// The gap codes and the words of the file, which the summary does not show: a word may have put
// the flows out of step with the matrix.
std::string DoubtfulItemsText(int gap_codes, const DelimitedFlows& read) {
  std::string text = GapCodesText(gap_codes);
  if (read.WordCount > 0) {
    constexpr int kShownLength = 12;
    // The word comes straight from the file, so it is cut short and its control characters are
    // replaced before it goes into the notice.
    std::string word = read.FirstWord.substr(0, kShownLength);
    std::ranges::replace_if(word, IsControlCharacter, '?');
    text += "\xFEWORDS (not numbers) =" + NumberText(read.WordCount) + ", first \"" + word +
            "\" on line" + NumberText(read.FirstWordLine) +
            ".\xFE   The matrix may be out of step with the file: check it.";
  }
  return text;
}

}  // namespace

void ImportUsgsFlows(TimeSeries& app) {
  const Ui& ui = app.Ui;
  ShowIntroduction(ui, "Import USGS Streamflow Data ASCII file:", kUsgsExplanation);
  const auto path =
      ChooseImportFile(ui, app.LastUsgs, "Enter Path to USGS ASCII Streamflow data file:",
                       " Choose USGS ASCII Streamflow data file to load");
  if (!path) return;
  const Result<std::string> bytes = ReadFile(*path);
  if (!bytes) return ShowImportError(ui, *path);
  const Result<UsgsRecord, UsgsFault> record = DecodeUsgsRecord(*bytes);
  if (!record) return ShowUsgsFault(ui, record.Error());

  const std::optional<UsgsSelection> selection = SelectWaterYears(app.Ui, *path, *record);
  if (!selection || !ConfirmLoading(ui, *path)) return;
  const UsgsImport import = LoadWaterYears(ui, *path, *record, *selection);
  // Tables without a single flow would replace the matrix with an empty one.
  if (PointCount(import.Matrix) == 0) {
    // After a cancel the user already knows why nothing came in, so the notice is left for a run
    // that finished without a flow.
    if (!import.Canceled) ShowImportError(ui, *path, kNoFlow);
    return;
  }
  ShowNotice(ui, {UsgsOutcomeText(import), 8, 68, {}, NoticeStyle::kInfo});
  // Adopted before the save that follows, so that the saved set-up contains the new flows.
  AdoptStreamflow(app, import.Matrix);
  // A name cancelled leaves the flows ready and the set-up changed, to be saved later.
  SaveSetupFile(app);
}

void ImportAsciiMatrix(TimeSeries& app) {
  const Ui& ui = app.Ui;
  ShowIntroduction(ui, "Import Streamflow Data ASCII file:", kAsciiExplanation);
  const auto path = ChooseImportFile(ui, app.LastAscii, "Enter Path to ASCII Streamflow data file:",
                                     " Choose ASCII Streamflow data file to load");
  if (!path) return;
  const std::optional<FillOrder> order = AskFillOrder(ui);
  if (!order) return;
  // Works on a separate matrix; the set-up's own serves as the source of title and proposed size.
  // kReplaced skips the question about emptying existing flows, as the import is about to supply
  // new ones.
  std::optional<FlowMatrix> matrix =
      SetupStreamflowData(ui, app.Setup.Streamflow, Emptying::kReplaced);
  if (!matrix) return;
  // Noted now because FillMatrix may reduce the number of columns.
  const int planned_columns = matrix->ColumnCount();
  if (!ConfirmLoading(ui, *path + " as" + NumberText(matrix->RowCount()) + " rows and" +
                              NumberText(planned_columns) + " columns")) {
    return;
  }

  // One flow beyond the matrix tells that the file holds more.
  const Result<DelimitedFlows> read = ReadDelimitedFile(*path, matrix->Cells.size() + 1);
  if (!read) return ShowImportError(ui, *path);
  if (read->Fault) return ShowImportError(ui, *path, "\xFE" + DelimitedFaultText(*read->Fault));
  // For 31 by 12 cells the reader was asked for at most 373 flows; a 373rd shows that the file
  // goes on after the matrix is full.
  const FillOutcome outcome = FillMatrix(*matrix, read->Flows, *order);
  // Done after filling, so that a negative code still takes up its cell and the later flows stay
  // aligned. It must also come before the count below, so that a file of nothing but gap codes is
  // refused as having no flow.
  const int gap_codes = MarkGapCodesMissing(*matrix);
  if (PointCount(*matrix) == 0) return ShowImportError(ui, *path, kNoFlow);
  ShowNotice(ui, {AsciiOutcomeText(outcome, *order, *matrix, planned_columns, Count(read->Flows)) +
                      SummaryText(*matrix) + DoubtfulItemsText(gap_codes, *read),
                  8,
                  68,
                  {},
                  outcome == FillOutcome::kTooFewFlows ? NoticeStyle::kAlert : NoticeStyle::kInfo});
  // Unlike the USGS import, this one does not go on to save; the set-up just stays marked as
  // changed.
  AdoptStreamflow(app, *matrix);
}

void ReportStreamflowData(const TimeSeries& app) {
  if (!app.Setup.StreamflowReadyFlag) {
    ShowNotice(app.Ui, {kNoStreamflow + "   Nothing to Report.", 8, 60});
    return;
  }
  ReportDialog dialog = QuentalReportDialog("TSFLOW.TXT", " SAVE Streamflow data report file: ");
  dialog.Naming.EscInNameCancels = true;
  ShowReportTitle(app.Ui, "Streamflow Data Information Report");
  RunReportDialog(app.Ui, dialog, [&](const std::string&) {
    return StreamflowReport(app.Setup.Streamflow, app.SetupFileName);
  });
}

void ClearStreamflowData(TimeSeries& app) {
  if (!Confirm(app.Ui, "Are you sure you want to RESET all Streamflow data, <Y>es or <N>o?"))
    return;
  FlowMatrix& matrix = app.Setup.Streamflow;
  // Counted before the reset wipes the flows. Clearing a matrix that held none does not mark the
  // set-up as changed.
  if (PointCount(matrix) > 0) app.MarkChanged();
  ResetFlowMatrix(matrix);
  matrix.FlowDataTitle.clear();
  // A finished run rested on these flows, so its flag falls together with theirs.
  app.Setup.StreamflowReadyFlag = app.Setup.ProcessedFlag = false;
}

}  // namespace vardune::flowseries
