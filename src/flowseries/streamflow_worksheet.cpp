/*
 * Runs the flow entry sheet on a private copy of the matrix and copies it into the setup on a
 * save. LayOut must come first, since it builds the columns through FitToMatrix; ConnectCells then
 * joins the sheet to the matrix, and AddCommands binds the keys. Commands that insert or delete a
 * column call FitToMatrix again, because the sheet has one column more than the matrix. A cell
 * holds a flow, kMissingFlow or kMeasuredZero, and CellOfEntry decides which of them a typed
 * number becomes. The title is the exception to the private copy, as EditTitle writes it to the
 * setup at once.
 */
#include "flowseries/streamflow_worksheet.h"

#include <algorithm>

#include "flowseries/choice_lists.h"
#include "flowseries/dialog_parts.h"
#include "flowseries/field_help.h"
#include "flowseries/lib/reports.h"
#include "flowseries/setup_commands.h"
#include "flowseries/streamflow_setup.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/text_printing.h"
#include "toolkit/ui/worksheet.h"

namespace vardune::flowseries {
namespace {

constexpr int kLabelWidth = 9;
// Equals the length of the number mask in FitToMatrix, nine digits, a point and two decimals, so
// the two have to change together.
constexpr int kCellWidth = 12;
constexpr int kColumnsInView = 5;
constexpr int kRowsInView = 19;
constexpr float kSmallestFlow = 0.01F;

// The callbacks of the sheet hold references to this object, so it has to stay in place until
// RunWorksheet returns; the callbacks in a copy would still work on the first one.
struct Editor {
  TimeSeries& App;
  FlowMatrix Matrix;  // The set-up gets it only with a save.
  Worksheet Sheet;
  float Sought = 0;

