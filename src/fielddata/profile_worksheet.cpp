/*
 * Runs the worksheet in which the points of one cross-section at a time are typed, as stations and
 * elevations or as rod and depth readings. The work is done on a draft: LoadDraft fills it,
 * SaveDraft stores it, and moving on, going back and leaving all pass SettleChanges first. LayOut,
 * AddCommands and BottomProfileWorksheet hang callbacks on the sheet, through which RunWorksheet
 * reaches the draft. Points and Raw run in parallel, one raw record for each point, so rows must
 * be added to and removed from both together.
 */
#include "fielddata/profile_worksheet.h"

#include <algorithm>

#include "fielddata/lib/bed_elevations.h"
#include "fielddata/lib/study_files.h"
#include "fielddata/plots/bottom_profile_plot.h"
#include "fielddata/profile_dialogs.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/screen.h"

namespace vardune::fielddata {
namespace {

// From kFirstDepth on, each set has two columns: its depth, and the elevation that gives.
enum Column { kStation, kElevation, kRod, kRodElevation, kFirstDepth };

// Set index 2 has its depth in column 8 and its elevation in column 9. The division in SetOfColumn
// drops the remainder, so both lead back to 2.
constexpr int DepthColumn(int set_index) { return kFirstDepth + 2 * set_index; }
constexpr int SetOfColumn(int column) { return (column - kFirstDepth) / 2; }

constexpr int kLevelRow = 4;
constexpr int kLabelWidth = 17;
constexpr Tone kWarningTone{100, 2};

// Returns a reference, so that reading and writing a cell share one mapping. It is meant for typed
// columns only: for the elevation of a set it would yield the depth beside it, which is why
// ShownValue looks at the kind first.
float& TypedValue(SectionDraft& draft, Cell cell) {
  if (cell.Column == kStation) return draft.Section.Points[cell.Row].Station;
  if (cell.Column == kElevation) return draft.Section.Points[cell.Row].Elevation;
  RawPointRecord& raw = draft.Raw[cell.Row];
  return cell.Column == kRod ? raw.Rod : raw.Sets[SetOfColumn(cell.Column)].Depth;
}

float ShownValue(SectionDraft& draft, Cell cell) {
  // The derived columns are stored nowhere; they are worked out from the readings each time they
  // are shown.
  if (draft.Sheet.Columns[cell.Column].Kind == CellKind::kNumber) return TypedValue(draft, cell);
  const RawPointRecord& raw = draft.Raw[cell.Row];
  if (cell.Column == kRodElevation) return RodElevation(draft.Section, raw);
  return DepthElevation(draft.Section, raw, SetOfColumn(cell.Column));
}

void InsertPoint(SectionDraft& draft, int index) {
  // A full section is left as it is, without a message. An index equal to the point count appends.
  if (draft.Section.PointCount() >= kMaxPoints) return;
  draft.Section.Points.emplace(draft.Section.Points.begin() + index);
  draft.Raw.emplace(draft.Raw.begin() + index);
  draft.Sheet.Changed = true;
}

void DeletePoint(SectionDraft& draft, int index) {
  // The cursor may stand on the blank row behind the last point, where there is nothing to delete.
  if (index >= draft.Section.PointCount()) return;
  draft.Section.Points.erase(draft.Section.Points.begin() + index);
  draft.Raw.erase(draft.Raw.begin() + index);
  // A draft keeps at least one point: IsEmpty reads Points[0] and AfterStationEdit reads
  // points.back() without asking.
  if (draft.Raw.empty()) InsertPoint(draft, 0);
  draft.Sheet.Changed = true;
}

bool SetValue(SectionDraft& draft, Cell cell, float typed) {
  const float value = RoundTo2Decimals(typed);
  // The row just behind the last point is the blank one. A value there creates the point first,
  // while 0 creates none, so passing over the row with Enter adds nothing. Rounding comes before
  // this test, so 0.004 counts as 0.
  if (cell.Row == draft.Section.PointCount()) {
    if (value == 0) return true;
    InsertPoint(draft, cell.Row);
  }
  TypedValue(draft, cell) = value;
  // Readings feed the elevation, so it is derived again after a change to one. A typed station or
  // elevation must not set this off, or a typed elevation could be overwritten at once.
  if (cell.Column >= kRod) RecomputePoint(draft, cell.Row);
  return true;
}

// A station of 0 is no change to the blank row, yet behind a negative one it is a real point.
void AfterStationEdit(SectionDraft& draft, int row, KeyCode pressed) {
  const std::vector<PointRecord>& points = draft.Section.Points;
  // Going forward confirms the 0; with stations of -20 and -5 above, Enter on the blank row then
  // adds a point at 0. Esc or Up leaves the row blank.
  const bool moves_on = pressed == key::kEnter || pressed == key::kTab || pressed == key::kRight ||
                        pressed == key::kDown;
  if (row == Count(points) && points.back().Station < 0 && moves_on) InsertPoint(draft, row);

  const bool in_middle = row > 0 && row < Count(points) - 1;
  // This only warns and keeps the value. The first and last points are not compared here, but
  // Leave tests the order of the whole list.
  if (in_middle && points[row].Station < points[row - 1].Station && pressed != key::kCtrlDel &&
      pressed != key::kEsc) {
    ShowNotice(draft.App.Ui,
               {" X-offset for point MUST be equal or greater than previous point. ", 8, 66});
  }
}

bool IsEmpty(const CrossSectionRecord& section) {
  // One point at 0, 0 is what DeletePoint leaves when the last point goes. Name, levels and raw
  // readings are not looked at, so a section that has only those still counts as empty.
  return section.PointCount() == 1 && section.Points[0].Station == 0 &&
         section.Points[0].Elevation == 0;
}

// Tells whether the defaults are worth saving by themselves.
bool FillDefaults(Study& study, int number) {
  CrossSectionRecord& section = study.Section(number);
  FillMissingExtremes(section);
  if (section.HeightOfInstrument == 0 && section.HighPoint != kNoHighPoint) {
    section.HeightOfInstrument = section.HighPoint;
  }
  // The first section has no predecessor to take the formula from.
  if (section.ElevationFormula == 0 && number > 1) {
    section.ElevationFormula = study.Section(number - 1).ElevationFormula;
  }
  // A formula of its own or one taken from the section before ends here with false, even if the
  // height of instrument was just filled in. Only falling back to kAsEntered gives true.
  if (section.ElevationFormula != 0) return false;
  section.ElevationFormula = kAsEntered;
  return true;
}

void OpenSection(SectionDraft& draft) {
  Worksheet& sheet = draft.Sheet;
  // The defaults go into the study itself, so they must be in place before LoadDraft takes the
  // section from there.
  sheet.Changed = FillDefaults(draft.App.Data.Study, draft.Walk.Number);
  LoadDraft(draft);
  sheet.Cursor = {};
  DrawWorksheet(draft.App.Ui, sheet);
  CheckWslsMatchStages(draft);
  if (IsEmpty(draft.Section)) EditSectionInformation(draft);
  // Saves without a question what the defaults and the check above have changed. If saving fails,
  // Changed stays set and the changes still count as unsaved.
  if (sheet.Changed) sheet.Changed = !SaveDraft(draft);
}

bool OfferNewSection(FieldData& app) {
  const auto notice = [](const char* text) {
    return Notice{text, 8, 0, kWarningTone, NoticeStyle::kInfo};
  };
  if (app.Data.Study.CrossSectionCount() >= kMaxSections) {
    ShowNotice(app.Ui, notice(" Sorry, reached maximum # of Cross-sections. "));
    return false;
  }
  const Notice question = notice(" Would you like ADD a new Cross-section, <Y>es or <N>o? ");
  if (AskNotice(app.Ui, question) != Answer::kYes) return false;
  app.Data.Study.Header.UseGivenN = true;
  return AppendBlankSection(app);
}

void NextSection(SectionDraft& draft) {
  FieldData& app = draft.App;
  // A false result means that the user stays with this section, so nothing below may run.
  if (!SettleChanges(app.Ui, draft.Sheet)) return;
  if (IsEmpty(draft.Section)) {
    ShowNotice(app.Ui, {" You cannot ADD a new Cross-section until you enter data into the current "
                        "(empty) Cross-section. ",
                        8, 40, kWarningTone, NoticeStyle::kInfo});
  } else if (draft.Walk.Number < app.Data.Study.CrossSectionCount() || OfferNewSection(app)) {
    // The offer is made only from the last section, as the first test already settles the others.
    // A yes has appended the very section that this goes to.
    GoToSection(app.Ui, draft.Sheet, draft.Walk, draft.Walk.Number + 1);
  }
}

void PreviousSection(SectionDraft& draft) {
  FieldData& app = draft.App;
  const int number = draft.Walk.Number;
  // Changes are settled even in section 1, where there is nowhere to go back to.
  if (!SettleChanges(app.Ui, draft.Sheet) || number == 1) return;
  const Notice question{
      "This Cross-section has no data. Would you like to DISCARD it, <Y>es or <N>o?", 9, 44};
  // The order matters, since RemoveSection comes last and runs only for a final, empty section
  // after a yes. Being the last, it leaves the other numbers as they are. After a no the section
  // stays and the walk still goes back; a failed removal shows the error and stays here.
  if (number == app.Data.Study.CrossSectionCount() && IsEmpty(draft.Section) &&
      AskNotice(app.Ui, question) == Answer::kYes && !RemoveSection(app.Data, app.Raw, number)) {
    return ShowSavingError(app.Ui, app.Data.DataFileName);
  }
  GoToSection(app.Ui, draft.Sheet, draft.Walk, number - 1);
}

bool Leave(SectionDraft& draft) {
  if (!SettleChanges(draft.App.Ui, draft.Sheet)) return false;
  const std::vector<PointRecord>& points = draft.Section.Points;
  // Finds the first point with a lower station than the one before it; equal stations pass.
  // Stations 0, 5, 3, 8 give row 2, reported as point 3. The first point can never be the stray
  // one, so row - 1 does not fall below 0.
  const auto stray = std::ranges::is_sorted_until(points, {}, &PointRecord::Station);
  if (stray == points.end()) return true;
  const int row = static_cast<int>(stray - points.begin());
  draft.Sheet.Cursor = {{row, kStation}, row - 1};
  const std::string warning =
      "   Your X-offsets are NOT in ascending order (at point" + NumberText(row + 1) +
      ")  Hit <ESC> to leave worksheet anyway, other key to return to worksheet... ";
  // Only Esc gives true and lets the worksheet close; with another key the cursor is already at
  // the stray point.
  return ShowNotice(draft.App.Ui, {warning, 8, 42, Tone{300, 1}}) == key::kEsc;
}

void ShowPlot(SectionDraft& draft) {
  // A copy, so that bringing the extremes up to date for the plot leaves the draft and its Changed
  // flag alone.
  CrossSectionRecord section = draft.Section;
  UpdateSectionExtremes(section);
  std::vector<float> rod_elevations;
  for (const RawPointRecord& raw : draft.Raw) rod_elevations.push_back(RodElevation(section, raw));
  BottomProfilePlot(draft.App.Ui, draft.App.Data.Study.Header, section, draft.Walk.Number,
                    rod_elevations);
  ResetTextScreen(draft.App.Ui);
}

// Station and elevation come back together, and the far end is entered with three sets in view.
void MoveLeft(Worksheet& sheet) {
  // Has to be read before the move, which changes the column.
  const bool wraps = sheet.Cursor.Column == kStation;
  MoveInSheet(sheet, key::kLeft);
  // With five sets this is column 8, the depth of set 3, so sets 3 to 5 come into view.
  if (wraps) sheet.Cursor.Scrolled = DepthColumn(kSetCount - 3);
  if (sheet.Cursor.Column == kElevation) sheet.Cursor.Scrolled = 0;
}

void DrawLevels(const SectionDraft& draft) {
  const auto draw = [&](int column, const std::string& label, float level) {
    const std::optional<Rect> heading = CellArea(draft.Sheet, {kHeadingRow, column});
    // A column that is scrolled out of view has no area, and its level is left out with it.
    if (!heading) return;
    const std::string text = label + TrimLeft(FormatField(level, "#####.##"));
    // Beside the right edge it moves in, so that no digit is cut off.
    const int left = std::min(heading->Left + 2, kScreenColumns + 1 - Count(text));
    FastPrint(text, kLevelRow, left, draft.Colors().TitleColor);
  };
  ClearRow(kLevelRow, draft.Colors().TitleColor);
  draw(kRod, "H.I.: ", draft.Section.HeightOfInstrument);
  for (int set = 0; set < kSetCount; ++set) {
    draw(DepthColumn(set), " WSL" + IntToText(set + 1) + ": ", draft.Section.SetWsl[set]);
  }
}

void DrawHeader(const SectionDraft& draft) {
  const CrossSectionRecord& section = draft.Section;
  const Attribute color = draft.Colors().InfoTextColor;
  ClearRect(FullRows(1, 3), color);
  FastPrint(" BOTTOM PROFILE:  XS # " + IntToText(draft.Walk.Number) + " of " +
                IntToText(draft.App.Data.Study.CrossSectionCount()),
            1, 1, color);
  FastPrint("XS Name: " + TrimText(section.SectionName), 1, 42, color);
  FastPrint("Height of Instrument (ROD):" + FormatField(section.HeightOfInstrument, "######.##"), 2,
            2, color);
  FastPrint("Elevation Formula: " + std::string(ElevationFormulaText(section.ElevationFormula)), 3,
            2, color);
  DrawLevels(draft);
  DrawPointCounter(draft.App.Ui, draft.Sheet);
}

// While the first two columns are scrolled away, they stand at the left as labels.
void DrawPointLabels(const SectionDraft& draft) {
  const Worksheet& sheet = draft.Sheet;
  if (sheet.Cursor.Scrolled == 0) return;
  const std::string headings = sheet.Columns[kStation].Heading + sheet.Columns[kElevation].Heading;
  // The two headings make 20 characters. Dropping the leading blank and cutting to 17 fits them
  // over the labels below, which are 8 + 1 + 8 wide.
  FastPrint(headings.substr(1, kLabelWidth), sheet.Layout.HeadingRow, 1,
            draft.Colors().PickerTitleColor);
  for (int line = 0; line < sheet.Rules.VisibleRows; ++line) {
    const int row = sheet.Cursor.Top + line;
    // Lines behind the last point are printed as blanks, which wipes out labels left there by an
    // earlier position.
    std::string label = Blanks(kLabelWidth);
    if (row < draft.Section.PointCount()) {
      const PointRecord& point = draft.Section.Points[row];
      label =
          FormatField(point.Station, "######.#") + " " + FormatField(point.Elevation, "#####.##");
    }
    FastPrint(
        label, sheet.Layout.FirstRow + line, 1,
        row == sheet.Cursor.Row ? draft.Colors().PickerTitleColor : draft.Colors().StatusLineColor);
  }
}

// The order must match the enum Column, because cells are looked up by those numbers.
std::vector<SheetColumn> Columns(const ColorRoles& colors) {
  const auto reading = [](const std::string& heading, const char* mask, int help_topic) {
    return SheetColumn{.Heading = heading,
                       .Mask = mask,
                       .Kind = CellKind::kNumber,
                       .HelpTopic = help_topic,
                       .BlankZero = true};
  };
  // Kind is left at its default here. ShownValue takes kNumber to mean a typed column, so setting
  // that would show the reading in place of the derived elevation.
  const auto derived = [&](const std::string& heading) {
    return SheetColumn{
        .Heading = heading, .Mask = "#####.##", .BlankZero = true, .Color = colors.AccentColor1};
  };
  std::vector<SheetColumn> columns = {{" STATION  ", "######.#", CellKind::kNumber, 401},
                                      {"  ELEV.   ", "#####.##", CellKind::kNumber, 402},
                                      reading("  Rod   ", "###.##", 403),
                                      derived("Rod Elev  ")};
  for (int set = 1; set <= kSetCount; ++set) {
    columns.push_back(reading(" Depth#" + IntToText(set) + " ", "####.##", 404));
    columns.push_back(derived("  Elev#" + IntToText(set) + " "));
  }
  return columns;
}

void LayOut(SectionDraft& draft) {
  Worksheet& sheet = draft.Sheet;
  sheet.Hints = {{"<ALT-E> Edit Name, H.I, WSLs & Elev. Formula", 24, 20},
                 {"<ALT-R> Re-calc all   <ALT-S> Shift entire XS   <ALT-G> View XS plot", 25, 1}};
  sheet.Columns = Columns(draft.Colors());
  // Once scrolled, the columns start at 18, which keeps 1 to 17 free for the labels of
  // DrawPointLabels.
  sheet.Layout = {.HeadingRow = 5, .FirstRow = 6, .Left = 1, .ScrolledLeft = kLabelWidth + 1};
  // From row 6 on, 18 rows reach down to row 23, just above the hints in rows 24 and 25. One more
  // would run into them.
  sheet.Rules = {.VisibleRows = 18,
                 .Paging = {.Step = 17,
                            .NearTop = 21,
                            .FirstRows = 21,
                            .NearEnd = 34,
                            .LastRows = 17,
                            .EndPageRows = 17,
                            .EndKeyRows = 17},
                 .MaxRows = kMaxPoints,
                 .HomeTakesFirstColumn = true};
  sheet.LeaveOnHomeEnd = true;
  sheet.KeysHelpTopic = 400;
  // These callbacks hold the draft and its sheet by reference, so the draft must not be copied or
  // moved after this point.
  sheet.DrawUnder = [&] { DrawHeader(draft); };
  sheet.DrawOver = [&] { DrawPointLabels(draft); };
  sheet.AdjustCell = [&](Cell cell, SheetColumn& look) {
    // Colours the whole row of the cursor, derived columns included.
    if (cell.Row == sheet.Cursor.Row) look.Color = draft.Colors().AccentColor5;
  };
}

void AddCommands(SectionDraft& draft) {
  Worksheet& sheet = draft.Sheet;
  draft.Walk.Open = [&] { OpenSection(draft); };
  AddSectionKeys(draft.App.Ui, sheet, draft.Walk);
  // Set after AddSectionKeys, so that these commands win where both name the same key.
  sheet.Commands[key::kCtrlPgDn] = [&] { NextSection(draft); };
  sheet.Commands[key::kCtrlPgUp] = [&] { PreviousSection(draft); };
  sheet.Commands[key::kLeft] = [&] { MoveLeft(sheet); };
  sheet.Commands[key::kCtrlIns] = [&] { InsertPoint(draft, sheet.Cursor.Row); };
  sheet.Commands[key::kCtrlDel] = [&] { DeletePoint(draft, sheet.Cursor.Row); };
  sheet.Commands[key::Alt('E')] = [&] { EditSectionInformation(draft); };
  sheet.Commands[key::Alt('R')] = [&] { RecalculateAllPoints(draft); };
  sheet.Commands[key::Alt('S')] = [&] { ShiftWholeSection(draft); };
  sheet.Commands[key::Alt('G')] = [&] { ShowPlot(draft); };
}

}  // namespace

void BottomProfileWorksheet(FieldData& app) {
  // The worksheet needs a section to open, so an empty study gets a blank one first; if that fails
  // there is nothing to edit.
  if (app.Data.Study.Sections.empty() && !AppendBlankSection(app)) return;
  SectionDraft draft{app};
  LayOut(draft);
  AddCommands(draft);

  Worksheet& sheet = draft.Sheet;
  // Counts real points only. SetValue relies on this, as it takes the row with this index for the
  // blank one.
  sheet.RowCount = [&] { return draft.Section.PointCount(); };
  sheet.Get = [&](Cell cell) { return ShownValue(draft, cell); };
  sheet.Set = [&](Cell cell, float value) { return SetValue(draft, cell, value); };
  sheet.AfterEdit = [&](Cell cell, KeyCode pressed) {
    // Runs after the value is stored, so the order of stations is tested on the new one. The key
    // goes back unchanged and still moves the cursor.
    if (cell.Column == kStation) AfterStationEdit(draft, cell.Row, pressed);
    return pressed;
  };
  sheet.Save = [&] { return SaveDraft(draft); };
  // Takes the section from the study again, which throws away the edits in the draft.
  sheet.Discard = [&] { LoadDraft(draft); };
  sheet.Leave = [&] { return Leave(draft); };
  // Comes after the callbacks are set, because opening already draws the sheet, and before
  // RunWorksheet, because until then the draft holds no section.
  OpenSection(draft);
  RunWorksheet(app.Ui, sheet);
}

}  // namespace vardune::fielddata
