// The number-list editor: flows or percentiles, one below the other, with a blank place after the
// last in which the next is typed.
//
//   NumberList list{.Values = flows, .Mask = "########.##", .VisibleRows = 16};
//   list.Draw = [&] { DrawTitleHintsAndCount(ui, Count(list.Values)); };
//   list.Commands[key::kF1] = [&] { ui.ShowFieldHelp(1234); };
//   list.Save = [&] { return StoreFlows(PositiveAscending(list.Values)); };
//   EditNumberList(ui, list);
//
// Enter, Down, Right and Tab go to the next entry; Up, Left and Shift-Tab to the one before; PgUp
// and Ctrl-Home to the first; PgDn and Ctrl-End to the last. Ctrl-Ins inserts a 0, Ctrl-Del
// deletes, Esc and Alt-Q leave.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "toolkit/ui/grid_cursor.h"
#include "toolkit/ui/ui.h"

namespace vardune {

// What Ctrl-Del does to the only entry of a list.
enum class OnlyEntry { kKept, kZeroed, kDeleted };

// What a 0 in the last entry does.
enum class LastZero { kStays, kRemoved, kRemovedAndCursorUp };

struct NumberList {
  std::vector<float> Values;  // Edited in place, in the order typed. Hooks may replace them.
  int Limit = 20;
  std::string Mask;
  int Row = 7;  // Of the first entry on the screen.
  int Column = 14;
  int VisibleRows = 20;
  vardune::OnlyEntry OnlyEntry = vardune::OnlyEntry::kKept;
  vardune::LastZero LastZero = vardune::LastZero::kStays;
  bool UpLeavesAtTop = false;  // For a list that stands below other fields.

  // Draws everything but the entries, on a blank screen, before every edit.
  std::function<void()> Draw;

  // A remark that stands one blank behind an entry.
  std::function<std::string(float value)> Remark;

  // Judges a typed value, and may round it; `index` is Count(Values) in the blank place. It says
  // itself why it refuses. Without it a negative value is refused with a tone.
  std::function<bool(int index, float& value)> Check;

  // F1 and the screen's own keys. A command that replaces the Values sets Changed.
  std::map<KeyCode, std::function<void()>> Commands;

  // Leaving a Changed list asks the save question, and Yes runs Save, which returns false when it
  // failed. Without Save nothing is asked, and the caller looks at Changed afterwards.
  std::function<bool()> Save;

  GridCursor Cursor;  // Cursor.Row is the current entry; a second call goes on there.
  bool Changed = false;
};

// Returns kEsc, or kUp when the list was left at its top.
KeyCode EditNumberList(Ui& ui, NumberList& list);

// A list as it is stored: its values above 0, smallest first.
std::vector<float> PositiveAscending(std::vector<float> values);

}  // namespace vardune
