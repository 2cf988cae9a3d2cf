/*
 * Turns a draft cross-section into the cells, labels and colours of the velocity grid. PlaceOf
 * translates a sheet cell into a vertical, set, row and depth, CellOf goes the other way, and the
 * rest of the code speaks in such places. LayOutVelocityGrid hooks the reading and drawing
 * functions into the sheet; they work from the live draft at each draw, so recomputed velocities
 * show without being copied anywhere. Nothing here stores a typed value. SetVelocityColumns must
 * run after each load, as the number of columns follows the number of verticals.
 */
#include "fielddata/velocity_grid.h"

#include <algorithm>

#include "fielddata/lib/meter_velocities.h"
#include "fielddata/lib/wetted_geometry.h"
#include "fielddata/meter_editor.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::fielddata {
namespace {

constexpr int kLabelWidth = 16;
constexpr int kCellWidth = 9;
constexpr int kCellMargin = 3;
constexpr int kKeysHelpTopic = 500;

// The label, number mask and field help of one kind of row.
struct RowStyle {
  const char* Label;
  const char* Mask;
  int HelpTopic = 0;  // Rows that are typed into have one.
};

// Indexed by VelocityRow, so the order must be that of the enum. The last four serve each
// measuring depth in turn.
constexpr RowStyle kRowStyles[] = {{"CELL DEPTH", "####.###"},     {" CELL AREA", "#####.##"},
                                   {" CELL FLOW", "#####.##"},     {" % TOTAL Q", "#####.##"},
                                   {"  CALC VEL", "#####.##"},     {"METER TYPE", "########", 501},
                                   {"  REVS @.", "########", 502}, {"  TIME @.", "#####.##", 503},
                                   {" ANGLE @.", "########", 504}, {"   VEL @.", "#####.##", 505}};

std::string RowLabel(VelocityPlace place) {
  std::string label = kRowStyles[place.Row].Label;
  // Depths 0, 1 and 2 add 6, 2 and 8, so the revs rows read @.6, @.2 and @.8. The meter row gets
  // no digit, since one meter serves all depths of a vertical.
  if (place.Row >= kRevsRow) label += "628"[place.Depth];
  return place.Row == kVelRow ? label + " ->" : label;
}

float AreaAt(const CrossSectionRecord& section, int point, int set) {
  // This CellArea is the wetted area of a vertical; the overload that takes the sheet, used
  // further down, finds a cell's place on the screen.
  return CellArea(section.Points, point, section.SetWsl[set]);
}

float FlowAt(const CrossSectionRecord& section, int point, int set) {
  return section.Points[point].Velocities[set] * AreaAt(section, point, set);
}

float ShareOfFlow(const CrossSectionRecord& section, VelocityPlace place) {
  float total = 0;
  for (int point = 0; point < section.PointCount(); ++point) {
    total += FlowAt(section, point, place.Set);
  }
  // With flows of 2, 6 and 2 the total is 10 and the middle vertical has 6 / 10 * 100 = 60. A set
  // without flow gives 0 instead of a division by zero.
  return total > 0 ? FlowAt(section, place.Point, place.Set) / total * 100 : 0;
}

float ValueAt(const VelocityDraft& draft, VelocityPlace place) {
  const CrossSectionRecord& section = draft.Section;
  const PointRecord& point = section.Points[place.Point];
  // Bound for every kind of row. That is valid because PlaceOf gives the rows above the readings
  // depth 0.
  const DepthReading& reading = draft.ReadingsAt(place).At[place.Depth];
  switch (place.Row) {
    case kCellDepthRow:
      // A level of 0 means that the set has none. Ground above the water has depth 0: level 95
      // over elevation 97 gives 0, not -2.
      return section.SetWsl[place.Set] == 0
                 ? 0
                 : std::max(0.0F, section.SetWsl[place.Set] - point.Elevation);
    case kCellAreaRow:
      return AreaAt(section, place.Point, place.Set);
    case kCellFlowRow:
      return FlowAt(section, place.Point, place.Set);
    case kShareRow:
      return ShareOfFlow(section, place);
    case kCalcVelRow:
      return point.Velocities[place.Set];
    case kMeterRow:
      return static_cast<float>(draft.ReadingsAt(place).MeterNo);
    case kRevsRow:
      return static_cast<float>(reading.Revs);
    case kTimeRow:
      return reading.Time;
    case kAngleRow:
      return static_cast<float>(reading.Angle);
    default:
      return reading.Vel;
  }
}

// A 0 that the crew should look at.
bool IsSuspectZero(const VelocityDraft& draft, VelocityPlace place) {
  // In a problem vertical with area 3 and velocity 0, the flow and the velocity are suspect but
  // the area is not, as it is no 0. A velocity without water marks area and flow instead.
  const bool follows_from_cell =
      place.Row == kCellAreaRow || place.Row == kCellFlowRow || place.Row == kCalcVelRow;
  const bool expected = place.Row == kVelRow
                            ? HasMeterReadings(draft.ReadingsAt(place).At[place.Depth])
                            : follows_from_cell && IsProblemVertical(draft, place);
  return expected && ValueAt(draft, place) == 0;
}

Attribute LabelColor(const VelocityDraft& draft, Cell cell) {
  const ColorRoles& colors = draft.Colors();
  const VelocityRow row = PlaceOf(cell).Row;
  // The first match wins, so the cursor's row stands out whatever kind of row it is.
  if (cell.Row == draft.Sheet.Cursor.Row) return colors.LauncherBarColor;
  if (row == kVelRow) return colors.AccentColor5;
  if (row == kAngleRow && !draft.Section.UseAnglesFlag) return colors.ShadowColor;
  return row < kMeterRow ? colors.AccentColor1 : colors.FieldColor;
}

void AdjustCell(const VelocityDraft& draft, Cell cell, SheetColumn& look) {
  const VelocityPlace place = PlaceOf(cell);
  // The label column has Point -1, so it must leave before anything looks up a vertical.
  if (cell.Column == 0) {
    look.Color = LabelColor(draft, cell);
    return;
  }
  const RowStyle& style = kRowStyles[place.Row];
  look.Mask = "#" + std::string(style.Mask);
  look.HelpTopic = style.HelpTopic;
  // Rows above the meter are worked out from the others; those from the meter on are made typable
  // here.
  if (place.Row < kMeterRow) {
    look.Color = draft.Colors().AccentColor1;
  } else {
    look.Kind = CellKind::kNumber;
  }
  if (IsSuspectZero(draft, place)) {
    // The columns hide zeros, so a suspect one has to be switched back on to be seen.
    look.BlankZero = false;
    look.Color = draft.Colors().AccentColor3;
  }
}

void DrawHeader(const VelocityDraft& draft) {
  const ColorRoles& colors = draft.Colors();
  const Study& study = draft.App.Data.Study;
  const int number = draft.Walk.Number;
  // A level of 0, for a set without one, changes the colour of the set's name and level below.
  const float level = draft.Section.SetWsl[draft.CurrentSet()];
  ClearRect(FullRows(1, 3), colors.InfoTextColor);
  FastPrint("Meter File: " + MeterFilePath(study.Header), 1, 2, colors.InfoTextColor);
  FastPrint(draft.Section.UseAnglesFlag
                ? "VEL Calc Method: Calc VELs using Angle (FormulaResult * COSINE(Angle))"
                : "VEL Calc Method: Calculate VELs without using Angles.",
            2, 2, colors.InfoTextColor);
  FastPrint(" XS#" + NumberText(number) + ": " + TrimText(draft.Section.SectionName) + " (" +
                IntToText(number) + " of " + IntToText(study.CrossSectionCount()) + ")",
            3, 1, colors.InfoTextColor);
  FastPrint(" *VELSET" + NumberText(draft.CurrentSet() + 1) +
                "*     WSL:" + FormatField(level, "######.##"),
            3, 40, level == 0 ? colors.BoxFrameColor : colors.PickerTitleColor);
}

void DrawStations(const VelocityDraft& draft) {
  const Attribute color = draft.Colors().TitleColor;
  const auto draw = [&](float value, std::string_view mask, int row, int column) {
    // Right-aligned in 9 - 3 = 6 places, the cell's width without its margin.
    FastPrint(PadLeft(TrimLeft(FormatField(value, mask)), kCellWidth - kCellMargin), row, column,
              color);
  };
  ClearRect(FullRows(4, 5), color);
  FastPrint("   STATION", 4, 1, color);
  FastPrint(" ELEVATION", 5, 1, color);
  for (int point = 0; point < draft.Section.PointCount(); ++point) {
    // Only the column matters here, so the cursor's row serves for all. Verticals scrolled out of
    // the window have no area and are skipped.
    const std::optional<Rect> area = CellArea(draft.Sheet, {draft.Sheet.Cursor.Row, point + 1});
    if (!area) continue;
    draw(draft.Section.Points[point].Station, "#######.#", 4, area->Left);
    draw(draft.Section.Points[point].Elevation, "######.##", 5, area->Left);
  }
}

void DrawFlows(const VelocityDraft& draft) {
  // Both flows are worked out and shown; the highlighted one belongs to the method in use.
  const SetSummary summary =
      SummariseSet(draft.Section, draft.Raw, draft.Meters, draft.CurrentSet());
  const auto draw = [&](const char* label, float flow, int column, bool in_use) {
    FastPrint(label + TrimLeft(FormatField(flow, "#########.##")) + " ", 24, column,
              in_use ? draft.Colors().LauncherBarColor : draft.Colors().StatusLineColor);
  };
  draw(" Flow without Angles = ", summary.FlowWithoutAngles, 1, !draft.Section.UseAnglesFlag);
  draw(" Flow with Angles = ", summary.FlowWithAngles, 34, draft.Section.UseAnglesFlag);
}

// Below the cell and to its right, or to its left where the screen ends.
void DrawMeterChoices(const VelocityDraft& draft) {
  constexpr int kLastListColumn = 47;
  const std::optional<Rect> area = CellArea(draft.Sheet, draft.Sheet.Cursor);
  if (!area || PlaceOf(draft.Sheet.Cursor).Row != kMeterRow) return;
  const int column = area->Left + 7;
  // A cell at column 30 puts the list at 37. One at column 50 would put it at 57, past 47, so it
  // goes to 57 - 47 = 10.
  MeterPickList(draft.App.Ui, draft.Meters, area->Top + 1,
                column > kLastListColumn ? column - kLastListColumn : column);
}

}  // namespace

