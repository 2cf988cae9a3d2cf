/*
 * Lets the user choose which curve sets and variables a job uses, with a row for each curve set
 * and a column for each variable. EditCurveSetsAndVariables fills a CurveSetSheet with a copy of
 * the job, and the commands and drawing callbacks work on that copy. Leave compares the copy with
 * the app's job, and stores it and asks about saving only if they differ. Rows index the library
 * and the job's selections alike, so the two must run in parallel.
 */
#include "habitat/curve_set_worksheet.h"

#include "habitat/context_help.h"
#include "habitat/id_selection.h"
#include "habitat/job_saving.h"
#include "habitat/lib/attribute_match.h"
#include "habitat/lib/job_report.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/text_printing.h"
#include "toolkit/ui/worksheet.h"

namespace vardune::habitat {
namespace {

// The name stands in column 0, and the variables follow in their order.
constexpr int kNameColumn = 0;
constexpr int kNameWidth = 51;

// Column 1 gives kVariables[0]. The name column would give index -1, so callers have to rule it
// out first.
Variable VariableOf(int column) { return kVariables[column - 1]; }
// The column is tested first because VariableOf must not see the name column. Both attributes have
// to come after kDepth in the enumeration.
bool IsAttributeColumn(int column) { return column > kNameColumn && VariableOf(column) > kDepth; }

struct CurveSetSheet {
  // Has to stay the first member: members are initialised in the order of declaration, and Job
  // copies from it.
  HabitatApp& App;
  // The working copy. The type is qualified because the member's name hides it inside the struct.
  habitat::Job Job = App.Job;
  IdRanges Ranges;
  Worksheet Sheet;

