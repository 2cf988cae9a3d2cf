/*
 * Draws the title rows and runs the open menu until the user chooses an entry or closes it with
 * Esc. RunPullDownMenu keeps a Focus and loops: DrawOpenMenu shows it, and HandleKey changes it by
 * the next key, so the Focus alone carries the state from one round to the next. Items count from
 * 1 while the vectors count from 0, hence the many `- 1`. NearestPosition must make a position
 * valid before the other functions index with it.
 */
#include "toolkit/shell/pull_down.h"

#include <algorithm>

#include "platform/keyboard.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/screen.h"

namespace vardune {
namespace {

using Entries = std::vector<MenuEntry>;

constexpr int kBarRow = 3;
constexpr Attribute kBottomShadow = kDarkGray;

struct MenuColors {
  Attribute Shadow;
  Attribute ProgramTitle;
  Attribute TitleRow;
  Attribute Entry;
  Attribute Highlight;
  Attribute HotLetter;
  Attribute HighlightedHotLetter;
};

MenuColors MenuColorsOf(const Ui& ui) {
  constexpr MenuColors kByScheme[] = {
      {15, 15, 15, 112, 15, 15, 15}, {8, 157, 151, 112, 79, 78, 78}, {8, 7, 15, 143, 7, 7, 15}};
  // The scheme's value is the index, so the rows must keep the order of the enumeration, and a new
  // scheme needs a row of its own.
  return kByScheme[static_cast<int>(ui.Scheme)];
}

// Where the user is, and whether the keys go to the sub-menu.
struct Focus {
  MenuPosition At;
  bool InSubMenu = false;
};

const Entries& EntriesAt(const MenuBar& bar, const MenuPosition& at) {
  return bar.Menus[at.Menu].Entries;
}

const Entries& SubEntriesAt(const MenuBar& bar, const MenuPosition& at) {
  // `at.Item` must be at least 1 here; the 0 that stands for no item would index before the first
  // entry.
  return EntriesAt(bar, at)[at.Item - 1].SubEntries;
}

// Moved left where it would pass the edge of the screen.
Rect FrameOf(const Entries& entries, int top, int left) {
  int longest = 0;
  for (const MenuEntry& entry : entries) longest = std::max(longest, Count(entry.Text));
  // A longest text of 10 makes the frame 14 columns wide: two borders, and a blank on each side of
  // the text. At the limit the right border falls exactly on kScreenColumns.
  left = std::min(left, kScreenColumns - longest - 3);
  return {top, left, top + Count(entries) + 1, left + longest + 3};
}

void DrawEntries(const Entries& entries, Rect frame, int current, bool has_focus,
                 const MenuColors& colors) {
  ClearRect(frame, colors.Entry);
  DrawBox(frame, BoxStyle::kSingle, colors.Entry);
  // The shadow on the side takes two columns, and is left out where they would not fit on the
  // screen.
  if (frame.Right + 2 <= kScreenColumns) {
    SetRectAttribute({frame.Top, frame.Right + 1, frame.Bottom, frame.Right + 2}, colors.Shadow);
  }
  SetRectAttribute({frame.Bottom + 1, frame.Left + 2, frame.Bottom + 1, frame.Right},
                   kBottomShadow);
  const int inside = frame.Right - frame.Left - 1;
  for (int item = 1; item <= Count(entries); ++item) {
    const MenuEntry& entry = entries[item - 1];
    const int row = frame.Top + item;
    if (entry.IsSeparator()) {
      // Starts on the border and is two characters longer than an entry, so that it replaces both
      // side borders in this row.
      FastPrint('\xC3' + Repeat(kRuleCharacter, inside) + '\xB4', row, frame.Left, colors.Entry);
      continue;
    }
    const bool highlighted = item == current;
    FastPrint(PadRight(' ' + entry.Text, inside), row, frame.Left + 1,
              highlighted ? colors.Highlight : colors.Entry);
    // A list without the focus still shows its highlight, but no hot letters and no cursor.
    if (!has_focus) continue;
    // The border and one blank come before the text: with Left 10 and HotLetter 3 the letter is in
    // column 15.
    const int hot = frame.Left + 2 + entry.HotLetter;
    SetRectAttribute({row, hot, row, hot},
                     highlighted ? colors.HighlightedHotLetter : colors.HotLetter);
    if (highlighted) MoveCursor(row, frame.Left + 2);
  }
}

void DrawOpenMenu(const Ui& ui, const MenuBar& bar, const Focus& focus) {
  const MenuColors colors = MenuColorsOf(ui);
  const Menu& menu = bar.Menus[focus.At.Menu];
  const int title = TitleColumn(bar, focus.At.Menu);
  // One column more on each side of the title; titles are two columns apart, so this does not
  // touch the next one.
  SetRectAttribute({kBarRow, title - 1, kBarRow, title + Count(menu.Title)}, colors.Highlight);

  // Two columns left of the title, or as far as the bar's first title leaves room for.
  const int overhang = std::min(2, bar.FirstColumn - 1);
  const Rect frame = FrameOf(menu.Entries, kBarRow + 1, title - overhang);
  DrawEntries(menu.Entries, frame, focus.At.Item, !focus.InSubMenu, colors);

  const Entries& sub_entries = SubEntriesAt(bar, focus.At);
  if (sub_entries.empty()) return;
  // The frame starts one row above the item, which puts the first sub-entry on the same row as the
  // item that owns it.
  const Rect sub_frame = FrameOf(sub_entries, frame.Top + focus.At.Item - 1, frame.Right + 1);
  DrawEntries(sub_entries, sub_frame, focus.At.SubItem, focus.InSubMenu, colors);
}

int Neighbour(const Entries& entries, int item, int step) {
  do {
    // Wraps at both ends: with 5 entries, up from 1 gives (1 - 1 - 1 + 5) % 5 + 1 = 5. The list
    // must hold at least one entry that is not a separator, or the loop has nowhere to stop.
    item = (item - 1 + step + Count(entries)) % Count(entries) + 1;
  } while (entries[item - 1].IsSeparator());
  return item;
}

// The next item after `item` with this hot letter; 0 when there is none.
int ItemWithHotLetter(const Entries& entries, int item, KeyCode pressed) {
  // The search begins after the current item and comes to that item last, so that pressing a
  // letter shared by several entries steps from one to the next.
  for (int tried = 0; tried < Count(entries); ++tried) {
    item = Neighbour(entries, item, 1);
    const MenuEntry& entry = entries[item - 1];
    if (key::Upper(entry.Text[entry.HotLetter]) == key::Upper(pressed)) return item;
  }
  return 0;
}

int NearestItem(const Entries& entries, int item) {
  // An empty list gives 1 as well, so a SubItem of 1 does not prove that there is a sub-menu.
  return item >= 1 && item <= Count(entries) && !entries[item - 1].IsSeparator() ? item : 1;
}

MenuPosition NearestPosition(const MenuBar& bar, MenuPosition at) {
  if (at.Menu < 0 || at.Menu >= Count(bar.Menus)) at = {};
  // The menu is settled before the item, and the item before the sub-item, because each list is
  // looked up through the one before it.
  at.Item = NearestItem(EntriesAt(bar, at), at.Item);
  at.SubItem = NearestItem(SubEntriesAt(bar, at), at.SubItem);
  return at;
}

// Moves the highlight, and returns Enter for a hot letter and any other key as it is.
KeyCode MoveHighlight(const Entries& entries, int& item, KeyCode pressed) {
  if (pressed == key::kUp || pressed == key::kDown) {
    item = Neighbour(entries, item, pressed == key::kUp ? -1 : 1);
  } else if (const int hot = ItemWithHotLetter(entries, item, pressed)) {
    item = hot;
    return key::kEnter;
  }
  return pressed;
}

enum class Outcome { kOpen, kChosen, kClosed };

Outcome HandleKey(const MenuBar& bar, Focus& focus, KeyCode pressed) {
  MenuPosition& at = focus.At;
  if (pressed == key::kRight || (pressed == key::kLeft && !focus.InSubMenu)) {
    // Left goes forward by one less than the count, which avoids a negative remainder: with 6
    // menus, Left from menu 0 gives 5.
    const int step = pressed == key::kRight ? 1 : Count(bar.Menus) - 1;
    // The new Focus is complete before it is assigned, so reading `at`, which refers into `focus`,
    // still gives the old menu. InSubMenu falls back to false.
    focus = {{(at.Menu + step) % Count(bar.Menus), 1, 1}};
    return Outcome::kOpen;
  }
  if (focus.InSubMenu) {
    pressed = MoveHighlight(SubEntriesAt(bar, at), at.SubItem, pressed);
    // Here Esc and Left only give the keys back to the menu; it takes another Esc to close that.
    if (pressed == key::kEsc || pressed == key::kLeft) focus.InSubMenu = false;
    return pressed == key::kEnter ? Outcome::kChosen : Outcome::kOpen;
  }
  const int previous_item = at.Item;
  pressed = MoveHighlight(EntriesAt(bar, at), at.Item, pressed);
  // The old SubItem belongs to another list, and could lie past the end of the new one.
  if (at.Item != previous_item) at.SubItem = 1;
  if (pressed == key::kEsc) return Outcome::kClosed;
  if (pressed != key::kEnter) return Outcome::kOpen;
  // Enter on an item with a sub-menu moves into it; only an item without one is chosen at once.
  focus.InSubMenu = !SubEntriesAt(bar, at).empty();
  return focus.InSubMenu ? Outcome::kOpen : Outcome::kChosen;
}

}  // namespace

int TitleColumn(const MenuBar& bar, int menu) {
  int column = bar.FirstColumn;
  // With FirstColumn 4 and titles of 6 and 8 characters, menu 2 starts at 4 + 8 + 10 = 22.
  for (int before = 0; before < menu; ++before) column += Count(bar.Menus[before].Title) + 2;
  return column;
}

void DrawTitleBar(const Ui& ui, const MenuBar& bar) {
  const MenuColors colors = MenuColorsOf(ui);
  ShowTitleLine(ui);
  ClearRow(2, colors.TitleRow);
  PrintCentered(bar.Title, 2, colors.ProgramTitle);
  ClearRow(kBarRow, colors.Entry);
  for (int menu = 0; menu < Count(bar.Menus); ++menu) {
    FastPrint(bar.Menus[menu].Title, kBarRow, TitleColumn(bar, menu), colors.Entry);
  }
}

const MenuEntry* RunPullDownMenu(const Ui& ui, const MenuBar& bar, MenuPosition& position) {
  HideCursor();
  Focus focus{NearestPosition(bar, position)};
  Outcome outcome = Outcome::kOpen;
  while (outcome == Outcome::kOpen) {
    const ScreenKeeper screen;
    DrawOpenMenu(ui, bar, focus);
    outcome = HandleKey(bar, focus, WaitForKey());
  }
  position = focus.At;
  if (outcome == Outcome::kClosed) return nullptr;
  // The result points into `bar`, whose entries must stay in place while the caller uses it.
  if (focus.InSubMenu) return &SubEntriesAt(bar, position)[position.SubItem - 1];
  // While the menu was open SubItem was at least 1; 0 now tells the caller that the choice is not
  // from a sub-menu.
  position.SubItem = 0;
  return &EntriesAt(bar, position)[position.Item - 1];
}

}  // namespace vardune
