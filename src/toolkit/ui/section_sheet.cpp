/*
 * Moves a worksheet from one cross section to another by Ctrl keys and shows which point the
 * cursor is on. GoToSection settles the sheet's changes before the number changes and Open runs,
 * and stays where it is when they are not settled.
 */
#include "toolkit/ui/section_sheet.h"

#include "toolkit/text/numbers.h"

namespace vardune {

void GoToSection(const Ui& ui, Worksheet& sheet, SectionWalk& walk, int number) {
  if (number < 1 || number > walk.Study.CrossSectionCount() || number == walk.Number) return;
  if (!SettleChanges(ui, sheet)) return;
  walk.Number = number;
  walk.Open();
}

// The commands hold references, so ui, sheet and walk must outlive them.
void AddSectionKeys(const Ui& ui, Worksheet& sheet, SectionWalk& walk) {
  const auto go_to = [&](int number) { GoToSection(ui, sheet, walk, number); };
  sheet.Commands[key::kCtrlHome] = [go_to] { go_to(1); };
  sheet.Commands[key::kCtrlEnd] = [go_to, &walk] { go_to(walk.Study.CrossSectionCount()); };
  // On section 1 this asks for 0, which GoToSection ignores.
  sheet.Commands[key::kCtrlPgUp] = [go_to, &walk] { go_to(walk.Number - 1); };
  sheet.Commands[key::kCtrlPgDn] = [go_to, &walk] {
    if (walk.Number < walk.Study.CrossSectionCount()) {
      go_to(walk.Number + 1);
    } else if (walk.PastLast) {
      walk.PastLast();
    }
  };
}

void DrawPointCounter(const Ui& ui, const Worksheet& sheet) {
  FastPrint(
      " Pt. # " + IntToText(sheet.Cursor.Row + 1) + " of " + IntToText(sheet.RowCount()) + " ", 24,
      2, ui.Colors.LauncherBarColor);
}

}  // namespace vardune
