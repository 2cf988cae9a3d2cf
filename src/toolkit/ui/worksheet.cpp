/*
 * Runs a grid worksheet as a loop that draws the sheet, edits the cell under the cursor and acts
 * on the key that ended the edit. That key goes first to the sheet's Commands, as pressed and then
 * in its plain form, and only then to the sheet's own keys for leaving, help and movement. Hooks
 * and loop share the Worksheet itself: its Cursor, Changed and Done are read anew on each round,
 * so a hook steers the run by setting them.
 */
#include "toolkit/ui/worksheet.h"

#include <utility>

#include "toolkit/lowlevel/input.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/worksheet_view.h"

namespace vardune {
namespace {

constexpr Tone kRefusalTone{100, 2};

// Changed compares letters, not numbers: a stored 5 shows as Y, and leaving it at Y keeps the 5,
// while a change from N to Y stores 1.
FieldResult<float> EditYesNo(const Ui& ui, const Field& field, float value) {
  const char shown = value != 0 ? 'Y' : 'N';
  const auto answer =
      EditYesNoField(field.Row, field.Column, shown, ui.Colors.LauncherBarColor, field.FinalColor);
  return {answer.Value == 'Y' ? 1.0f : 0.0f, answer.Key, answer.Value != shown};
}

// Returns the key to act on; kNone when the entry was refused.
KeyCode EditCursorCell(const Ui& ui, Worksheet& sheet, bool copy_from_above) {
  const Cell cell = sheet.Cursor;
  // The row above exists because RunWorksheet asks for a copy only when the cursor is below row 0.
  const Cell source{copy_from_above ? cell.Row - 1 : cell.Row, cell.Column};
  const Field field = CursorField(ui, sheet);
  const auto store = [&](const auto& entry, const auto& set) {
    // A copied value counts as an entry even if the user leaves it as offered, since the field
    // compares it with the cell above and not with this one.
    if (entry.Changed || copy_from_above) {
      if (!set(cell, entry.Value)) return key::kNone;
      sheet.Changed = true;
    }
    // Drawn before AfterEdit, so that a hook which asks something does so with the new value on
    // the screen.
    DrawWorksheet(ui, sheet);
    return sheet.AfterEdit ? sheet.AfterEdit(cell, entry.Key) : entry.Key;
  };

  if (sheet.DrawPopUp) sheet.DrawPopUp();
  FlushKeyboard();
  switch (DescribeCell(sheet, cell).Kind) {
    case CellKind::kNumber:
      return store(EditField(field, CellValue(sheet, source)), sheet.Set);
    case CellKind::kText:
      return store(EditField(field, CellText(sheet, source)), sheet.SetText);
    case CellKind::kYesNo:
      return store(EditYesNo(ui, field, CellValue(sheet, source)), sheet.Set);
    default:
      // A cell without an editor only yields a key; neither Set nor AfterEdit is called for it.
      return ReadKeyCode();
  }
}

// Reduces keys that mean the same to one, so that the code after it tests a single key: Alt-Q
// becomes Esc, and Enter the arrow it stands for.
KeyCode PlainKey(const Ui& ui, const Worksheet& sheet, KeyCode pressed) {
  switch (pressed) {
    case key::kEnter:
      return sheet.EnterGoesDown ? key::kDown : ui.EnterDirection;
    case key::kTab:
      return key::kRight;
    case key::kShiftTab:
      return key::kLeft;
    case key::Alt('Q'):
      return key::kEsc;
    default:
      return key::Upper(pressed);
  }
}

bool RunCommand(Worksheet& sheet, KeyCode pressed) {
  const auto found = sheet.Commands.find(pressed);
  // An empty command still counts as found, which keeps the key from reaching the sheet's own
  // handling.
  if (found == sheet.Commands.end()) return false;
  // A copy, because a command may replace the commands.
  if (const std::function<void()> command = found->second) command();
  return true;
}

void ShowCellHelp(const Ui& ui, const Worksheet& sheet) {
  const KeyCode closed_with = ui.ShowFieldHelp(DescribeCell(sheet, sheet.Cursor).HelpTopic);
  if (closed_with == key::kF1 && sheet.KeysHelpTopic != 0) ui.ShowFieldHelp(sheet.KeysHelpTopic);
}

void TryToLeave(const Ui& ui, Worksheet& sheet) {
  if (sheet.Leave ? sheet.Leave() : SettleChanges(ui, sheet)) sheet.Done = true;
}

// Enter, set to move down, does not stay on the last row, where the next value would replace the
// one just typed: it goes on to the top of the next column that can be entered, as values are typed
// column after column, and in the last column a box says that the grid ends there. False for a
// cursor above the last row.
bool EnterPastLastRow(const Ui& ui, Worksheet& sheet) {
  const GridShape shape = ShapeOf(sheet);
  GridCursor below = sheet.Cursor;
  // The move is tried on a copy of the cursor; if it changes neither row nor column, there is
  // nowhere further down to go.
  MoveGridCursor(below, key::kDown, shape, sheet.Rules);
  if (below.Row != sheet.Cursor.Row || below.Column != sheet.Cursor.Column) return false;
  for (int column = sheet.Cursor.Column + 1; column < shape.Columns; ++column) {
    if (!shape.CanEnter({0, column})) continue;
    sheet.Cursor.Row = sheet.Cursor.Top = 0;
    sheet.Cursor.Column = column;
    ScrollToCursor(sheet);
    return true;
  }
  ShowNotice(
      ui, {" Last row of the last column: the next entry replaces this one. ", 8, 0, kRefusalTone});
  return true;
}

void ActOnOwnKey(Ui& ui, Worksheet& sheet, KeyCode pressed) {
  if (pressed == key::kEsc) {
    TryToLeave(ui, sheet);
  } else if (pressed == key::kF1) {
    ShowCellHelp(ui, sheet);
  } else if (pressed != key::kCtrlEnter) {
    MoveInSheet(sheet, pressed);
  } else if (!sheet.EnterGoesDown) {
    ui.EnterDirection = ui.EnterDirection == key::kRight ? key::kDown : key::kRight;
  }
}

}  // namespace

void RunWorksheet(Ui& ui, Worksheet& sheet) {
  bool copy_from_above = false;
  // Done is cleared at the start, so a sheet that has been left can be run again.
  for (sheet.Done = false; !sheet.Done;) {
    DrawWorksheet(ui, sheet);
    // With no cell to enter there is nothing to edit, and keys other than Esc and Alt-Q are
    // dropped.
    if (!ScrollToCursor(sheet)) {
      if (PlainKey(ui, sheet, ReadKeyCode()) == key::kEsc) TryToLeave(ui, sheet);
      continue;
    }
    // The exchange clears the flag as it is read, so F10 offers the value above for one edit only.
    const KeyCode pressed = EditCursorCell(ui, sheet, std::exchange(copy_from_above, false));
    const KeyCode plain = PlainKey(ui, sheet, pressed);
    // Done comes first, because a hook may have ended the run during the edit. A command for Enter
    // itself beats that of its arrow, and only one of the two runs.
    if (sheet.Done || RunCommand(sheet, pressed) || RunCommand(sheet, plain)) continue;
    copy_from_above = plain == key::kF10 && sheet.Cursor.Row > 0;
    // Compares both forms of the key to tell Enter from a real Down arrow, which may stay on the
    // last row without a word.
    const bool enter_moves_down = pressed == key::kEnter && plain == key::kDown;
    if (enter_moves_down && !sheet.EnterGoesDown && EnterPastLastRow(ui, sheet)) continue;
    ActOnOwnKey(ui, sheet, plain);
  }
}

bool SettleChanges(const Ui& ui, Worksheet& sheet) {
  if (!sheet.Changed || !sheet.Save) return true;
  const Answer answer = AskSaveChanges(ui);
  // Cancelling or a failed save returns before Changed is cleared, so the question comes again at
  // the next attempt.
  if (answer == Answer::kCancel || (answer == Answer::kYes && !sheet.Save())) return false;
  sheet.Changed = false;
  if (answer == Answer::kNo && sheet.Discard) sheet.Discard();
  return true;
}

void MoveInSheet(Worksheet& sheet, KeyCode key) {
  MoveGridCursor(sheet.Cursor, key, ShapeOf(sheet), sheet.Rules);
  ScrollToCursor(sheet);
}

// Through Set the false reaches EditCursorCell, which then leaves Changed alone and skips
// AfterEdit.
bool RefuseEntry(const Ui& ui, std::string_view message, int row, int width) {
  ShowNotice(ui, {std::string(message), row, width, kRefusalTone});
  return false;
}

}  // namespace vardune
