/*
 * Edits the flow table on a copy: the sheet has a row for each flow, with its gross area and a WUA
 * column for each curve set, and the callbacks read and write that copy. Storing tidies the copy,
 * puts it into the set-up and judges anew whether the table is ready. Adding or deleting a curve
 * set stores first, changes the set-up itself, saves the file and then takes a fresh copy, because
 * the columns are built when the table is taken. Discarding goes back to the set-up as it was when
 * the table was last taken.
 */
#include "flowseries/wua_worksheet.h"

#include <algorithm>

#include "flowseries/dialog_parts.h"
#include "flowseries/field_help.h"
#include "flowseries/lib/wua_table.h"
#include "flowseries/setup_commands.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/worksheet.h"

namespace vardune::flowseries {
namespace {

constexpr int kFlowColumn = 0;
constexpr int kGrossAreaColumn = 1;
constexpr int kFirstSetColumn = 2;
constexpr int kColumnWidth = 14;
constexpr int kFirstTextRow = 2;
constexpr int kFirstGridRow = 6;
constexpr int kRowsInView = 17;
constexpr const char* kShownMask = "########.##";

struct Editor {
  TimeSeries& App;
  WuaDataBlock Table;  // The set-up gets it when it is stored.
  Worksheet Sheet;
  // Notes and labels are edited outside the cells of the sheet, so their changes are kept apart
  // from Sheet.Changed.
  bool TextsChanged = false;

  // What No goes back to.
  SeriesSetup SetupBefore;
  bool ChangedBefore = false;

