// The grid worksheet: a table whose cells are edited in place. A screen fills in a Worksheet and
// runs it. The sheet holds no values; it asks for them and draws the whole screen anew before every
// edit, so a hook only changes data and never redraws or restores anything.
//
//   Worksheet sheet;
//   sheet.Title = {"SLOPES", 1, 2};
//   sheet.Hints = {{"<ALT-P> Print   <ESC> when done", 25, 2}};
//   sheet.Columns = {{.Heading = "XS Name       "},
//                    {" Slope ratio", "####.#####", CellKind::kNumber, /*HelpTopic=*/904}};
//   sheet.RowCount = [&] { return Count(slopes); };
//   sheet.GetText = [&](Cell cell) { return names[cell.Row]; };
//   sheet.Get = [&](Cell cell) { return slopes[cell.Row]; };
//   sheet.Set = [&](Cell cell, float slope) {
//     if (slope < 0) return RefuseEntry(ui, " Uh uh. Range is 0 to 1.0", 10);
//     slopes[cell.Row] = slope;
//     return true;
//   };
//   sheet.Commands[key::Alt('P')] = [&] { PrintSlopes(slopes); };
//   sheet.Save = [&] { return StoreSlopes(slopes); };
//   RunWorksheet(ui, sheet);
//
// Its own keys: those of MoveGridCursor, with Tab as Right and Shift-Tab as Left; Enter moves in
// ui.EnterDirection, which Ctrl-Enter switches; F10 offers the value of the cell above; F1 helps;
// Esc and Alt-Q leave.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/ui/grid_cursor.h"
#include "toolkit/ui/ui.h"

namespace vardune {

enum class CellKind {
  kReadOnly,  // Shows Get through the Mask, or GetText when there is none. The cursor passes it.
  kNumber,    // Get and Set.
  kText,      // GetText and SetText; the Mask is a TextPicture.
  kYesNo,     // Get and Set: 0 is "N", anything else "Y", which is set as 1.
  kSwitch,    // Shows GetText and has no editor: every key, letters too, goes to the Commands.
};

// How the cells of a column look and behave. Worksheet::AdjustCell varies it for a single cell.
struct SheetColumn {
  std::string Heading;  // Its length is the column's width.
  std::string Mask;
  CellKind Kind = CellKind::kReadOnly;
  int HelpTopic = 0;
  int Margin = 1;  // Numbers and Y/N stand right-aligned, with this many blanks behind them.
  int Indent = 0;  // Texts stand left-aligned, with this many blanks before them.
  bool BlankZero = false;
  std::string EditMask;             // The field's picture, where it is not the Mask.
  std::optional<Attribute> Color;   // FieldColor unless set.
  std::optional<std::string> Text;  // Shown, as a text, in place of the value.
};

// A text at a place on the screen.
struct Caption {
  std::string Text;
  int Row = 1;
  int Column = 1;
};

// Where the grid stands on the screen.
struct SheetLayout {
  int HeadingRow = 2;                     // 0: no heading line.
  std::optional<Attribute> HeadingColor;  // ListFrameColor unless set.
  int FirstRow = 3;
  int Left = 2;
  int Right = kScreenColumns;
  int StatusRow = 23;  // From here down the screen is in StatusLineColor, but for the grid; 0: not.

  // Columns that do not fit scroll sideways, except for the first FrozenColumns. With ScrolledLeft
  // a scrolled grid starts there instead of at Left, which leaves DrawOver room for row labels.
  int FrozenColumns = 0;
  int ScrolledLeft = 0;
};

// Any member may be changed while the sheet runs, from any hook.
struct Worksheet {
  // What is drawn, in this order.
  Caption Title;                    // On a bar in LauncherBarColor; none while its text is empty.
  std::vector<Caption> Hints;       // In StatusLineColor.
  std::function<void()> DrawUnder;  // Whatever else belongs around the grid.
  std::vector<SheetColumn> Columns;
  std::function<void()> DrawOver;   // Highlights and labels on top of the grid.
  std::function<void()> DrawPopUp;  // On top of it all, but only while the cell is being edited.

  SheetLayout Layout;
  GridRules Rules;
  bool LeaveOnHomeEnd = false;  // Home, End and Ctrl-Del belong to the sheet, not to the field.
  bool EnterGoesDown = false;   // Always; there is no Ctrl-Enter and no arrow.
  int KeysHelpTopic = 0;        // Follows when a cell's help is closed with F1.

  // The cells. Get and GetText are never asked about the spare row, which starts blank.
  std::function<int()> RowCount;
  std::function<float(Cell)> Get;
  std::function<std::string(Cell)> GetText;
  std::function<void(Cell, SheetColumn&)> AdjustCell;  // Asked about the spare row too.

  // Called only for a cell that the user changed or copied with F10, so every other keeps its
  // stored value. True marks the sheet Changed; false refuses, and the cell is edited again. On the
  // spare row it is for these to add the row.
  std::function<bool(Cell, float)> Set;
  std::function<bool(Cell, const std::string&)> SetText;

  // After every edit that was not refused, changed or not. Given the key that ended it, returns the
  // key to act on: the same, another, or kNone to stay in the cell.
  std::function<KeyCode(Cell, KeyCode)> AfterEdit;

  // These come before the sheet's own keys, and an empty one switches its key off. Enter, Tab and
  // Shift-Tab also find the command of the arrow for which they stand, a small letter its
  // capital's.
  std::map<KeyCode, std::function<void()>> Commands;

  // The answers to the save question. Save returns false when it failed; the edits then stay.
  // Without Save nothing is asked, and the caller looks at Changed afterwards.
  std::function<bool()> Save;
  std::function<void()> Discard;

  // Takes the place of SettleChanges on Esc and Alt-Q. False stays in the sheet.
  std::function<bool()> Leave;

  GridCursor Cursor;  // Hooks may put it anywhere: it is settled and scrolled to before each edit.
  bool Changed = false;
  bool Done = false;  // A hook sets it to end the run at once.
};

// Edits until the user leaves. A sheet without a cell to edit shows itself and can only be left.
void RunWorksheet(Ui& ui, Worksheet& sheet);

// For commands that need the edits settled first: when the sheet is Changed, asks the save question
// and runs Save or Discard. False when the user cancelled or the save failed.
bool SettleChanges(const Ui& ui, Worksheet& sheet);

// For a command that took over a movement key: the usual move.
void MoveInSheet(Worksheet& sheet, KeyCode key);

// For a hook that wants its changes on the screen before it asks something.
void DrawWorksheet(const Ui& ui, Worksheet& sheet);

// Where a cell is on the screen, if it is in the window.
std::optional<Rect> CellArea(const Worksheet& sheet, Cell cell);

// For Set: the low tone, then the message in a box (0: as wide as the text). Always false.
bool RefuseEntry(const Ui& ui, std::string_view message, int row, int width = 0);

}  // namespace vardune
