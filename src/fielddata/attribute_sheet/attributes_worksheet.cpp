/*
 * Lets the user edit the points of one cross-section at a time in a worksheet, along with the
 * names of the two attributes. Cell edits go to a copy of the points and reach the study only
 * through Save, whereas names are written straight into the study's header and marked by flags.
 * The worksheet itself is generic: LayOut, AddCommands and AttributesWorksheet hang callbacks on
 * it that all work on one AttributeSheet. They must be in place, and the points loaded, before
 * RunWorksheet starts.
 */
#include "fielddata/attribute_sheet/attributes_worksheet.h"

#include <array>

#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/field_editor.h"
#include "toolkit/ui/section_sheet.h"

namespace vardune::fielddata {
namespace {

// The order is shared by ValueAt and Columns. Velocity sets follow from kFirstVelocity on, so
// column 5 is the second set.
enum Column { kStation, kElevation, kAttribute1, kAttribute2, kFirstVelocity };

constexpr int kHeadingLine = 3;
constexpr Tone kRefusalTone{100, 1};
constexpr std::string_view kWherePointsAreEdited =
    "You must do that in the Edit Bottom Profile worksheet. ";

// The callbacks capture this object by reference, so it must stay where it is, neither copied nor
// moved, while the worksheet runs.
struct AttributeSheet {
  vardune::Ui& Ui;
  CommonDataSet& Data;
  // Initialized from Data, which therefore has to be declared above it.
  SectionWalk Walk{Data.Study};
  std::vector<PointRecord> Points;  // A blank one stands in for a cross-section without any.
  Worksheet Sheet;
  // Set when a name is edited and cleared by a successful save. Leave adds it to the sheet's own
  // change mark.
  bool Renamed = false;
  bool Saved = false;

  bool InPeldor() const { return Ui.Owner == Program::kPeldor; }
  const CrossSectionRecord& Section() const { return Data.Study.Section(Walk.Number); }