  int RowCount() const { return Count(Table.Flows); }
  // Negative on the first two columns: column 1 gives -1, column 2 gives 0, the first curve set.
  int SetIndex() const { return Sheet.Cursor.Column - kFirstSetColumn; }
  bool OnCurveSet() const { return SetIndex() >= 0; }
  habitat::CurveSetLabel& Label() { return Table.CurveSets[SetIndex()].Label; }
};

// Returns a reference into the table, so the row must already exist. Column 4 leads to
// CurveSets[2].
float& ValueAt(WuaDataBlock& table, Cell cell) {
  if (cell.Column == kFlowColumn) return table.Flows[cell.Row];
  if (cell.Column == kGrossAreaColumn) return table.GrossAreas[cell.Row];
  return table.CurveSets[cell.Column - kFirstSetColumn].Wua[cell.Row];
}

// The new set gets a zero for each flow, because ValueAt uses the same row index for the flows and
// for the WUAs.
void AddEmptyCurveSet(WuaDataBlock& table) {
  table.CurveSets.push_back({.Wua = std::vector<float>(table.Flows.size())});
}

SheetColumn NumberColumn(const std::string& heading) {
  return {.Heading = FitText(heading, kColumnWidth),
          .Mask = kShownMask,
          .Kind = CellKind::kNumber,
          .HelpTopic = topic::kWuaWorksheet,
          .Margin = 4,
          .EditMask = "#######.##"};
}

// Starts afresh from the set-up.
void TakeTable(Editor& editor) {
  editor.SetupBefore = editor.App.Setup;
  editor.ChangedBefore = editor.App.SetupChangedFlag;
  editor.Table = editor.App.Setup.Wua;
  // A table without curve sets gets a blank one in the copy, so that there is a CV column to fill.
  // The set-up receives it when the table is stored.
  if (editor.Table.CurveSets.empty()) AddEmptyCurveSet(editor.Table);
  editor.TextsChanged = editor.Sheet.Changed = false;
  editor.Sheet.Cursor = {};
  editor.Sheet.Columns = {NumberColumn("      FLOW"), NumberColumn(" GrossArea")};
  for (int number = 1; number <= Count(editor.Table.CurveSets); ++number) {
    editor.Sheet.Columns.push_back(NumberColumn("    CV: " + IntToText(number)));
  }
}

// The table is ready when WuaTableProblems has nothing to say. The same text is what the user gets
// to read on leaving with a table that is not ready.
void JudgeReadiness(SeriesSetup& setup) {
  setup.WuaReadyFlag = WuaTableProblems(setup.Wua).empty();
  SettleActiveCurveSet(setup);
}

void StoreTable(Editor& editor) {
  // Tidying works on the editor's copy before it is assigned, so the sheet and the set-up hold the
  // same table afterwards. Readiness comes last because it is judged on the set-up.
  TidyWuaTable(editor.Table);
  editor.App.Setup.Wua = editor.Table;
  JudgeReadiness(editor.App.Setup);
  editor.App.MarkChanged();
}

// The text rows follow the cursor: the job notes on the flow and gross area columns, the three
// label lines on a CV column. EditTexts makes the same choice and puts its fields on the same
// rows.
void DrawTexts(Editor& editor) {
  const ColorRoles& colors = editor.App.Ui.Colors;
  Lines texts = {editor.Table.Sources.JobNotes};
  if (editor.OnCurveSet()) {
    texts = {editor.Label().Species, editor.Label().LifeStage, editor.Label().Conditions};
  }
  for (int line = 0; line < Count(texts); ++line) {
    FastPrint(texts[line], kFirstTextRow + line, 1, colors.AccentColor4);
  }
  FastPrint(" Number of Flows = " + IntToText(editor.RowCount()) + " ", 23, 1,
            colors.StatusLineColor);
}

// Once the flows have scrolled out of view they stand at the left as labels.
void DrawFlowLabels(const Editor& editor) {
  const GridCursor& cursor = editor.Sheet.Cursor;
  if (cursor.Scrolled == 0) return;
  // Stops at the last flow: with 20 flows and Top at 10, ten lines get a label and the other seven
  // get none.
  for (int line = 0; line < kRowsInView && cursor.Top + line < editor.RowCount(); ++line) {
    FastPrint(FormatField(editor.Table.Flows[cursor.Top + line], kShownMask), kFirstGridRow + line,
              1, editor.App.Ui.Colors.ListFrameColor);
  }
}

void LayOut(Editor& editor) {
  Worksheet& sheet = editor.Sheet;
  sheet.Title = {" Flows, Gross Areas and WUAs "};
  sheet.Hints = {
      {"<ALT-E>dit Notes/CurveSet info   <ALT-A>dd CurveSet   <ALT-D>elete CurveSet", 24, 1},
      {"<CTRL-INS>Add Row   <CTRL-DEL>Delete Row   <F1> Help   <ESC> done", 25, 1}};
  // The callbacks hold the editor by reference, so it must outlive the run of the worksheet. They
  // also see the new table at once when TakeTable replaces it.
  sheet.DrawUnder = [&] { DrawTexts(editor); };
  sheet.DrawOver = [&] { DrawFlowLabels(editor); };
  sheet.Layout = {.HeadingRow = 5, .FirstRow = kFirstGridRow, .Left = 1, .ScrolledLeft = 12};
  sheet.Rules = {.VisibleRows = kRowsInView,
                 .Paging = {.NearTop = kMaxTableFlows,
                            .FirstRows = kMaxTableFlows,
                            .NearEnd = kMaxTableFlows,
                            .LastRows = kRowsInView},
                 .MaxRows = kMaxTableFlows,
                 .HomeTakesFirstColumn = true};
  sheet.LeaveOnHomeEnd = true;
  sheet.RowCount = [&] { return editor.RowCount(); };
  sheet.Get = [&](Cell cell) { return ValueAt(editor.Table, cell); };
  sheet.Set = [&](Cell cell, float value) {
    // The row below the last flow is not in the table yet. A zero there adds nothing; another
    // value inserts the row first and is then written into it. With 5 flows, a value in row 5
    // makes a sixth.
    if (cell.Row == editor.RowCount()) {
      if (value == 0) return true;
      InsertFlowRow(editor.Table, cell.Row);
    }
    ValueAt(editor.Table, cell) = value;
    return true;
  };
}

void AddRow(Editor& editor) {
  if (editor.RowCount() == kMaxTableFlows) return;
  InsertFlowRow(editor.Table, editor.Sheet.Cursor.Row);
  // The row goes straight into the table and not through a cell, so the change is flagged here.
  editor.Sheet.Changed = true;
}

void RemoveRow(Editor& editor) {
  // The question comes first. On the row below the last flow a yes deletes nothing, as there is no
  // flow under the cursor.
  if (Confirm(editor.App.Ui, "Delete entire row (Flow and all Curve Set data), <Y>es or <N>o?",
              8) &&
      editor.Sheet.Cursor.Row < editor.RowCount()) {
    DeleteFlowRow(editor.Table, editor.Sheet.Cursor.Row);
    editor.Sheet.Changed = true;
  }
}

struct TextLine {
  const char* Prompt;
  std::string* Text;
  int FieldWidth;
  // The length at which the entered text is cut. It equals the field's width unless it is given,
  // as it is for the conditions, which are entered in a field of 40.
  int StoredWidth = FieldWidth;
};

void EditTexts(Editor& editor) {
  const Ui& ui = editor.App.Ui;
  std::vector<TextLine> lines = {{"Enter/edit a line of notes for this WUA data table...",
                                  &editor.Table.Sources.JobNotes, habitat::kNotesWidth}};
  if (editor.OnCurveSet()) {
    // The lines point into this label, so no curve set may come or go while they are in use.
    habitat::CurveSetLabel& label = editor.Label();
    lines = {{"Enter/edit SPECIES NAME...", &label.Species, habitat::kSpeciesWidth},
             {"Enter/edit LIFE STAGE...  ", &label.LifeStage, habitat::kLifeStageWidth},
             {"Enter/edit note ...       ", &label.Conditions, 40, habitat::kConditionsWidth}};
  }
  // Up goes back one field and stays on the first; other keys except Esc go on, and going on from
  // the last field ends the loop.
  for (int index = 0; index < Count(lines);) {
    const TextLine& line = lines[index];
    ClearRow(24, ui.Colors.StatusLineColor);
    FastPrint(line.Prompt, 24, 1, ui.Colors.StatusLineColor);
    const auto entry =
        EditField({kFirstTextRow + index, 1, TextPicture(line.FieldWidth), ui.Colors.AccentColor4},
                  *line.Text);
    // Esc drops the entry of this field, while the fields passed before keep their new text.
    if (entry.Key == key::kEsc) return;
    *line.Text = TrimText(entry.Value.substr(0, line.StoredWidth));
    editor.TextsChanged |= entry.Changed;
    index = entry.Key == key::kUp ? std::max(0, index - 1) : index + 1;
  }
}

// A change in the curve sets goes to the disk at once; the sheet then starts from there.
void SaveAndRebuild(Editor& editor) {
  // StoreTable judged the set-up before the curve set came or went, so it is judged again before
  // the file is written.
  JudgeReadiness(editor.App.Setup);
  SaveSetupFile(editor.App);
  // This also renews what a discard goes back to, so a later No does not undo the change in the
  // curve sets.
  TakeTable(editor);
}

void AddCurveSet(Editor& editor) {
  const Ui& ui = editor.App.Ui;
  if (Count(editor.Table.CurveSets) == kMaxCurveSets) {
    ShowNotice(ui, {"You already have the maximum number of curve sets (ten)", 8});
    return;
  }
  if (!Confirm(ui, "Add new Curve Set, <Y>es or <N>o?", 8)) return;
  // Storing takes the cell edits along, so the user is asked about them first. Without a yes, the
  // sheet and the set-up stay as they are.
  if (editor.Sheet.Changed && AskSaveChanges(ui) != Answer::kYes) return;
  // The table must be stored before the empty set is added to the set-up, or the store would
  // overwrite the new set.
  StoreTable(editor);
  AddEmptyCurveSet(editor.App.Setup.Wua);
  SaveAndRebuild(editor);
}

void RemoveCurveSet(Editor& editor) {
  const Ui& ui = editor.App.Ui;
  if (!editor.OnCurveSet()) {
    ShowNotice(ui, {"Move cursor to CV column to delete first...", 8});
    return;
  }
  // Marks the heading of the column in question. If CellArea gives no area, the question comes
  // without the mark.
  if (const auto heading = CellArea(editor.Sheet, {kHeadingRow, editor.Sheet.Cursor.Column})) {
    SetRectAttribute(*heading, ui.Colors.BoxTextColor);
  }
  const habitat::CurveSetLabel& label = editor.Label();
  const Notice question{"CurveSet: " + label.Species + kLineBreak + label.LifeStage + kLineBreak +
                            label.Conditions + "\xFE*DELETE* this Curve Set, <Y>es or <N>o?",
                        8, 60};
  // Both questions need a yes, and nothing is stored until then. Pending cell edits are stored
  // afterwards without a question of their own.
  if (AskNotice(ui, question) != Answer::kYes || !Confirm(ui, "Are you sure, <Y>es or <N>o?", 8)) {
    return;
  }
  StoreTable(editor);
  DeleteCurveSet(editor.App.Setup, editor.SetIndex());
  SaveAndRebuild(editor);
}

}  // namespace

void EditFlowWuaTable(TimeSeries& app) {
  Editor editor{app};
  Worksheet& sheet = editor.Sheet;
  LayOut(editor);
  TakeTable(editor);
  sheet.Commands = {{key::kCtrlIns, [&] { AddRow(editor); }},
                    {key::kCtrlDel, [&] { RemoveRow(editor); }},
                    {key::Alt('E'), [&] { EditTexts(editor); }},
                    {key::Alt('A'), [&] { AddCurveSet(editor); }},
                    {key::Alt('D'), [&] { RemoveCurveSet(editor); }}};
  sheet.Save = [&] {
    StoreTable(editor);
    editor.TextsChanged = false;
    return SaveSetupFile(app);
  };
  sheet.Discard = [&] {
    // Storing marks the set-up as changed, so the flag goes back together with the data.
    // TextsChanged is cleared too, or the dropped table would be stored after the worksheet has
    // ended.
    app.Setup = editor.SetupBefore;
    app.SetupChangedFlag = editor.ChangedBefore;
    editor.TextsChanged = false;
  };
  RunWorksheet(app.Ui, sheet);

  // Text edits that neither Save nor Discard has dealt with are put into the set-up here.
  if (editor.TextsChanged) StoreTable(editor);
  // Judged again after a discard too, so the notice tells of the set-up as it now stands.
  JudgeReadiness(app.Setup);
  if (app.Setup.WuaReadyFlag) return;
  ShowNotice(app.Ui, {"   Please note that your Flow and WUA data is *not* ready. \xFE" +
                          WuaTableProblems(app.Setup.Wua),
                      8, 60});
}

}  // namespace vardune::flowseries
