/*
 * Runs the velocity worksheet: it loads a cross-section into a draft, recomputes its velocities
 * from the meter readings and lets the user edit, move about and save. A typed value goes through
 * SetValue into the readings and then through RecomputeVertical, which writes the velocities back;
 * changes of meter or angle method recompute every vertical. The draft is shared by all the
 * functions, and its sheet's Changed flag tells whether there is something to save. Commands that
 * leave the section or plot it first settle pending changes. Meters must be opened before the
 * first section, since recomputing needs their formulas.
 */
#include "fielddata/velocity_worksheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "fielddata/lib/meter_velocities.h"
#include "fielddata/lib/wetted_geometry.h"
#include "fielddata/meter_editor.h"
#include "fielddata/meter_loading.h"
#include "fielddata/plots/velocity_plot.h"
#include "fielddata/velocity_grid.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/choosers.h"
#include "toolkit/ui/field_editor.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/screen.h"

namespace vardune::fielddata {
namespace {

// The raw file keeps an angle only beside meter readings, so a direct velocity takes its angle in.
void AbsorbAngle(VelocityDraft& draft, DepthReading& reading) {
  const float corrected = AngleCorrected(reading.Vel, reading.Angle);
  // The notice quotes the old velocity and angle, so it comes before they are overwritten.
  ShowNotice(
      draft.App.Ui,
      {"   Angles can only be saved when you use Meter/Revs/Time fields. Your Direct Vel of " +
           FormatField(reading.Vel, "#####.##") +
           " has been multiplied by the cosine of the Angle " +
           FormatPicture("#####", {reading.Angle}) + ". The Direct Vel now equals " +
           FormatField(corrected, "#####.##") + " and the Angle has been reset.",
       7, 68});
  reading.Vel = corrected;
  // A velocity of 2.00 at 60 degrees becomes 1.00. Clearing the angle keeps the next recomputation
  // from applying the cosine again.
  reading.Angle = 0;
  draft.Sheet.Changed = true;
}

// False when a meter's formula could not be worked out.
bool RecomputeVertical(VelocityDraft& draft, VelocityPlace place) {
  SetReadings& readings = draft.ReadingsAt(place);
  for (int depth = 0; depth < kMeasuringDepths; ++depth) {
    DepthReading& reading = readings.At[depth];
    const bool direct = !HasRevsOrTime(reading);
    // Angles of direct velocities are taken in before the computation, so that it starts from the
    // corrected velocity and an angle of 0.
    if (direct && reading.Vel != 0 && reading.Angle != 0) AbsorbAngle(draft, reading);
  }
  const VerticalVelocities computed =
      ComputeVerticalVelocities(readings, draft.Meters, draft.Section.UseAnglesFlag);
  for (int depth = 0; depth < kMeasuringDepths; ++depth) {
    readings.At[depth].Vel = computed.DepthVelocities[depth];
  }
  // A velocity that was saved to two decimals is still the same velocity.
  float& velocity = draft.Section.Points[place.Point].Velocities[place.Set];
  // With 1.23 stored, a computed 1.2345 is no change, as it rounds to 1.23; with 1.20 stored it is
  // one. The flag is only ever raised here, and the full value is stored either way.
  draft.Sheet.Changed |=
      velocity != computed.Velocity && velocity != RoundTo2Decimals(computed.Velocity);
  velocity = computed.Velocity;
  return !computed.FormulaError;
}

bool RecomputeAll(VelocityDraft& draft) {
  bool worked_out = true;
  for (int point = 0; point < draft.Section.PointCount(); ++point) {
    // The &= keeps going after a failure, so one bad formula does not leave later verticals with
    // old velocities.
    for (int set = 0; set < kSetCount; ++set) worked_out &= RecomputeVertical(draft, {point, set});
  }
  return worked_out;
}

// Whether some reading was taken with a meter that has no formula, as without the meter file.
bool LacksFormula(const VelocityDraft& draft) {
  for (const RawPointRecord& raw : draft.Raw) {
    for (const SetReadings& readings : raw.Sets) {
      // Meter numbers start at 1 and 0 means none, so the test for 0 must come before the table is
      // indexed.
      if (readings.MeterNo != 0 && TrimText(draft.Meters[readings.MeterNo - 1].Formula).empty() &&
          std::ranges::any_of(readings.At, HasMeterReadings)) {
        return true;
      }
    }
  }
  return false;
}

// Copies the cross-section into the draft; its velocities have yet to be recomputed.
void Load(VelocityDraft& draft) {
  LoadDraft(draft);
  CrossSectionRecord& section = draft.Section;
  for (int set = 0; set < kSetCount; ++set) {
    // Levels come first for each set, then the stored velocities are offered to the raw readings,
    // so that a recomputation has both to work from.
    section.SetWsl[set] = LevelOfSet(section, set);
    for (int point = 0; point < section.PointCount(); ++point) {
      AdoptStoredVelocity(draft.Raw[point].Sets[set], section.Points[point].Velocities[set]);
    }
  }
  SetVelocityColumns(draft);
}

// The window always shows one whole set.
void GoTo(VelocityDraft& draft, VelocityPlace place) {
  // The second value is the top row of the window: set 2 starts at row 2 * 18 = 36. How far the
  // sheet is scrolled is kept.
  draft.Sheet.Cursor = {CellOf(place), place.Set * kRowsPerSet, draft.Sheet.Cursor.Scrolled};
}

void OpenSection(VelocityDraft& draft) {
  Load(draft);
  // Stays in the same set from one cross-section to the next, but goes back to the first
  // vertical's velocity at .6.
  GoTo(draft, {.Set = draft.CurrentSet()});
  // Drawn before the recomputation, whose notices then appear over the new section and not the old
  // one.
  DrawWorksheet(draft.App.Ui, draft.Sheet);
  // Read before RecomputeAll, which may raise the flag, so that it can be put back below.
  const bool changed_before = draft.Sheet.Changed;
  const bool worked_out = RecomputeAll(draft);
  if (!worked_out) ShowFormulaError(draft.App.Ui);
  // Zeros for want of a usable formula are no update: only looking must not offer to save them.
  if (!worked_out || LacksFormula(draft)) draft.Sheet.Changed = changed_before;
}

bool WantsTwoDecimals(const VelocityDraft& draft) {
  const auto has_more_decimals = [](const PointRecord& point) {
    return std::ranges::any_of(
        point.Velocities, [](float velocity) { return RoundTo2Decimals(velocity) != velocity; });
  };
  const Notice question{
      "   VARDUNE Calculated Vels are saved to single precision format (6 decimal digits.)\xFE"
      "   To exactly match PHABSIM results you must truncate vels to two digits. You may save data "
      "to the old PHABSIM format, but note this may affect your calculated flows.\xFE"
      "   Hit <P> to save to old PHABSIM format or other key to save standard format...",
      7, 68};
  // The question appears only when rounding would alter some velocity, as with 1.2345. Any key but
  // P keeps the full values.
  return std::ranges::any_of(draft.Section.Points, has_more_decimals) &&
         key::Upper(ShowNotice(draft.App.Ui, question)) == 'P';
}

bool Save(VelocityDraft& draft) {
  // Must come before the rounding, since it writes velocities at full precision and would undo it.
  RecomputeAll(draft);
  if (WantsTwoDecimals(draft)) {
    for (PointRecord& point : draft.Section.Points) {
      for (float& velocity : point.Velocities) velocity = RoundTo2Decimals(velocity);
    }
  }
  RecountMeasuredVelocities(draft.Section);
  if (!SaveDraft(draft)) return false;
  // Moves on only after a successful save; until then Discard goes back to the earlier meter file.
  draft.SavedMeterFile = draft.App.Data.Study.Header.MeterFileName;
  return true;
}

void Discard(VelocityDraft& draft) {
  HeaderRecord& header = draft.App.Data.Study.Header;
  // The exchange puts the saved name back and yields the one it replaced, so the file is read
  // again only if the name had changed. The path is built from the restored name, and a file that
  // cannot be read leaves the present table in use.
  if (std::exchange(header.MeterFileName, draft.SavedMeterFile) != draft.SavedMeterFile) {
    draft.Meters = ReadMeterFile(MeterFilePath(header)).ValueOr(draft.Meters);
  }
  Load(draft);
}

void SetDirectVelocity(const Ui& ui, DepthReading& reading, float velocity) {
  const Notice question{
      "    Cannot enter Direct Vel while there are values in Meter, Revs, Time or Angle rows. \xFE"
      "    Reset Meter/Rev/Time/Angle values, <Y>es or <N>o?",
      5, 60};
  // Without readings there is no question. After a yes the whole reading is emptied first, so the
  // velocity must be stored after it.
  if (HasMeterReadings(reading) && AskNotice(ui, question) == Answer::kYes) reading = {};
  reading.Vel = velocity;
}

// Expects a row from kMeterRow on: whatever is not meter, time, velocity or revs is stored as the
// angle.
bool SetValue(VelocityDraft& draft, VelocityPlace place, float value) {
  const Ui& ui = draft.App.Ui;
  SetReadings& readings = draft.ReadingsAt(place);
  DepthReading& reading = readings.At[place.Depth];
  if (place.Row == kMeterRow) {
    // An unknown meter is reported and replaced by 0, no meter, while a count that is too large is
    // refused further down.
    const bool known = value >= 0 && value <= kMeterCount;
    if (!known) ShowNotice(ui, {" Entry out of range. Setting to zero. ", 8, 38});
    readings.MeterNo = known ? NearestInt(value) : 0;
  } else if (place.Row == kTimeRow) {
    reading.Time = value;
  } else if (place.Row == kVelRow) {
    SetDirectVelocity(ui, reading, value);
  } else if (std::abs(value) > kLargestCount) {
    // Only revs and angles get this far. They are kept as whole numbers, so their size is checked
    // before NearestInt, and a refused entry leaves the reading as it was.
    return RefuseEntry(ui, " Entry out of range. ", 8);
  } else {
    (place.Row == kRevsRow ? reading.Revs : reading.Angle) = NearestInt(value);
  }
  // A formula that fails is reported, but the entry stays.
  if (!RecomputeVertical(draft, place)) ShowFormulaError(draft.App.Ui);
  return true;
}

// Down and Up go through a vertical's readings and on to the next vertical, all within the set.
void MoveDownOrUp(VelocityDraft& draft, int direction) {
  GridCursor& cursor = draft.Sheet.Cursor;
  const int row = cursor.Row % kRowsPerSet + direction;
  const int next_column = cursor.Column + direction;
  if (row >= kMeterRow && row < kRowsPerSet) {
    cursor.Row += direction;
  } else if (next_column >= 1 && next_column <= draft.Section.PointCount()) {
    // Rows 5 to 17 of a set hold the entries, so a jump spans 18 - 5 - 1 = 12 rows: Down from row
    // 17 goes to row 5 of the next vertical, Up from row 5 to row 17 of the one before. Beyond the
    // first or last vertical the cursor stays put.
    cursor.Row -= direction * (kRowsPerSet - kMeterRow - 1);
    cursor.Column = next_column;
  }
}

// From the far bank the cursor comes back a row lower, but never leaves the set.
void MoveRightOrLeft(VelocityDraft& draft, int direction) {
  constexpr int kLastAngleRow = kRowsPerSet - 2;
  GridCursor& cursor = draft.Sheet.Cursor;
  const int count = draft.Section.PointCount();
  cursor.Column += direction;
  if (cursor.Column >= 1 && cursor.Column <= count) return;
  // With 10 verticals, Right from column 10 on row 7 goes to column 1 on row 8, and Left from
  // there goes back. Wrapping to the right adds no row from 16 on, and to the left takes none away
  // at the meter row.
  cursor.Column = direction > 0 ? 1 : count;
  const int row = cursor.Row % kRowsPerSet;
  if (direction > 0 ? row < kLastAngleRow : row > kMeterRow) cursor.Row += direction;
}

void TurnToSet(VelocityDraft& draft, int direction) {
  VelocityPlace place = PlaceOf(draft.Sheet.Cursor);
  // Turning past the first or last set stays on it. Vertical, row and depth are kept.
  place.Set = std::clamp(place.Set + direction, 0, kSetCount - 1);
  GoTo(draft, place);
  if (draft.Section.SetWsl[place.Set] != 0) return;
  // The new set is drawn before the notice, which would otherwise appear over the old one.
  DrawWorksheet(draft.App.Ui, draft.Sheet);
  ShowNotice(draft.App.Ui,
             {"   You don't have a Stage for VelSet #" + IntToText(place.Set + 1) +
                  ". Enter a WSL (use <ALT-W>) or enter Stage in Stage/Discharge worksheet.",
              9, 56});
}

// Row 24 also carries the two flows, so these are gone as well until the sheet is drawn again.
void ClearHints(const Ui& ui) { ClearRect(FullRows(24, 25), ui.Colors.StatusLineColor); }

void ReconcileWithStage(VelocityDraft& draft, float& level, float& stage) {
  const auto text = [](float value) { return TrimLeft(FormatField(value, "#####.##")); };
  const std::string question = "   WSL (" + text(level) + ") does not equal Calibration Stage (" +
                               text(stage) +
                               ") \xFE"
                               "   Choose...\xFE"
                               "   <1>...Change WSL to equal CalStage\xFE"
                               "   <2>...Change CalStage to equal WSL\xFE\xFE"
                               "Hit <1>, <2>, or <ENTER> for no change";
  const KeyCode pressed = ShowNotice(draft.App.Ui, {question, 8, 60});
  if (pressed == '1') level = stage;
  if (pressed == '2') stage = level;
  // Called only when the two differ, so if they are equal now, one of them was chosen to follow
  // the other.
  draft.Sheet.Changed |= level == stage;
}

void EditWaterLevel(VelocityDraft& draft) {
  const Ui& ui = draft.App.Ui;
  // Both are references into the draft, so what is typed or reconciled lands in the section
  // directly.
  float& level = draft.Section.SetWsl[draft.CurrentSet()];
  float& stage = draft.Section.CalStage[draft.CurrentSet()];
  const float level_before = level;
  ClearHints(ui);
  while (true) {
    const auto entry = EditField({3, 60, "######.##"}, level);
    // Stored before the key is looked at, so that after the help the field opens again with what
    // was typed.
    level = entry.Value;
    if (entry.Key != key::kF1) break;
    ui.ShowFieldHelp(423);
  }
  if (level != stage) ReconcileWithStage(draft, level, stage);
  // A stage changed to match an untouched level leaves here, with the flag already raised by
  // ReconcileWithStage.
  if (level == level_before) return;
  draft.Sheet.Changed = true;
  SettleChanges(ui, draft.Sheet);
}

void ChooseAngleMethod(VelocityDraft& draft) {
  const Ui& ui = draft.App.Ui;
  const Notice question{
      "Velocity Calculation Method:\xFE   <1>...Calc VELs without using Angles\xFE   <2>...Calc "
      "VELs using Angles\xFEHit <1> or <2>",
      7, 44};
  ClearHints(ui);
  KeyCode pressed = key::kNone;
  // Help and other keys bring the question back; Enter and Esc leave the method as it is.
  while (pressed != '1' && pressed != '2') {
    pressed = ShowNotice(ui, question);
    if (pressed == key::kEnter || pressed == key::kEsc) return;
    if (pressed == key::kF1) ui.ShowFieldHelp(532);
  }
  if (draft.Section.UseAnglesFlag == (pressed == '2')) return;
  // Set before the recomputation, which reads it. The sheet counts as changed even if no velocity
  // moves, because the method is itself part of the section.
  draft.Section.UseAnglesFlag = pressed == '2';
  draft.Sheet.Changed = true;
  if (!RecomputeAll(draft)) ShowFormulaError(draft.App.Ui);
}

void ChangeMeters(VelocityDraft& draft) {
  const HeaderRecord& header = draft.App.Data.Study.Header;
  // Name and table are copied because ChooseMeters may change both. The header is a reference, so
  // the second MeterFilePath sees the new name.
  const std::string file_before = MeterFilePath(header);
  const MeterTable meters_before = draft.Meters;
  ChooseMeters(draft.App.Ui, draft.App.Data, draft.Meters);
  draft.Sheet.Changed |= MeterFilePath(header) != file_before;
  // Another file with equal formulas marks the sheet as changed but needs no recomputation.
  if (draft.Meters != meters_before && !RecomputeAll(draft)) ShowFormulaError(draft.App.Ui);
}

// Goes to the velocity that should not be there, or to the first that is missing.
void FindProblemVertical(VelocityDraft& draft) {
  const int count = draft.Section.PointCount();
  VelocityPlace place{PlaceOf(draft.Sheet.Cursor).Point, draft.CurrentSet()};
  for (int tried = 0; tried < count; ++tried) {
    // Starts behind the cursor's vertical and wraps, trying that one last: with 5 verticals and
    // the cursor on 3, the order is 4, 0, 1, 2, 3.
    place.Point = (place.Point + 1) % count;
    if (!IsProblemVertical(draft, place)) continue;
    const bool missing = draft.Section.Points[place.Point].Velocities[place.Set] == 0;
    // Runs backwards so that the lowest matching depth wins. If a velocity should not be there and
    // the readings are 0, 1.5 and 1.3, the cursor goes to depth 1, the .2 reading.
    for (int depth = kMeasuringDepths - 1; depth >= 0; --depth) {
      if ((draft.ReadingsAt(place).At[depth].Vel == 0) == missing) place.Depth = depth;
    }
    return GoTo(draft, place);
  }
  ShowNotice(draft.App.Ui, {" No problem cells found in this VELset ", 9, 39});
}

void PickSection(VelocityDraft& draft) {
  const Ui& ui = draft.App.Ui;
  // Opening another section replaces the draft, so pending edits are settled first; if they are
  // not, the cursor stays here.
  if (!SettleChanges(ui, draft.Sheet)) return;
  if (const auto number = SelectCrossSection(ui, draft.App.Data.Study, draft.Walk.Number)) {
    GoToSection(ui, draft.Sheet, draft.Walk, *number);
  }
}

void ShowPlot(VelocityDraft& draft) {
  Ui& ui = draft.App.Ui;
  if (!SettleChanges(ui, draft.Sheet)) return;
  // The plot takes sets counted from 1. Afterwards the text screen has to be set up again.
  VelocityPlot(ui, draft.App.Data.Study.Header, draft.Section, draft.CurrentSet() + 1);
  ResetTextScreen(ui);
}

void AddMovements(VelocityDraft& draft) {
  auto& commands = draft.Sheet.Commands;
  commands[key::kDown] = [&] { MoveDownOrUp(draft, 1); };
  commands[key::kUp] = [&] { MoveDownOrUp(draft, -1); };
  commands[key::kRight] = [&] { MoveRightOrLeft(draft, 1); };
  commands[key::kLeft] = [&] { MoveRightOrLeft(draft, -1); };
  commands[key::kPgDn] = [&] { TurnToSet(draft, 1); };
  commands[key::kPgUp] = [&] { TurnToSet(draft, -1); };
  // An empty place means the first vertical of the first set, on its velocity at .6.
  commands[key::kHome] = [&] { GoTo(draft, {}); };
}

void AddCommands(VelocityDraft& draft) {
  const Ui& ui = draft.App.Ui;
  auto& commands = draft.Sheet.Commands;
  draft.Walk.Open = [&] { OpenSection(draft); };
  draft.Walk.PastLast = [&] {
    if (!SettleChanges(ui, draft.Sheet)) return;
    ShowNotice(ui, {"Cannot add Cross-sections here. Use Edit Bottom Profile worksheet.", 9, 46});
  };
  AddSectionKeys(ui, draft.Sheet, draft.Walk);
  // Assigned after AddSectionKeys, so these replace whatever it may have bound to the same keys.
  commands[key::kCtrlIns] = commands[key::kCtrlDel] = [&] {
    ShowNotice(ui, {"Cannot add/delete points here. Use Edit Bottom Profile worksheet.", 9, 42});
  };
  commands[key::kF10] = {};
  commands[key::Alt('X')] = [&] { PickSection(draft); };
  commands[key::Alt('M')] = [&] { ChangeMeters(draft); };
  commands[key::Alt('W')] = [&] { EditWaterLevel(draft); };
  commands[key::Alt('A')] = [&] { ChooseAngleMethod(draft); };
  commands[key::Alt('F')] = [&] { FindProblemVertical(draft); };
  commands[key::Alt('G')] = [&] { ShowPlot(draft); };
}

void OpenMeters(VelocityDraft& draft) {
  FieldData& app = draft.App;
  HeaderRecord& header = app.Data.Study.Header;
  const std::string name_before = header.MeterFileName;
  if (const std::optional<MeterTable> meters = LoadMeterFile(app.Ui, app.Data)) {
    draft.Meters = *meters;
  } else {
    EditMeterFormulas(app.Ui, header, draft.Meters);
  }
  // Taken after the file is loaded or the formulas edited, so Discard returns to the meters the
  // worksheet opened with, not to the name found before.
  draft.SavedMeterFile = header.MeterFileName;
  // Names that differ only in surrounding blanks count as the same.
  draft.Sheet.Changed = TrimText(header.MeterFileName) != TrimText(name_before);
}

}  // namespace

void VelocityWorksheet(FieldData& app) {
  // The grid needs at least one cross-section to open, so without one the worksheet is left.
  if (app.Data.Study.Sections.empty() && !AppendBlankSection(app)) return;
  ClearScreen();
  ConsoleLine(" Velocity Data Worksheet:");
  // The callbacks set up below refer to this draft, so it has to live until RunWorksheet returns.
  VelocityDraft draft{{app}};
  OpenMeters(draft);
  LayOutVelocityGrid(draft);
  AddMovements(draft);
  AddCommands(draft);

  Worksheet& sheet = draft.Sheet;
  sheet.Set = [&](Cell cell, float value) { return SetValue(draft, PlaceOf(cell), value); };
  sheet.Save = [&] { return Save(draft); };
  sheet.Discard = [&] { Discard(draft); };
  // Comes after all the callbacks are in place, as it draws the sheet and may show notices.
  OpenSection(draft);
  RunWorksheet(app.Ui, sheet);
}

}  // namespace vardune::fielddata
