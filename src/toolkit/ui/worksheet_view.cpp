/*
 * Works out where each cell of a worksheet falls on the screen and what text it shows, then paints
 * the sheet. ColumnStart turns the column scroll into a screen column, and CellArea adds the row;
 * headings, rows and the edited field all take their place from CellArea, so they agree.
 * DescribeCell supplies the look of a single cell. ScrollToCursor has to run before anything is
 * placed, because the placing reads Cursor.Top and Cursor.Scrolled.
 */
#include "toolkit/ui/worksheet_view.h"

#include <algorithm>

#include "toolkit/text/masks.h"
#include "toolkit/text/texts.h"

namespace vardune {
namespace {

constexpr int kArrowRow = 24;
// The DOS character set draws these two control codes as arrows.
constexpr std::string_view kRightArrow = "\x1A";
constexpr std::string_view kDownArrow = "\x19";

// The screen column at which a column starts, if there is room for all but its margin.
std::optional<int> ColumnStart(const Worksheet& sheet, int column) {
  const SheetLayout& layout = sheet.Layout;
  const int scrolled = sheet.Cursor.Scrolled;
  // Scrolling drops the columns just after the frozen ones: with 2 frozen and 3 scrolled, columns
  // 2, 3 and 4 are hidden.
  const auto hidden = [&](int index) {
    return index >= layout.FrozenColumns && index < layout.FrozenColumns + scrolled;
  };
  if (column < 0 || column >= Count(sheet.Columns) || hidden(column)) return std::nullopt;

  int start = scrolled > 0 && layout.ScrolledLeft > 0 ? layout.ScrolledLeft : layout.Left;
  // The length of its heading is a column's width, so changing a heading moves all columns to its
  // right.
  for (int before = 0; before < column; ++before) {
    if (!hidden(before)) start += Count(sheet.Columns[before].Heading);
  }
  const SheetColumn& own = sheet.Columns[column];
  // A column starting at 70 with a 12-character heading and a margin of 2 needs screen columns up
  // to 79. With Right at 79 it still shows, and CellArea cuts off the margin.
  if (start + Count(own.Heading) - own.Margin - 1 > layout.Right) return std::nullopt;
  return start;
}

// The cursor never stands on the read-only columns at the end of a row, so they come into view with
// the last column that is edited.
int ColumnToReveal(const Worksheet& sheet) {
  const int last = Count(sheet.Columns) - 1;
  for (int column = sheet.Cursor.Column + 1; column <= last; ++column) {
    if (DescribeCell(sheet, {sheet.Cursor.Row, column}).Kind != CellKind::kReadOnly) {
      return sheet.Cursor.Column;
    }
  }
  return last;
}

// A read-only column without a mask holds text; with one it holds a number. The answer also
// decides whether a cell is set from the left by Indent or from the right by Margin.
bool ShowsText(const SheetColumn& look) {
  return look.Kind == CellKind::kText || look.Kind == CellKind::kSwitch ||
         (look.Kind == CellKind::kReadOnly && look.Mask.empty());
}

std::string ValueText(float value, const SheetColumn& look) {
  if (look.Kind == CellKind::kYesNo) return value != 0 ? "Y" : "N";
  if (value == 0 && look.BlankZero) return "";
  // A value too big for its mask gets one more digit place. The blanks this may leave in front are
  // trimmed, since ShownText does the aligning.
  const std::string mask = FitsField(value, look.Mask) ? look.Mask : "#" + look.Mask;
  return TrimLeft(FormatField(value, mask));
}

// The row is tested first, so a row past the end stays blank whatever its look says. A fixed Text
// in the look then wins over the cell's own content.
std::string ShownText(const Worksheet& sheet, Cell cell, const SheetColumn& look) {
  if (cell.Row >= sheet.RowCount()) return "";
  if (look.Text) return Blanks(look.Indent) + *look.Text;
  if (ShowsText(look)) return Blanks(look.Indent) + CellText(sheet, cell);
  return PadLeft(ValueText(CellValue(sheet, cell), look), Count(look.Heading) - look.Margin);
}

void PrintInArea(std::string_view text, Rect area, Attribute color) {
  // Right is the last column inside the area, hence the 1: from 10 to 17 is 8 characters.
  FastPrint(FitText(text, area.Right - area.Left + 1), area.Top, area.Left, color);
}

void DrawHeadings(const Ui& ui, const Worksheet& sheet) {
  if (sheet.Layout.HeadingRow == 0) return;
  const Attribute color = sheet.Layout.HeadingColor.value_or(ui.Colors.ListFrameColor);
  ClearRow(sheet.Layout.HeadingRow, color);
  for (int column = 0; column < Count(sheet.Columns); ++column) {
    const Cell cell{kHeadingRow, column};
    const auto area = CellArea(sheet, cell);
    if (!area) continue;
    const SheetColumn look =
        sheet.Rules.HeadingsEditable ? DescribeCell(sheet, cell) : SheetColumn{};
    const bool editable = look.Kind != CellKind::kReadOnly;
    // An editable heading shows the cell's own content, but the width still comes from the
    // column's Heading.
    PrintInArea(editable ? ShownText(sheet, cell, look) : sheet.Columns[column].Heading, *area,
                color);
  }
}

void DrawRows(const Ui& ui, const Worksheet& sheet) {
  for (int line = 0; line < sheet.Rules.VisibleRows; ++line) {
    const int row = sheet.Cursor.Top + line;
    for (int column = 0; column < Count(sheet.Columns); ++column) {
      const Cell cell{row, column};
      const auto area = CellArea(sheet, cell);
      if (!area) continue;
      // AdjustCell is not asked about rows past the end. They are still printed, as blanks, so
      // that the empty part of the grid has its color too.
      const SheetColumn look = row < sheet.RowCount() ? DescribeCell(sheet, cell) : SheetColumn{};
      PrintInArea(ShownText(sheet, cell, look), *area, look.Color.value_or(ui.Colors.FieldColor));
    }
  }
}

void DrawFrame(const Ui& ui, const Worksheet& sheet) {
  const SheetLayout& layout = sheet.Layout;
  ClearRect({}, kLightGray);
  if (layout.StatusRow > 0) {
    // The status area begins at the lower of the two rows. With FirstRow 5 and 18 visible rows the
    // grid ends at 22, so a StatusRow of 20 gives way to 23.
    const int below_grid = layout.FirstRow + sheet.Rules.VisibleRows;
    ClearRect(FullRows(std::max(layout.StatusRow, below_grid), kScreenRows),
              ui.Colors.StatusLineColor);
  }
  if (!sheet.Title.Text.empty()) {
    ClearRow(sheet.Title.Row, ui.Colors.LauncherBarColor);
    FastPrint(sheet.Title.Text, sheet.Title.Row, sheet.Title.Column, ui.Colors.LauncherBarColor);
  }
  for (const Caption& hint : sheet.Hints) {
    FastPrint(hint.Text, hint.Row, hint.Column, ui.Colors.StatusLineColor);
  }
}

}  // namespace

SheetColumn DescribeCell(const Worksheet& sheet, Cell cell) {
  // AdjustCell works on a copy, so a change made for one cell does not carry over to the next.
  SheetColumn look = sheet.Columns.at(cell.Column);
  if (sheet.AdjustCell) sheet.AdjustCell(cell, look);
  return look;
}

GridShape ShapeOf(const Worksheet& sheet) {
  // The row count is taken now, while the test for an editable cell looks at the sheet each time
  // it is called.
  return {sheet.RowCount(), Count(sheet.Columns),
          [&sheet](Cell cell) { return DescribeCell(sheet, cell).Kind != CellKind::kReadOnly; }};
}

float CellValue(const Worksheet& sheet, Cell cell) {
  return cell.Row < sheet.RowCount() ? sheet.Get(cell) : 0;
}

std::string CellText(const Worksheet& sheet, Cell cell) {
  return cell.Row < sheet.RowCount() && sheet.GetText ? sheet.GetText(cell) : "";
}

bool ScrollToCursor(Worksheet& sheet) {
  GridCursor& cursor = sheet.Cursor;
  if (!SettleGridCursor(cursor, ShapeOf(sheet), sheet.Rules)) return false;
  // This is the furthest scroll that keeps the cursor's column in view. With 1 frozen column and
  // the cursor on column 4 it is 3, which puts column 4 right after the frozen one. On a frozen
  // column it is 0.
  const int most = std::max(0, cursor.Column - sheet.Layout.FrozenColumns);
  const int wanted = ColumnToReveal(sheet);
  // Clamping scrolls back when the cursor has moved left; the loop then scrolls on one column at a
  // time. If the wanted column never fits, it stops at the limit with the cursor's column still
  // unhidden.
  cursor.Scrolled = std::clamp(cursor.Scrolled, 0, most);
  while (cursor.Scrolled < most && !ColumnStart(sheet, wanted)) ++cursor.Scrolled;
  return true;
}

Field CursorField(const Ui& ui, const Worksheet& sheet) {
  const SheetColumn look = DescribeCell(sheet, sheet.Cursor);
  const Rect area = CellArea(sheet, sheet.Cursor).value_or(Rect{});
  const std::string& picture = look.EditMask.empty() ? look.Mask : look.EditMask;
  const int width = look.Kind == CellKind::kYesNo ? 1 : Count(picture);
  // The field ends where ShownText ends the number. With a heading of 10, a margin of 2 and a
  // picture of 5 it starts 3 in and ends at offset 7, as does text padded to 8. A picture wider
  // than that starts at the cell's left edge.
  const int right_aligned = std::max(0, Count(look.Heading) - look.Margin - width);
  return {.Row = area.Top,
          .Column = area.Left + (ShowsText(look) ? look.Indent : right_aligned),
          .Picture = picture,
          .FinalColor = look.Color.value_or(ui.Colors.FieldColor),
          .LeaveOnHomeEnd = sheet.LeaveOnHomeEnd};
}

std::optional<Rect> CellArea(const Worksheet& sheet, Cell cell) {
  const auto left = ColumnStart(sheet, cell.Column);
  const int line = cell.Row - sheet.Cursor.Top;
  // Headings do not scroll with the rows, so Cursor.Top plays no part in placing them.
  const bool heading = cell.Row == kHeadingRow;
  if (!left || (!heading && (line < 0 || line >= sheet.Rules.VisibleRows))) return std::nullopt;
  const int row = heading ? sheet.Layout.HeadingRow : sheet.Layout.FirstRow + line;
  const int right = *left + Count(sheet.Columns[cell.Column].Heading) - 1;
  return Rect{row, *left, row, std::min(right, sheet.Layout.Right)};
}

void DrawWorksheet(const Ui& ui, Worksheet& sheet) {
  // The result is not needed: a sheet without an editable cell is drawn all the same.
  ScrollToCursor(sheet);
  DrawFrame(ui, sheet);
  // This has to follow DrawFrame, which clears the whole screen. Headings and rows then print over
  // it, while DrawOver comes last and stays on top.
  if (sheet.DrawUnder) sheet.DrawUnder();
  DrawHeadings(ui, sheet);
  DrawRows(ui, sheet);
  if (!sheet.EnterGoesDown) {
    FastPrint(ui.EnterDirection == key::kRight ? kRightArrow : kDownArrow, kArrowRow,
              kScreenColumns, kKeepColor);
  }
  if (sheet.DrawOver) sheet.DrawOver();
}

}  // namespace vardune
