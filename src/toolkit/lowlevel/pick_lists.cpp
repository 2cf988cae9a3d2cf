/*
 * Draws lists in text cells and moves a highlight through them. Both pick functions loop: draw,
 * wait for a key, move, bring the position back into range. A key they do not handle ends the
 * loop, with the chosen index left in the caller's variable. They share DrawPage, which repaints
 * each slot of the page.
 */
#include "toolkit/lowlevel/pick_lists.h"

#include <algorithm>

#include "platform/keyboard.h"
#include "toolkit/text/texts.h"

namespace vardune {
namespace {

void DrawPage(const Lines& items, const PickListLayout& layout, PickListPosition position) {
  // The first item sets the width of the columns, so the list must not be empty; the callers check
  // this.
  const int width = Count(items.front());
  for (int slot = 0; slot < layout.Rows * layout.Columns; ++slot) {
    const int index = position.First + slot;
    // Slots past the last item are printed blank, which wipes what an earlier page left there.
    // With 5 rows, slot 7 lies 2 rows down in the second column.
    FastPrint(FitText(index < Count(items) ? items[index] : "", width),
              layout.Top + slot % layout.Rows,
              layout.Left + slot / layout.Rows * (width + layout.Gap),
              index == position.Current ? layout.HighlightColor : layout.Color);
  }
}

}  // namespace

KeyCode PickListGrid(const Lines& items, const PickListLayout& layout, PickListPosition& position) {
  // An empty list answers like a cancelled one.
  if (items.empty()) return key::kEsc;
  const int last = Count(items) - 1;
  const int page = layout.Rows * layout.Columns;
  // References into the caller's position, bound in the order of its fields, which must stay
  // Current, then First.
  auto& [current, first] = position;
  current = std::clamp(current, 0, last);
  // Opens on a whole page: with 12 slots, item 30 gives a first item of 24.
  if (current < first || current >= first + page) first = current - current % page;
  while (true) {
    DrawPage(items, layout, position);
    switch (const KeyCode code = WaitForKey()) {
      case key::kDown:
        ++current;
        break;
      case key::kUp:
        --current;
        break;
      case key::kRight:
        current += layout.Rows;
        break;
      case key::kLeft:
        current -= layout.Rows;
        break;
      default:
        return code;
    }
    current = std::clamp(current, 0, last);
    // A key moves by one column at most, so shifting the page by one column is enough to bring the
    // item back into view.
    if (current < first) first -= layout.Rows;
    if (current >= first + page) first += layout.Rows;
  }
}

KeyCode PickListColumn(const Lines& items, const PickListLayout& layout, int& current) {
  if (items.empty()) return key::kEsc;
  PickListLayout window = layout;
  window.Rows = std::min(layout.Rows, Count(items));
  window.Columns = 1;
  const int last = Count(items) - 1;
  const int last_first = Count(items) - window.Rows;
  int first = std::clamp(current, 0, last_first);
  const auto turn_page = [&](int rows) {
    // Highlight and window move by the same amount, so the highlight keeps its screen row. Near an
    // end the shift shrinks: with 20 items in 8 rows, PgDn from a first item of 10 moves by 2.
    const int shift = std::clamp(first + rows, 0, last_first) - first;
    first += shift;
    current += shift;
  };
  while (true) {
    current = std::clamp(current, 0, last);
    // Scrolls just far enough to keep the current item within the window.
    first = std::clamp(first, current - window.Rows + 1, current);
    DrawPage(items, window, {current, first});
    switch (const KeyCode code = WaitForKey()) {
      case key::kDown:
        ++current;
        break;
      case key::kUp:
        --current;
        break;
      case key::kHome:
        current = 0;
        break;
      case key::kEnd:
        current = last;
        break;
      case key::kPgUp:
        turn_page(-window.Rows);
        break;
      case key::kPgDn:
        turn_page(window.Rows);
        break;
      default:
        return code;
    }
  }
}

void ShowPickList(const Lines& items, const PickListLayout& layout, int first) {
  // An index of -1 matches no slot as long as `first` is not negative, so nothing is highlighted.
  if (!items.empty()) DrawPage(items, layout, {.Current = -1, .First = first});
}

void ShowTextWindow(const Lines& lines, int first_line, int first_column, Rect window,
                    Attribute color) {
  const int width = window.Right - window.Left + 1;
  for (int row = window.Top; row <= window.Bottom; ++row) {
    const int index = first_line + row - window.Top;
    // substr throws when its start lies past the end, so short lines are caught here and shown
    // blank.
    const bool has_text = index < Count(lines) && first_column < Count(lines[index]);
    FastPrint(FitText(has_text ? lines[index].substr(first_column, width) : "", width), row,
              window.Left, color);
  }
}

}  // namespace vardune