VelocityPlace PlaceOf(Cell cell) {
  const int row = cell.Row % kRowsPerSet;
  // Row 29 is set 29 / 18 = 1 and row 11 within it, so depth (11 - 6) / 4 = 1 and row 11 - 4 = 7,
  // kTimeRow. Without the max, row 0 would give depth -6 / 4 = -1.
  const int depth = std::max(0, row - kRevsRow) / kRowsPerDepth;
  return {cell.Column - 1, cell.Row / kRowsPerSet, VelocityRow{row - depth * kRowsPerDepth}, depth};
}

// Undoes PlaceOf: set 1, depth 1 and kTimeRow give 18 + 4 + 7 = 29. Rows above kRevsRow need depth
// 0, or they land on another row.
Cell CellOf(VelocityPlace place) {
  return {place.Set * kRowsPerSet + place.Depth * kRowsPerDepth + place.Row, place.Point + 1};
}

bool IsProblemVertical(const VelocityDraft& draft, VelocityPlace place) {
  const bool dry = AreaAt(draft.Section, place.Point, place.Set) == 0;
  // Dry without velocity and wet with velocity are both in order; only a mismatch counts.
  return dry != (draft.Section.Points[place.Point].Velocities[place.Set] == 0);
}

// The callbacks keep a reference to the draft, so it must outlive the sheet's use and stay where
// it is.
void LayOutVelocityGrid(VelocityDraft& draft) {
  Worksheet& sheet = draft.Sheet;
  sheet.Hints = {{"<F1> Help", 24, 67},
                 {"<ALT-M>eter <ALT-W>SL <ALT-A>ngle <ALT-X>S <ALT-G>raph <ALT-F>Find 0's", 25, 1}};
  sheet.Layout = {.HeadingRow = 0, .FirstRow = 6, .Left = 1, .FrozenColumns = 1};
  // One window holds exactly one set, which works only while the top row is a multiple of
  // kRowsPerSet; GoTo in the worksheet sees to that.
  sheet.Rules.VisibleRows = kRowsPerSet;
  sheet.LeaveOnHomeEnd = true;
  sheet.KeysHelpTopic = kKeysHelpTopic;
  sheet.DrawUnder = [&] {
    DrawHeader(draft);
    DrawStations(draft);
    DrawFlows(draft);
  };
  sheet.DrawPopUp = [&] { DrawMeterChoices(draft); };
  sheet.RowCount = [] { return kSetCount * kRowsPerSet; };
  sheet.GetText = [](Cell cell) { return RowLabel(PlaceOf(cell)); };
  sheet.Get = [&](Cell cell) { return ValueAt(draft, PlaceOf(cell)); };
  sheet.AdjustCell = [&](Cell cell, SheetColumn& look) { AdjustCell(draft, cell, look); };
}

void SetVelocityColumns(VelocityDraft& draft) {
  const SheetColumn vertical{
      .Heading = Blanks(kCellWidth), .Margin = kCellMargin, .BlankZero = true};
  // One column more than there are verticals, as the first holds the labels: 20 points make 21
  // columns. The headings are blank because DrawStations writes above the columns itself.
  draft.Sheet.Columns.assign(draft.Section.Points.size() + 1, vertical);
  draft.Sheet.Columns.front() = {Blanks(kLabelWidth)};
}

}  // namespace vardune::fielddata
