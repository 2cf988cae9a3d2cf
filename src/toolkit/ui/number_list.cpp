/*
 * Runs a list of numbers as a worksheet with a single column. EditNumberList sets up a local
 * Worksheet whose callbacks read and write list.Values directly, runs it, and copies the cursor
 * and the change mark back into the list. Those callbacks hold references to the list, the sheet
 * and the Ui, so all three must stay in place until RunWorksheet returns. New entries are typed on
 * the spare row below the last value, which is there until the list has Limit values.
 */
#include "toolkit/ui/number_list.h"

#include <algorithm>

#include "platform/speaker.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/worksheet.h"

namespace vardune {
namespace {

constexpr Tone kNegativeTone{200, 2};

bool Accepts(const NumberList& list, int index, float& value) {
  // A Check of the list's own replaces the refusal of negative numbers.
  if (list.Check) return list.Check(index, value);
  if (value < 0) SpeakerTone(kNegativeTone);
  return value >= 0;
}

bool SetEntry(NumberList& list, int index, float value) {
  if (!Accepts(list, index, value)) return false;
  if (index < Count(list.Values)) {
    list.Values[index] = value;
  } else if (value != 0) {
    // On the spare row a 0 is accepted but adds no entry.
    list.Values.push_back(value);
  }
  return true;
}

void DropLastZero(NumberList& list, Worksheet& sheet) {
  const bool on_last = sheet.Cursor.Row == Count(list.Values) - 1;
  // For an empty list on_last is false, as the row would have to be -1, so back() is not reached.
  if (list.LastZero == LastZero::kStays || !on_last || list.Values.back() != 0) return;
  list.Values.pop_back();
  if (list.LastZero == LastZero::kRemovedAndCursorUp) MoveInSheet(sheet, key::kUp);
}

void InsertEntry(NumberList& list, Worksheet& sheet) {
  if (Count(list.Values) >= list.Limit) return;
  // On row 1, {5, 7} becomes {5, 0, 7}; on the spare row the 0 goes to the end.
  list.Values.insert(list.Values.begin() + sheet.Cursor.Row, 0);
  sheet.Changed = true;
}

void DeleteEntry(NumberList& list, Worksheet& sheet) {
  // The list's OnlyEntry setting counts only while a single value is left.
  const OnlyEntry fate = Count(list.Values) == 1 ? list.OnlyEntry : OnlyEntry::kDeleted;
  if (sheet.Cursor.Row >= Count(list.Values) || fate == OnlyEntry::kKept) return;
  if (fate == OnlyEntry::kZeroed) {
    list.Values.front() = 0;
  } else {
    list.Values.erase(list.Values.begin() + sheet.Cursor.Row);
  }
  sheet.Changed = true;
}

void DrawRemarks(const Ui& ui, const NumberList& list, const Worksheet& sheet) {
  if (!list.Remark) return;
  for (int index = 0; index < Count(list.Values); ++index) {
    if (const auto area = CellArea(sheet, {index, 0})) {
      FastPrint(list.Remark(list.Values[index]), area->Top, area->Right + 2, ui.Colors.TitleColor);
    }
  }
}

void LayOut(const Ui& ui, NumberList& list, Worksheet& sheet) {
  sheet.Columns = {{Blanks(Count(list.Mask)), list.Mask, CellKind::kNumber}};
  sheet.Columns.front().Margin = 0;
  sheet.Layout = {.HeadingRow = 0, .FirstRow = list.Row, .Left = list.Column, .StatusRow = 0};
  sheet.Rules = {.VisibleRows = std::min(list.VisibleRows, list.Limit),
                 .Paging = kPageToEnds,
                 .MaxRows = list.Limit};
  sheet.LeaveOnHomeEnd = true;
  sheet.EnterGoesDown = true;
  sheet.DrawUnder = list.Draw;
  sheet.DrawOver = [&] { DrawRemarks(ui, list, sheet); };
  sheet.RowCount = [&] { return Count(list.Values); };
  sheet.Get = [&](Cell cell) { return list.Values[cell.Row]; };
  sheet.Set = [&](Cell cell, float value) { return SetEntry(list, cell.Row, value); };
  sheet.Save = list.Save;
}

void AddCommands(NumberList& list, Worksheet& sheet) {
  for (const KeyCode unused : {key::kHome, key::kEnd, key::kF1, key::kF10}) {
    sheet.Commands[unused] = {};
  }
  sheet.Commands[key::kCtrlIns] = [&] { InsertEntry(list, sheet); };
  sheet.Commands[key::kCtrlDel] = [&] { DeleteEntry(list, sheet); };
  // Added last, so a list's own command replaces one set above for the same key.
  for (const auto& [command_key, command] : list.Commands) {
    sheet.Commands[command_key] = [&list, &sheet, run = command] {
      // The command works on the list, so the sheet's state is lent to it and taken back
      // afterwards; otherwise a cursor that it moves would be lost.
      list.Cursor = sheet.Cursor;
      list.Changed = sheet.Changed;
      run();
      sheet.Cursor = list.Cursor;
      sheet.Changed = list.Changed;
    };
  }
}

}  // namespace

KeyCode EditNumberList(Ui& ui, NumberList& list) {
  Worksheet sheet{.Cursor = list.Cursor, .Changed = list.Changed};
  // kUp tells the caller that the cursor left at the top; any other ending gives kEsc.
  KeyCode ended_with = key::kEsc;
  LayOut(ui, list, sheet);
  AddCommands(list, sheet);
  sheet.AfterEdit = [&](Cell, KeyCode pressed) {
    DropLastZero(list, sheet);
    const bool upward = pressed == key::kUp || pressed == key::kLeft || pressed == key::kShiftTab;
    if (upward && list.UpLeavesAtTop && sheet.Cursor.Row == 0) {
      ended_with = key::kUp;
      sheet.Done = true;
    }
    return pressed;
  };
  RunWorksheet(ui, sheet);
  list.Cursor = sheet.Cursor;
  list.Changed = sheet.Changed;
  return ended_with;
}

// Equal values stay: {3, 0, -1, 1, 3} becomes {1, 3, 3}.
std::vector<float> PositiveAscending(std::vector<float> values) {
  std::erase_if(values, [](float value) { return value <= 0; });
  std::ranges::sort(values);
  return values;
}

}  // namespace vardune
