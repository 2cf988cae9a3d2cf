// The colour scheme and the rows that all text screens share.
#pragma once

#include "toolkit/ui/ui.h"

namespace vardune {

// Fills the roles and the text palette from the scheme; a display without graphics forces the
// plain one.
void SetColorScheme(Ui& ui);

// A blank text screen in the scheme's colours, as after a graph.
void ResetTextScreen(Ui& ui);

// Row 1, and rows 23 to 25.
void ShowTitleLine(const Ui& ui);
void ClearStatusLines(const Ui& ui);

}  // namespace vardune
