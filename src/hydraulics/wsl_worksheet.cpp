/*
 * Shows a table with a row for each calibration flow and a column for each cross-section, in which
 * levels can be typed. EditWslWorksheet edits a copy of the study and hands it to Store when the
 * sheet is saved. The two commands work on the stored study instead, so start_again then takes a
 * fresh copy. The index of a column is also the number of its section, and both the cell callbacks
 * and DrawMethodRow rely on that.
 */
#include "hydraulics/wsl_worksheet.h"

#include <algorithm>
#include <array>

#include "hydraulics/context_help.h"
#include "hydraulics/wsl_method_worksheet.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/worksheet.h"

namespace vardune::hydraulics {
namespace {

// Every later column is that of the cross-section of its number.
constexpr int kFlowColumn = 0;

// The position is the number of the method, with a blank at 0; the at() in DrawMethodRow throws
// for a number beyond 7.
constexpr std::array kShortMethodNames = {"",
                                          "  Cal Stage",
                                          " Log/Log Reg",
                                          "  Chan Conv",
                                          "Chan Conv Reg",
                                          "Step-Backwater",
                                          "Step-Back Reg",
                                          "Direct Entry"};

constexpr char kClearQuestion[] =
    "   You may erase all WSLs in the table using this function. Regression coefficients, Channel "
    "Conveyance, Step-backwater and *previously saved* Given WSLs will not be erased. If you want "
    "to erase all regression coefficents and Channel Conveyance/Step-backwater/Given WSLs from "
    "your "
    "models use the Erase WSLs function in the Choose WSL Method routine. \xFE"
    "   Erasing WSLs cannot be undone. Are you sure you want to erase ALL WSLs in your table, "
    "<Y>es "
    "or <N>o?";

void DrawMethodRow(const Ui& ui, const Worksheet& sheet, const Study& study) {
  ClearRow(2, ui.Colors.InfoTextColor);
  FastPrint("METHOD:", 2, 2, ui.Colors.InfoTextColor);
  for (const int number : AllSectionNumbers(study)) {
    // A column that is scrolled out of view has no area, and its method is not drawn. Taking the
    // left edge from the heading keeps each name above its column.
    const std::optional<Rect> heading = CellArea(sheet, {kHeadingRow, number});
    if (!heading) continue;
    FastPrint(kShortMethodNames.at(static_cast<int>(study.Section(number).WslMethod)), 2,
              heading->Left,
              number == sheet.Cursor.Column ? ui.Colors.InfoFrameColor : ui.Colors.InfoTextColor);
  }
}

// Typed levels also go into the table, where they outlast a spell under another method.
bool Store(Morlex& app, const Study& study) {
  EditedLevels edited{study, app.Table};
  for (int index = 0; index < study.CrossSectionCount(); ++index) {
    CrossSectionRecord& section = edited.Study.Sections[index];
    // With 3 calibration flows, levels 0 to 2 stay and the later ones become 0. This precedes the
    // copy into the table, so no leftovers get there either. The count must not exceed the size of
    // DirectWsls.
    std::fill(section.DirectWsls.begin() + study.Header.CalibrationFlowCount,
              section.DirectWsls.end(), 0);
    if (section.WslMethod == WslMethod::kDirectEntry)
      edited.Table.DirectEntry[index] = section.DirectWsls;
  }
  return app.Save(edited);
}

bool ClearRecordWsls(Morlex& app) {
  if (AskNotice(app.Ui, {kClearQuestion, 12, 71}) != Answer::kYes) return false;
  // Starts from the stored study, so typed levels not yet saved go as well. The sections keep
  // their methods, and the direct entries in app.Table are not touched.
  Study cleared = app.Data.Study;
  for (CrossSectionRecord& section : cleared.Sections) section.DirectWsls = {};
  return SaveEditedStudy(app.Ui, app.Data, cleared);
}

void LayOut(Worksheet& sheet, const Study& study) {
  sheet.Title = {" Flows and WSLs "};
  sheet.Hints = {{" <ALT-W> Choose WSL Method worksheet    <ALT-R> Reset ALL WSLs", 24},
                 {" <F1> Help    <ESC> done", 25}};
  // Mask and margin add up to the width of the heading: 10 and 4 make 14 here, 12 and 4 make 16
  // for the sections.
  sheet.Columns = {{.Heading = "  CAL FLOW    ", .Mask = "########.#", .Margin = 4}};
  for (const int number : AllSectionNumbers(study)) {
    sheet.Columns.push_back({.Heading = PadRight("      XS: " + IntToText(number), 16),
                             .Mask = "########.###",
                             .Kind = CellKind::kNumber,
                             .HelpTopic = topic::kWslWorksheet,
                             .Margin = 4});
  }
  sheet.Layout = {.HeadingRow = 3, .FirstRow = 4, .StatusRow = 24, .FrozenColumns = 1};
  sheet.Rules = {.Paging = kPageToEnds, .HomeTakesFirstColumn = true, .EndTakesLastColumn = true};
}

}  // namespace

void EditWslWorksheet(Morlex& app) {
  // Changes still pending are saved before the copy is made; if that fails, the sheet does not
  // open.
  if (!RequireFlows(app) || !SaveIfChanged(app.Ui, app.Data)) return;
  Study edited = app.Data.Study;
  Worksheet sheet;
  const auto start_again = [&] {
    edited = app.Data.Study;
    sheet.Changed = false;
  };
  LayOut(sheet, edited);
  sheet.DrawUnder = [&] { DrawMethodRow(app.Ui, sheet, edited); };
  sheet.RowCount = [&] { return edited.Header.CalibrationFlowCount; };
  sheet.Get = [&](Cell cell) {
    return cell.Column == kFlowColumn ? edited.Header.CalibrationFlows[cell.Row]
                                      : edited.Section(cell.Column).DirectWsls[cell.Row];
  };
  sheet.Set = [&](Cell cell, float level) {
    // Needs a section's column: column 0 holds the flows and has no section, so it must not become
    // editable.
    CrossSectionRecord& section = edited.Section(cell.Column);
    // The comparison has to come before the assignment. Typing 101.5 over 101.5 leaves a section
    // its method; typing 101.6 makes it direct entry.
    if (section.DirectWsls[cell.Row] != level) section.WslMethod = WslMethod::kDirectEntry;
    section.DirectWsls[cell.Row] = level;
    return true;
  };
  sheet.Commands[key::Alt('W')] = [&] {
    // ChooseWslMethods works on the stored study and start_again overwrites the copy, so edits
    // have to be settled first. If they are not, the command ends here.
    if (!SettleChanges(app.Ui, sheet)) return;
    ChooseWslMethods(app);
    start_again();
  };
  sheet.Commands[key::Alt('R')] = [&] {
    // After a refusal or a failed save the copy stays, with the edits in it.
    if (ClearRecordWsls(app)) start_again();
  };
  sheet.Save = [&] { return Store(app, edited); };
  RunWorksheet(app.Ui, sheet);
}

}  // namespace vardune::hydraulics