  // Gives write access even through a const sheet, since Data is a reference.
  std::string& Name(int index) const {
    return index == 0 ? Data.Study.Header.AttributeName1 : Data.Study.Header.AttributeName2;
  }
  // The second name starts kNameLength + 1 columns after the first, which leaves one column
  // between them.
  int NameColumn(int index) const { return (InPeldor() ? 21 : 20) + index * (kNameLength + 1); }
};

std::string DefaultName(int index) { return "ATTRIBUTE " + IntToText(index + 1); }

float& ValueAt(AttributeSheet& attributes, Cell cell) {
  PointRecord& point = attributes.Points[cell.Row];
  // Has to come first: the array below holds only the four fields ahead of the velocities.
  if (cell.Column >= kFirstVelocity) return point.Velocities[cell.Column - kFirstVelocity];
  return *std::array{&point.Station, &point.Elevation, &point.Attribute1,
                     &point.Attribute2}[cell.Column];
}

// Also serves to discard edits, by reading the section again over the edited copy. The blank point
// keeps one row on the sheet when the section has none.
void LoadPoints(AttributeSheet& attributes) {
  attributes.Points = LoadSectionPoints(attributes.Data, attributes.Walk.Number).Points;
  if (attributes.Points.empty()) attributes.Points.emplace_back();
}

bool Save(AttributeSheet& attributes) {
  // Works on a copy of the study, which already holds any new names.
  Study edited = attributes.Data.Study;
  std::vector<PointRecord>& points = edited.Section(attributes.Walk.Number).Points;
  if (!points.empty()) points = attributes.Points;
  // A failed save leaves both flags alone, so a rename still counts as unsaved.
  if (!SaveEditedStudy(attributes.Ui, attributes.Data, edited)) return false;
  attributes.Renamed = false;
  attributes.Saved = true;
  return true;
}

void PointToProfile(const AttributeSheet& attributes, std::string_view refusal, int width) {
  const std::string text = std::string(refusal) + std::string(kWherePointsAreEdited);
  MessageBox(attributes.InPeldor() ? text + "Hit key... " : text, 9, width,
             AlertColors(attributes.Ui));
}

void RefusePointChange(const AttributeSheet& attributes) {
  SpeakerTone(kRefusalTone);
  PointToProfile(attributes, " You cannot add/delete XS points here. ", 42);
}

void DrawHeader(const AttributeSheet& attributes) {
  const ColorRoles& colors = attributes.Ui.Colors;
  ClearRect(FullRows(1, 2), colors.InfoTextColor);
  FastPrint("Substrate/Cover Attributes ", 1, 2, colors.InfoFrameColor);
  FastPrint("XS" + NumberText(attributes.Walk.Number) + " of" +
                NumberText(attributes.Data.Study.CrossSectionCount()) +
                "    Name: " + TrimText(attributes.Section().SectionName),
            2, 2, colors.InfoTextColor);
  DrawPointCounter(attributes.Ui, attributes.Sheet);
}

void DrawNames(const AttributeSheet& attributes) {
  for (const int index : {0, 1}) {
    std::string name = TrimText(attributes.Name(index));
    // The default is only shown here, not stored. In PELDOR, where NameUnnamedAttributes is not
    // run, the study keeps its blank name.
    if (name.empty()) name = DefaultName(index);
    FastPrint(attributes.InPeldor() ? PadLeft(name, kNameLength) : PadRight(name, kNameLength),
              kHeadingLine, attributes.NameColumn(index), attributes.Ui.Colors.ListFrameColor);
  }
}

// Returns the key that ended the field.
KeyCode EditName(AttributeSheet& attributes, int index) {
  const auto entry = EditField({.Row = kHeadingLine,
                                .Column = attributes.NameColumn(index),
                                .Picture = TextPicture(kNameLength),
                                .UpperCase = true},
                               TrimText(attributes.Name(index)));
  if (entry.Changed) {
    // Clearing the field brings back the default: an emptied second name becomes ATTRIBUTE 2.
    attributes.Name(index) = entry.Value.empty() ? DefaultName(index) : entry.Value;
    attributes.Renamed = attributes.Data.ChangedFlag = true;
  }
  DrawNames(attributes);
  return entry.Key;
}

void EditNames(AttributeSheet& attributes) {
  // The lock keys are changed for the name fields alone. Esc leaves the loop by break, not return,
  // so that they are put back.
  const LockKeys locks = GetLockKeys();
  SetLockKeys({false, locks.Caps, locks.Num, locks.Scroll});
  // Enter or Down on the second name ends the loop. Up goes to the first name, and any other key
  // but Esc opens the same field again.
  for (int index = 0; index < 2;) {
    const KeyCode pressed = EditName(attributes, index);
    if (pressed == key::kEsc) break;
    if (pressed == key::kEnter || pressed == key::kDown) ++index;
    if (pressed == key::kUp) index = 0;
    if (pressed == key::kF1 && attributes.InPeldor()) attributes.Ui.ShowFieldHelp(802);
  }
  SetLockKeys(locks);
}

// Stores and saves the defaults before the sheet opens. Saved stays false, because this was no
// edit by the user.
void NameUnnamedAttributes(AttributeSheet& attributes) {
  for (const int index : {0, 1}) {
    if (!TrimText(attributes.Name(index)).empty()) continue;
    attributes.Name(index) = DefaultName(index);
    attributes.Data.ChangedFlag = true;
  }
  SaveIfChanged(attributes.Ui, attributes.Data);
}

std::vector<SheetColumn> Columns(const AttributeSheet& attributes) {
  const bool wide = attributes.InPeldor();
  std::vector<SheetColumn> columns = {
      {wide ? "     X     " : "     X    ", wide ? "######.##" : "######.#"},
      {wide ? "     Y     " : "    Y     ", wide ? "######.##" : "#####.##"},
      {"   Attrib1  ", "#######.##", CellKind::kNumber, 801},
      {wide ? "   Attrib2  " : "    Attrib2  ", "#######.##", CellKind::kNumber, 801}};
  for (int set = 1; set <= kSetCount; ++set) {
    columns.push_back({"  VEL" + IntToText(set) + " ", "####.#"});
  }
  for (int index = 0; index < Count(columns); ++index) {
    SheetColumn& column = columns[index];
    column.Margin = wide || index < kFirstVelocity ? 2 : 1;
    // Zero is a real station or elevation and is shown; in the columns from the first attribute on
    // it is left blank.
    column.BlankZero = index >= kAttribute1;
    column.EditMask = "####.##";
    if (column.Kind == CellKind::kReadOnly) column.Color = attributes.Ui.Colors.AccentColor1;
  }
  return columns;
}

void LayOut(AttributeSheet& attributes) {
  Worksheet& sheet = attributes.Sheet;
  sheet.Hints = {{"<ALT-E> Edit Attribute Names    <ESC> Quit", 25, 2}};
  sheet.Columns = Columns(attributes);
  sheet.Layout = {kHeadingLine, attributes.Ui.Colors.TitleColor, kHeadingLine + 1, 1};
  sheet.Rules.Paging = {
      .Step = 19, .NearTop = 23, .FirstRows = 20, .NearEnd = 19, .LastRows = 20, .EndKeyRows = 18};
  sheet.LeaveOnHomeEnd = true;
  sheet.KeysHelpTopic = attributes.InPeldor() ? 0 : 800;
  sheet.DrawUnder = [&] { DrawHeader(attributes); };
  sheet.DrawOver = [&] { DrawNames(attributes); };
  sheet.AdjustCell = [&](Cell cell, SheetColumn& look) {
    if (cell.Row == sheet.Cursor.Row && cell.Column <= kElevation) {
      look.Color = attributes.Ui.Colors.AccentColor5;
    }
  };
}

void AddCommands(AttributeSheet& attributes) {
  Worksheet& sheet = attributes.Sheet;
  attributes.Walk.Open = [&] {
    LoadPoints(attributes);
    // The next section may have fewer points, so the old row could lie past its end.
    sheet.Cursor = {};
  };
  attributes.Walk.PastLast = [&] {
    if (attributes.InPeldor()) return SpeakerTone(kRefusalTone);
    PointToProfile(attributes, "You cannot add Cross-sections here. ", 46);
  };
  // The commands below are assigned after this call, so they replace any that it puts under the
  // same keys.
  AddSectionKeys(attributes.Ui, sheet, attributes.Walk);
  // With 10 points, row 9 is the last. There Down adds no point: PELDOR stays silent, and
  // otherwise a message names the right worksheet.
  sheet.Commands[key::kDown] = [&] {
    if (sheet.Cursor.Row + 1 < sheet.RowCount()) return MoveInSheet(sheet, key::kDown);
    if (!attributes.InPeldor()) PointToProfile(attributes, " You cannot add XS points here. ", 42);
  };
  sheet.Commands[key::kCtrlIns] = [&] { RefusePointChange(attributes); };
  sheet.Commands[key::kCtrlDel] = sheet.Commands[key::kCtrlIns];
  sheet.Commands[key::Alt('E')] = [&] { EditNames(attributes); };
}

}  // namespace

bool AttributesWorksheet(Ui& ui, CommonDataSet& data) {
  if (data.Study.Sections.empty()) return false;
  AttributeSheet attributes{ui, data};
  if (!attributes.InPeldor()) NameUnnamedAttributes(attributes);
  LoadPoints(attributes);
  LayOut(attributes);
  AddCommands(attributes);

  Worksheet& sheet = attributes.Sheet;
  sheet.RowCount = [&] { return Count(attributes.Points); };
  sheet.Get = [&](Cell cell) { return ValueAt(attributes, cell); };
  sheet.Set = [&](Cell cell, float value) {
    // Asks the study, not the copy, because the copy always has at least the blank row.
    if (attributes.Section().Points.empty()) {
      RefusePointChange(attributes);
      return false;
    }
    ValueAt(attributes, cell) = value;
    return true;
  };
  sheet.Save = [&] { return Save(attributes); };
  sheet.Discard = [&] { LoadPoints(attributes); };
  sheet.Leave = [&] {
    // Without this, a rename with no edited cell would not count as a change when the user leaves.
    sheet.Changed |= attributes.Renamed;
    return SettleChanges(ui, sheet);
  };
  RunWorksheet(ui, sheet);
  // No takes back the codes, but not the names.
  SaveIfChanged(ui, data);
  return attributes.Saved;
}

}  // namespace vardune::fielddata
