/*
 * Runs one graph after another, with the numbered menu in between, until the user presses Esc.
 */
#include "graphs/menu/graph_menu.h"

#include <optional>

#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/screen.h"

namespace vardune::graphs {
namespace {

std::optional<int> AskGraphNumber(const Ui& ui, const GraphMenu& menu) {
  ShowGraphProgramTitle(ui, menu.Parent);
  FastPrint("Data File: " + menu.DataFileName, 3, 1, ui.Colors.FieldColor);
  std::string text;
  for (const GraphMenuEntry& entry : menu.Entries) text += entry.Text + kLineBreak;
  text += std::string(" ") + kLineBreak + "<ESC>  Quit back to " + menu.Parent + " main menu";
  while (true) {
    const KeyCode code = MessageBox(text, 7, 44, InfoColors(ui));
    if (code == key::kEsc) return std::nullopt;
    // The digit is also the entry's number, from 1: with three entries, '3' gives 3, while '4'
    // shows the box again.
    if (code >= '1' && code - '0' <= Count(menu.Entries)) return code - '0';
  }
}

}  // namespace

void ShowGraphProgramTitle(const Ui& ui, const std::string& parent) {
  FastPrint(parent + " Graphics Program", 1, 1, ui.Colors.AccentColor1);
  FastPrint(Repeat(kRuleCharacter, kScreenColumns), 2, 1, ui.Colors.ShadowColor);
}

void RunGraphMenu(Ui& ui, const GraphMenu& menu, int first_number) {
  // The first number comes from the caller, so its graph runs before any menu is shown. An empty
  // answer from AskGraphNumber ends the loop.
  for (std::optional<int> number = first_number; number; number = AskGraphNumber(ui, menu)) {
    ResetTextScreen(ui);
    // A first_number outside the entries makes at throw.
    menu.Entries.at(*number - 1).Run();
    ResetTextScreen(ui);
  }
}

}  // namespace vardune::graphs
