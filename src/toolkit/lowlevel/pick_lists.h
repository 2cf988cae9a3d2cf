// Lists from which the user picks one item. The items of a list are padded to one length.
#pragma once

#include "platform/keys.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/lines.h"

namespace vardune {

struct PickListLayout {
  int Top = 1;
  int Left = 1;
  int Rows = 1;
  int Columns = 1;
  int Gap = 0;  // Blanks between the columns.
  Attribute Color = kLightGray;
  Attribute HighlightColor = 112;
};

// Indices of the highlighted item and of the first one shown. Pass the same position again to go
// on where the list stood; a list whose Current is out of sight opens on the page that holds it.
struct PickListPosition {
  int Current = 0;
  int First = 0;
};

// Items run down the columns. The arrow keys move; any other key ends the call and is returned.
KeyCode PickListGrid(const Lines& items, const PickListLayout& layout, PickListPosition& position);

// One scrolling column, opened with the current item on top. Up, Down, Home, End, PgUp and PgDn
// move; any other key ends the call and is returned.
KeyCode PickListColumn(const Lines& items, const PickListLayout& layout, int& current);

// A grid that is not in use, from the item of index `first` and without a highlight.
void ShowPickList(const Lines& items, const PickListLayout& layout, int first);

// Fills the window with the lines from index `first_line`, each from index `first_column`.
void ShowTextWindow(const Lines& lines, int first_line, int first_column, Rect window,
                    Attribute color);

}  // namespace vardune
