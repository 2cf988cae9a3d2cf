// A program's menus, as a table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/ui/notice.h"

namespace vardune {

using MenuAction = std::function<void()>;

struct MenuEntry {
  std::string Text;
  MenuAction Action;
  int HotLetter = 0;  // Its index in the text.
  std::vector<MenuEntry> SubEntries;

  bool IsSeparator() const { return Text == "-"; }
};

inline const MenuEntry kSeparator = {"-"};

inline MenuEntry SubMenu(std::string text, std::vector<MenuEntry> entries) {
  return {.Text = std::move(text), .SubEntries = std::move(entries)};
}

struct Menu {
  std::string Title;  // With its padding. Alt and its first capital open the menu.
  std::vector<MenuEntry> Entries;
};

// The menu counts from 0. Items and sub-items count from 1, separators included; 0 is none.
struct MenuPosition {
  int Menu = 0;
  int Item = 0;
  int SubItem = 0;

  bool operator==(const MenuPosition&) const = default;
};

// What the keys do on the bar while no menu is open. F1 always opens the Help menu.
struct BarKeys {
  bool AltPIsHelp = false;
  bool UpOpens = false;
  bool ArrowsWrap = false;
  bool RightStopsAtHelp = false;
  Notice Hint = {" Hit <ESC> or <ALT-menuletter> to access Menu. Hit any key... ", 9, 0,
                 Tone{100, 2}, NoticeStyle::kInfo};  // For any other key.
};

struct MenuBar {
  std::string Title;  // Of the program, on row 2.
  std::vector<Menu> Menus;
  int FirstColumn = 4;
  BarKeys Keys;
  std::function<void()> DrawPanel;    // Rows 4 to 25 of the cleared screen.
  std::function<void()> AfterAction;  // Optional: saves what an action changed.
};

}  // namespace vardune