  // The sheet's first column holds the row labels.
  int Column() const { return Sheet.Cursor.Column - 1; }
  // May be kHeadingRow, which is no row of flows; ToggleRealZero and ShiftFields test for it
  // before they touch a cell.
  int Row() const { return Sheet.Cursor.Row; }
  // Takes sheet coordinates, so sheet column 1 is matrix column 0. The label column would give -1
  // and must be ruled out by the caller.
  float& At(Cell cell) { return Matrix.At(cell.Row, cell.Column - 1); }
};

// A typed 0 means "no data", and anything else below 0.01, negative numbers included, means a
// measured zero. So 0 gives kMissingFlow, 0.005 gives kMeasuredZero and 0.01 stays 0.01.
float CellOfEntry(float entry) {
  if (entry == 0) return kMissingFlow;
  return entry < kSmallestFlow ? kMeasuredZero : entry;
}

// Needed after each change in the number of columns, since both the title and the column list
// depend on it. The list is built anew: first all columns as number cells, then the front one is
// replaced by the label column.
void FitToMatrix(Editor& editor) {
  const FlowMatrix& matrix = editor.Matrix;
  std::string size = MatrixSizeText(matrix);
  if (matrix.Orientation == Orientation::kDaysByMonths) size[size.rfind('m')] = 'M';
  editor.Sheet.Title = {"Streamflow Data Entry: " + size};
  editor.Sheet.Columns.assign(matrix.ColumnCount() + 1, {.Heading = Blanks(kCellWidth),
                                                         .Mask = "#########.##",
                                                         .Kind = CellKind::kNumber,
                                                         .HelpTopic = topic::kStreamflowWorksheet,
                                                         .Margin = 0});
  editor.Sheet.Columns.front() = {.Heading = Blanks(kLabelWidth)};
}

// The indent fills the cell up to kCellWidth, which puts the text at the right edge like the
// numbers: a width of 10 gets an indent of 2.
void ShowAsText(SheetColumn& look, int width, std::string text) {
  look.Kind = CellKind::kText;
  look.Mask = TextPicture(width);
  look.Indent = kCellWidth - width;
  look.Text = std::move(text);
}

// The order of the tests matters. Labels and headings are dealt with first because At would look
// for a flow that they do not have.
void AdjustCell(Editor& editor, Cell cell, SheetColumn& look) {
  if (cell.Column == 0) {
    look.Color = editor.App.Ui.Colors.ListFrameColor;
  } else if (cell.Row == kHeadingRow) {
    ShowAsText(look, kColumnNameWidth,
               PadLeft(ColumnLabel(editor.Matrix, cell.Column - 1), kColumnNameWidth));
  } else if (editor.At(cell) == kMissingFlow) {
    ShowAsText(look, 10, "      --- ");
  } else if (editor.At(cell) == kMeasuredZero) {
    look.Color = editor.App.Ui.Colors.AccentColor5;
  }
}

// The matrix is read afresh on each call, so edits made by commands show without any copying back
// to the sheet.
void ConnectCells(Editor& editor) {
  Worksheet& sheet = editor.Sheet;
  FlowMatrix& matrix = editor.Matrix;
  sheet.RowCount = [&] { return matrix.RowCount(); };
  sheet.AdjustCell = [&](Cell cell, SheetColumn& look) { AdjustCell(editor, cell, look); };
  sheet.Get = [&](Cell cell) { return FlowOfCell(editor.At(cell)); };
  // A heading gives its bare name here for editing, while AdjustCell shows the text of
  // ColumnLabel. A data cell gives an empty string, so the dashes of a missing flow never get into
  // the entry.
  sheet.GetText = [&](Cell cell) -> std::string {
    if (cell.Column == 0) return matrix.Shape().RowUnit + PadLeft(IntToText(cell.Row + 1), 3);
    return cell.Row == kHeadingRow ? matrix.ColumnNames[cell.Column - 1] : "";
  };
  sheet.Set = [&](Cell cell, float entry) {
    editor.At(cell) = CellOfEntry(entry);
    return true;
  };
  sheet.SetText = [&](Cell cell, const std::string& entry) {
    // A missing flow is shown as a text cell, so a number typed over it comes as a string. An
    // empty entry counts as 0 and leaves the flow missing; text that cannot be parsed is refused
    // and the cell keeps its value.
    if (cell.Row != kHeadingRow) {
      const std::optional<double> flow = entry.empty() ? 0 : ParseTypedNumber(entry);
      if (!flow) return RefuseEntry(editor.App.Ui, " " + entry + " is not a number. ", 8);
      return sheet.Set(cell, static_cast<float>(*flow));
    }
    matrix.ColumnNames[cell.Column - 1] = entry;
    return true;
  };
}

void LayOut(Editor& editor) {
  Worksheet& sheet = editor.Sheet;
  const bool has_auto_names = editor.Matrix.Orientation != Orientation::kHoursByDays;
  sheet.Hints = {
      {"ROWS =" + NumberText(editor.Matrix.RowCount()), 23, 1},
      {"<ALT-0>Real zero     <ALT-C> go to Column    <ALT-F>ind value", 23, 12},
      {"<CTRL-INS><CTRL-DEL>Insert/Delete FIELD   <F9><F10>Insert/Delete COLUMN", 24, 1},
      {has_auto_names ? "<ALT-A>AutoColumnName  <ALT-E>Edit Note  <ALT-P>Print  <F1>Help  <ESC>Quit"
                      : "<ALT-E>Edit Note  <ALT-P>Print   <F1>Help   <ESC>Quit",
       25, 1}};
  sheet.DrawUnder = [&] {
    FastPrint(editor.Matrix.FlowDataTitle, 2, 1, editor.App.Ui.Colors.AccentColor4);
  };
  sheet.Layout = {.HeadingRow = 3, .FirstRow = 4, .Left = 1, .FrozenColumns = 1};
  // A page moves 18 of the 19 visible rows, so one row stays in sight.
  sheet.Rules = {.VisibleRows = kRowsInView,
                 .Paging = {.Step = kRowsInView - 1},
                 .HomeTakesFirstColumn = true,
                 .HeadingsEditable = true};
  sheet.LeaveOnHomeEnd = true;
  FitToMatrix(editor);
}

// Replaces whatever flow the cell holds: 25 becomes a measured zero, and a second press makes it
// missing rather than bringing 25 back.
void ToggleRealZero(Editor& editor) {
  if (editor.Row() == kHeadingRow) return;
  float& cell = editor.At(editor.Sheet.Cursor);
  cell = cell == kMeasuredZero ? kMissingFlow : kMeasuredZero;
}

void AddColumn(Editor& editor) {
  const Ui& ui = editor.App.Ui;
  const int limit = editor.Matrix.Shape().MaxColumns;
  if (editor.Matrix.ColumnCount() == limit) {
    ShowNotice(ui, {"   Cannot add column to matrix. Matrix already maximum size of" +
                        NumberText(limit) + " columns.",
                    8, 60});
    return;
  }
  const KeyCode side =
      AskChoice(ui,
                {"   Insert new, empty COLUMN <B>efore or <A>fter current Column: " +
                     ColumnLabel(editor.Matrix, editor.Column()) +
                     "?\xFE   Choose <B>, <A> or <ESC> to cancel...",
                 8, 74},
                "BA");
  if (side == key::kEsc) return;
  // With the cursor on matrix column 4, <B> inserts at index 4 and <A> at index 5. The cursor
  // itself is not moved.
  InsertColumn(editor.Matrix, editor.Column() + (side == 'A' ? 1 : 0));
  FitToMatrix(editor);
}

void RemoveColumn(Editor& editor) {
  const Ui& ui = editor.App.Ui;
  if (editor.Matrix.ColumnCount() == 1) {
    ShowNotice(ui, {"   Cannot delete only column in matrix. ", 8});
    return;
  }
  const Notice question{"   DELETE ENTIRE COLUMN: " + ColumnLabel(editor.Matrix, editor.Column()) +
                            ", <Y>es or <N>o?\xFE   Choose <Y>, <N> or <ESC> to cancel...",
                        8, 60};
  if (AskNotice(ui, question) != Answer::kYes) return;
  DeleteColumn(editor.Matrix, editor.Column());
  FitToMatrix(editor);
}

// Shared by inserting and deleting, which differ just in the question and in the function passed
// as shift. The question has to offer <C> and <M>, the keys accepted here.
void ShiftFields(Editor& editor, const std::string& question,
                 void (*shift)(FlowMatrix&, int, int, ShiftScope)) {
  if (editor.Row() == kHeadingRow) return;
  const KeyCode scope = AskChoice(
      editor.App.Ui, {question + "\xFE   Choose <C>, <M> or <ESC> to cancel...", 8, 60}, "CM");
  if (scope == key::kEsc) return;
  shift(editor.Matrix, editor.Row(), editor.Column(),
        scope == 'C' ? ShiftScope::kColumn : ShiftScope::kMatrix);
}

// Takes a matrix column, counted from 0. Staying in the same column leaves the scrolling alone, so
// the view does not jump.
void GoToColumn(Editor& editor, int column) {
  if (column == editor.Column()) return;
  editor.Sheet.Cursor.Column = column + 1;
  // Leaves three columns before the target where possible, without scrolling past the end. Of 30
  // columns, column 10 gives 7 and column 29 gives 25; column 1 gives 0, as does any column of a
  // matrix narrower than the view.
  editor.Sheet.Cursor.Scrolled =
      std::max(0, std::min(column - 3, editor.Matrix.ColumnCount() - kColumnsInView));
}

void FindValue(Editor& editor) {
  const Ui& ui = editor.App.Ui;
  const FlowMatrix& matrix = editor.Matrix;
  ClearRow(24, ui.Colors.StatusLineColor);
  FastPrint("Enter streamflow to Find:", 24, 1, ui.Colors.StatusLineColor);
  const auto entry = EditField({24, 27, "########.##", ui.Colors.FieldColor}, editor.Sought);
  if (entry.Key == key::kEsc) return;
  editor.Sought = entry.Value;
  FastPrint("Looking...", 24, 40, ui.Colors.StatusLineColor);

  // The search starts after the cursor and wraps round, so repeating it finds the next match, and
  // the current cell is tried last. Values are compared exactly, without rounding.
  const int start = matrix.CellIndex(editor.Row(), editor.Column());
  for (int step = 1; step <= Count(matrix.Cells); ++step) {
    const int cell = (start + step) % Count(matrix.Cells);
    if (matrix.Cells[cell] != editor.Sought) continue;
    GridCursor& cursor = editor.Sheet.Cursor;
    // Cells are stored column by column: with 31 rows, index 65 is row 3 of column 2.
    cursor.Row = cell % matrix.RowCount();
    // Puts the match near the middle of the view, within the ends of the matrix: of 31 rows, row
    // 20 gives top 11 and row 30 gives 12.
    cursor.Top =
        std::max(0, std::min(cursor.Row - kRowsInView / 2, matrix.RowCount() - kRowsInView));
    GoToColumn(editor, cell / matrix.RowCount());
    return;
  }
  ShowNotice(ui, {" Value not found. ", 8});
}

void EditTitle(Editor& editor) {
  const auto entry = EditField({2, 1, TextPicture(78), editor.App.Ui.Colors.AccentColor4},
                               editor.Matrix.FlowDataTitle);
  if (!entry.Changed) return;
  // Both copies get the title, so a new title alone does not make the matrix differ from the setup
  // when the sheet is left. Discard still takes it back, as it restores the whole setup.
  editor.App.Setup.Streamflow.FlowDataTitle = editor.Matrix.FlowDataTitle = entry.Value;
  editor.App.MarkChanged();
}

void PrintMatrix(Editor& editor) {
  if (!WaitForPrinter()) return;
  // Prints the matrix as it stands in the sheet, with edits that are not saved yet.
  const Result<PrintedFiles> printed = PrintLines(MatrixPrintout(editor.Matrix), FormFeed::kYes);
  if (printed) {
    ShowWherePrinted(editor.App.Ui, *printed);
  } else {
    ShowNotice(editor.App.Ui, PrintingError());
  }
}

void AddCommands(Editor& editor) {
  const Ui& ui = editor.App.Ui;
  editor.Sheet.Commands = {
      {key::Alt('0'), [&] { ToggleRealZero(editor); }},
      {key::F(9), [&] { AddColumn(editor); }},
      {key::kF10, [&] { RemoveColumn(editor); }},
      {key::kCtrlIns,
       [&] {
         ShiftFields(editor,
                     "   Insert field in <C>olumn (lose last value in column) or <M>atrix (shift "
                     "*entire* matrix, wrapping columns, and lose last value in *matrix*).",
                     InsertField);
       }},
      {key::kCtrlDel,
       [&] {
         ShiftFields(editor,
                     "   DELETE field in <C>olumn (last value in column becomes zero) or <M>atrix "
                     "(shift *entire* matrix, wrapping columns, and last value in *matrix* becomes "
                     "zero.)",
                     DeleteField);
       }},
      {key::Alt('C'),
       [&] {
         const auto column = PickStreamflowColumn(ui, editor.Matrix, editor.Column());
         if (column) GoToColumn(editor, *column);
       }},
      {key::Alt('F'), [&] { FindValue(editor); }},
      {key::Alt('A'), [&] { OfferAutoFill(ui, editor.Matrix); }},
      {key::Alt('E'), [&] { EditTitle(editor); }},
      {key::Alt('P'), [&] { PrintMatrix(editor); }},
  };
}

bool SetUpMatrix(TimeSeries& app) {
  const std::optional<FlowMatrix> matrix = SetupStreamflowData(app.Ui, app.Setup.Streamflow);
  if (!matrix) return false;
  // The comparison has to come before the assignment; accepting the matrix that was already there
  // does not mark the setup as changed.
  if (*matrix != app.Setup.Streamflow) app.MarkChanged();
  app.Setup.Streamflow = *matrix;
  return true;
}

}  // namespace

void EditStreamflowWorksheet(TimeSeries& app) {
  if (!app.Setup.StreamflowReadyFlag && !SetUpMatrix(app)) return;
  // Taken after the set-up dialogue, so discarding the edits keeps the matrix that the dialogue
  // made.
  const SeriesSetup setup_before = app.Setup;
  const bool changed_before = app.SetupChangedFlag;
  bool save_is_owed = false;

  Editor editor{app, app.Setup.Streamflow};
  Worksheet& sheet = editor.Sheet;
  LayOut(editor);
  ConnectCells(editor);
  AddCommands(editor);
  sheet.Save = [&] {
    app.Setup.Streamflow = editor.Matrix;
    app.Setup.StreamflowReadyFlag = true;
    app.MarkChanged();
    // By now the setup equals the matrix, so after a failed write a comparison would find nothing
    // to save. The flag remembers the debt for Leave.
    save_is_owed = !SaveSetupFile(app);
    return !save_is_owed;
  };
  sheet.Discard = [&] {
    app.Setup = setup_before;
    app.SetupChangedFlag = changed_before;
  };
  sheet.Leave = [&] {
    sheet.Changed = save_is_owed || editor.Matrix != app.Setup.Streamflow;
    return SettleChanges(app.Ui, sheet);
  };
  RunWorksheet(app.Ui, sheet);
}

}  // namespace vardune::flowseries
