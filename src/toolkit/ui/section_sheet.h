// What the worksheets that show the points of one cross-section at a time have in common.
#pragma once

#include <functional>

#include "toolkit/data/study.h"
#include "toolkit/ui/worksheet.h"

namespace vardune {

struct SectionWalk {
  const vardune::Study& Study;
  int Number = 1;                  // Of the cross-section in the sheet.
  std::function<void()> Open;      // Loads that cross-section into the sheet.
  std::function<void()> PastLast;  // Ctrl-PgDn on the last cross-section; may be empty.
};

// Settles the sheet's changes and opens another cross-section. Nothing happens for the one that is
// open, for one that does not exist, or when the user cancels.
void GoToSection(const Ui& ui, Worksheet& sheet, SectionWalk& walk, int number);

// Ctrl-PgDn, Ctrl-PgUp, Ctrl-Home and Ctrl-End: the next, previous, first and last cross-section.
void AddSectionKeys(const Ui& ui, Worksheet& sheet, SectionWalk& walk);

// " Pt. # 3 of 12 " on row 24.
void DrawPointCounter(const Ui& ui, const Worksheet& sheet);

}  // namespace vardune
