// What the worksheet's drawing and its editing both need to know. Screens include worksheet.h.
#pragma once

#include "toolkit/ui/field_editor.h"
#include "toolkit/ui/worksheet.h"

namespace vardune {

// The cell's column, as AdjustCell leaves it.
SheetColumn DescribeCell(const Worksheet& sheet, Cell cell);

// Valid as long as the sheet is.
GridShape ShapeOf(const Worksheet& sheet);

// 0 and an empty text on the spare row.
float CellValue(const Worksheet& sheet, Cell cell);
std::string CellText(const Worksheet& sheet, Cell cell);

// Settles the cursor and scrolls both ways until it shows. False when no cell can be edited.
bool ScrollToCursor(Worksheet& sheet);

// The field in which the cursor's cell is edited.
Field CursorField(const Ui& ui, const Worksheet& sheet);

}  // namespace vardune
