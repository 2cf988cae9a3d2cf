/*
 * Runs a program from its menu bar in an endless loop: a key at the bar picks a menu,
 * RunPullDownMenu follows the user inside it, and the chosen entry's action runs before the panel
 * is drawn again. The position lives in MenuLoop and goes into each round, so that a menu can
 * reopen where it was used last. Nothing here leaves the loop; an action does so by ending the
 * program or by throwing.
 */
#include "toolkit/shell/menu_bar.h"

#include <algorithm>
#include <utility>

#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/shell/pull_down.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/screen.h"

namespace vardune {
namespace {

std::optional<int> MenuOfAltKey(const MenuBar& bar, KeyCode pressed) {
  for (int menu = 0; menu < Count(bar.Menus); ++menu) {
    const std::string& title = bar.Menus[menu].Title;
    // Each title needs a capital: without one find_first_of gives npos, and at() throws
    // std::out_of_range.
    const char capital = title.at(title.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    if (pressed == key::Alt(capital)) return menu;
  }
  return std::nullopt;
}

// The menu that a key on the idle bar opens.
std::optional<int> MenuOfKey(const MenuBar& bar, int current, KeyCode pressed) {
  const BarKeys& keys = bar.Keys;
  const std::optional<int> help = MenuOfAltKey(bar, key::Alt('H'));
  if (pressed == key::kF1 || (pressed == key::Alt('P') && keys.AltPIsHelp)) return help;
  if (pressed == key::kEnter || pressed == key::kEsc || pressed == key::kDown ||
      (pressed == key::kUp && keys.UpOpens)) {
    return current;
  }
  if (pressed != key::kLeft && pressed != key::kRight) return MenuOfAltKey(bar, pressed);
  const int count = Count(bar.Menus);
  const int next = current + (pressed == key::kRight ? 1 : -1);
  // Adding the count keeps the remainder from going negative: with 5 menus, Left from menu 0 gives
  // (-1 + 5) % 5 = 4.
  if (keys.ArrowsWrap) return (next + count) % count;
  return std::clamp(next, 0, keys.RightStopsAtHelp && help ? *help : count - 1);
}

int WaitAtBar(const Ui& ui, const MenuBar& bar, int current) {
  while (true) {
    MoveCursor(3, TitleColumn(bar, current));
    ShowCursor();
    if (const std::optional<int> menu = MenuOfKey(bar, current, ReadKeyCode())) return *menu;
    ShowNotice(ui, bar.Keys.Hint);
  }
}

void DispatchMenu(Ui& ui, const MenuBar& bar, const MenuEntry& entry) {
  FlushKeyboard();
  entry.Action();
  ShowStatusPanel(ui, bar);  // A failed save must be told on the text screen.
  if (bar.AfterAction) bar.AfterAction();
}

}  // namespace

void ShowStatusPanel(Ui& ui, const MenuBar& bar) {
  ResetTextScreen(ui);
  DrawTitleBar(ui, bar);
  bar.DrawPanel();
}

void MenuLoop(Ui& ui, const MenuBar& bar, std::optional<MenuPosition>& resume) {
  ShowStatusPanel(ui, bar);
  MenuPosition position;
  std::optional<int> last_used_menu;
  while (true) {
    if (resume) {
      position = *std::exchange(resume, std::nullopt);
    } else {
      const int menu = WaitAtBar(ui, bar, position.Menu);
      // The old item is kept only when the same menu opens again and the last action came from it.
      // Otherwise Item becomes 0, which RunPullDownMenu turns into the first entry.
      if (menu != position.Menu || menu != last_used_menu) position = {menu};
    }
    if (const MenuEntry* chosen = RunPullDownMenu(ui, bar, position)) {
      DispatchMenu(ui, bar, *chosen);
      last_used_menu = position.Menu;
    }
  }
}

void MenuLoop(Ui& ui, const MenuBar& bar) {
  std::optional<MenuPosition> resume;
  MenuLoop(ui, bar, resume);
}

}  // namespace vardune