  const CurveSetRecord& Set(int row) const { return App.Library.CurveSets[row]; }
};

// An attribute curve with a name that the study does not know.
bool NameMismatch(const CurveSetSheet& sets, Cell cell) {
  if (!IsAttributeColumn(cell.Column)) return false;
  const CurveSetRecord& set = sets.Set(cell.Row);
  const Variable attribute = VariableOf(cell.Column);
  return set.HasCurve(attribute) && !StudyHasAttribute(sets.App.Data.Study.Header, set, attribute);
}

// Not for the name column, which has no variable. CellText returns earlier for it, and CellColor
// asks NameMismatch first, which is false there.
bool IsOn(const CurveSetSheet& sets, Cell cell) {
  return sets.Job.Selections[cell.Row].UseVariable[VariableOf(cell.Column)];
}

std::string CellText(const CurveSetSheet& sets, Cell cell) {
  if (cell.Column == kNameColumn) return FitText(OneLineName(sets.Set(cell.Row).Label), kNameWidth);
  // Tested before the name, so a variable without a curve shows n/a and not a mismatch.
  if (!sets.Set(cell.Row).HasCurve(VariableOf(cell.Column))) return " n/a ";
  // A mismatch does not force the variable off; Yes? marks one that is switched on all the same.
  if (NameMismatch(sets, cell)) return IsOn(sets, cell) ? " Yes?" : " xxx ";
  return IsOn(sets, cell) ? " YES " : " NO  ";
}

Attribute CellColor(const CurveSetSheet& sets, Cell cell) {
  const ColorRoles& colors = sets.App.Ui.Colors;
  const bool used = sets.Job.Selections[cell.Row].CurveSetUsed;
  // The cursor goes before the mismatch colour, so that it can be seen on every cell.
  if (cell == sets.Sheet.Cursor) return used ? colors.InfoTextColor : colors.BoxTextColor;
  if (NameMismatch(sets, cell) && IsOn(sets, cell)) return colors.AccentColor3;
  return used ? colors.FieldColor : colors.ShadowColor;
}

void DrawAroundGrid(const CurveSetSheet& sets) {
  const ColorRoles& colors = sets.App.Ui.Colors;
  const HeaderRecord& header = sets.App.Data.Study.Header;
  ClearRect(FullRows(1, 2), colors.InfoTextColor);
  FastPrint("Choose Curve Sets and Variables:", 1, 1, colors.InfoFrameColor);
  FastPrint("Data File: " + sets.App.Data.BaseName +
                "   Attribute1: " + UpperCase(TrimText(header.AttributeName1)) +
                "   Attribute2: " + UpperCase(TrimText(header.AttributeName2)),
            2, 1, colors.InfoTextColor);

  const Cell cell = sets.Sheet.Cursor;
  FastPrint(cell.Column == kNameColumn
                ? "<Y> Use Curve Set    <N> Don't use CurveSet"
                : "<Y> Use var  <N> Don't use var  <CTRL-Y) Yes column  <CTRL-N> No column",
            24, 2, colors.StatusLineColor);
  // The rest names an attribute of the curve set, and VariableOf must not be called for the name
  // column.
  if (!IsAttributeColumn(cell.Column)) return;
  const bool first = VariableOf(cell.Column) == kAttribute1;
  const Attribute warning = first ? colors.BoxFrameColor : colors.BoxTextColor;
  FastPrint((first ? " ATTRIB #1 Name: " : " ATTRIB #2 Name: ") +
                sets.Set(cell.Row).AttributeName(VariableOf(cell.Column)) + " ",
            22, 50, NameMismatch(sets, cell) ? warning : colors.InfoTextColor);
}

void WarnOfUnknownAttributes(CurveSetSheet& sets) {
  bool found = false;
  for (int row = 0; row < sets.App.Library.CurveSetCount(); ++row) {
    // The inverse of VariableOf: the variable with value 0 stands in column 1.
    for (Variable variable : kVariables) found |= NameMismatch(sets, {row, variable + 1});
  }
  if (!found) return;
  // The worksheet is not running yet, so it is drawn here to let the xxx marks be seen along with
  // the notice.
  DrawWorksheet(sets.App.Ui, sets.Sheet);
  ShowNotice(sets.App.Ui,
             {"   One or more Curve Set Attribute Names do not match your VDK data file Attribute "
              "Names. These Curve Set Attribute variables cannot be used in processing and are "
              "marked as \"xxx\". \xFE   You can edit VDK data file Attribute Names in TANBRIK or "
              "you can edit Curve Set Attribute Names in SOLVIGAN.",
              8,
              68,
              {},
              NoticeStyle::kInfo});
}

// `whole_column` has no meaning in the column of the names.
void Switch(CurveSetSheet& sets, bool on, bool whole_column) {
  const Cell cell = sets.Sheet.Cursor;
  if (cell.Column == kNameColumn) {
    return SwitchCurveSet(sets.Job.Selections[cell.Row], sets.Set(cell.Row), on);
  }
  for (int row = 0; row < sets.App.Library.CurveSetCount(); ++row) {
    // One loop serves both cases: without whole_column only the cursor's row passes, with it every
    // row does.
    if (whole_column || row == cell.Row) {
      SwitchVariable(sets.Job.Selections[row], sets.Set(row), VariableOf(cell.Column), on);
    }
  }
}

void PrintTable(const CurveSetSheet& sets) {
  const HabitatApp& app = sets.App;
  // Takes the working copy, so the printout shows the choices on the screen even before they are
  // stored in the app.
  const Lines table =
      ActiveCurveSetsTable({app.Data.Study, sets.Job, app.Library}, app.JobFileName);
  static_cast<void>(
      PrintSheetTable(app.Ui, table));  // A printer that fails just ends the printout.
}

bool Leave(CurveSetSheet& sets) {
  Job& job = sets.App.Job;
  for (int row = 0; row < sets.App.Library.CurveSetCount(); ++row) {
    // An assignment is an answer about one attribute curve, and says nothing of the other.
    CurveSelection& selection = sets.Job.Selections[row];
    // If a curve set rated attribute 1, assigned to the study's second, and now rates attribute 2,
    // the old answer no longer applies and is cleared.
    if (RatedAttribute(selection, sets.Set(row)) !=
        RatedAttribute(job.Selections[row], sets.Set(row))) {
      selection.AttributeAssignment = AttributeAssignment::kNone;
    }
  }
  // Compared after the loop, so that cleared assignments are part of the comparison.
  if (sets.Job == job) return true;
  // Stored before the question, because AskSaveJobChanges is given only the app and has to find
  // the new job there.
  job = sets.Job;
  return AskSaveJobChanges(sets.App);
}

void LayOut(CurveSetSheet& sets) {
  Worksheet& sheet = sets.Sheet;
  sheet.Hints = {{"<ALT-S>Select CurveSets using ID Codes   <ALT-P>Print table", 25, 2}};
  // One heading for the name, then one for each variable in the order of kVariables, since
  // VariableOf turns the column number into the variable.
  for (const std::string& heading : Lines{PadRight(" CurveSet ID and Name", kNameWidth + 1),
                                          " VEL  ", "DEPTH ", "ATTR1 ", "ATTR2 "}) {
    sheet.Columns.push_back({heading, "", CellKind::kSwitch, kCurveSetsTopic});
  }
  sheet.Layout = {.HeadingRow = 3,
                  .HeadingColor = sets.App.Ui.Colors.TitleColor,
                  .FirstRow = 4,
                  .Left = 1,
                  .StatusRow = 22};
  sheet.Rules = {.VisibleRows = 18, .Paging = {.Step = 17}};
  // These callbacks are kept inside sets.Sheet and refer to sets itself, so the object must not be
  // copied or moved once it is laid out.
  sheet.RowCount = [&] { return sets.App.Library.CurveSetCount(); };
  sheet.GetText = [&](Cell cell) { return CellText(sets, cell); };
  sheet.AdjustCell = [&](Cell cell, SheetColumn& look) { look.Color = CellColor(sets, cell); };
  sheet.DrawUnder = [&] { DrawAroundGrid(sets); };
}

}  // namespace

void EditCurveSetsAndVariables(HabitatApp& app) {
  // The cell functions index a curve set without a test, so an empty library must not get as far
  // as the worksheet.
  if (app.Library.CurveSets.empty()) return;
  CurveSetSheet sets{app};
  for (int row = 0; row < app.Library.CurveSetCount(); ++row) {
    CurveSelection& selection = sets.Job.Selections[row];
    for (Variable variable : kVariables) {
      // The flags start from what is really rated, so the grid may differ from the stored flags
      // before any key is pressed. Leave counts that as a change.
      selection.UseVariable[variable] = IsRated(variable, selection, sets.Set(row));
    }
  }
  LayOut(sets);
  Worksheet& sheet = sets.Sheet;
  // The commands look up the cursor when the key is pressed; the two flags stand for on or off and
  // for the whole column.
  sheet.Commands['Y'] = [&] { Switch(sets, true, false); };
  sheet.Commands['N'] = [&] { Switch(sets, false, false); };
  sheet.Commands[key::Ctrl('Y')] = [&] { Switch(sets, true, true); };
  sheet.Commands[key::Ctrl('N')] = [&] { Switch(sets, false, true); };
  sheet.Commands[key::Alt('S')] = [&] {
    SelectCurveSetsById(app.Ui, app.Library, sets.Ranges, sets.Job);
  };
  sheet.Commands[key::Alt('P')] = [&] { PrintTable(sets); };
  sheet.Leave = [&] { return Leave(sets); };
  // Needs the columns and callbacks from LayOut, and comes before RunWorksheet so that the user
  // reads the warning first.
  WarnOfUnknownAttributes(sets);
  RunWorksheet(app.Ui, sheet);
}

}  // namespace vardune::habitat
