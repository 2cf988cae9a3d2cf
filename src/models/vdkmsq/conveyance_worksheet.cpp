/*
 * Runs the worksheet in which each section gets its calibration set, its beta and its active flag.
 * The callbacks that LayOut and EditConveyanceWorksheet hand to the worksheet share one
 * ConveyanceSheet and edit the study in place, with a copy kept to go back to. Two flags steer the
 * flow: Changed stands for edits not yet saved, NeedsProcessing for levels that lag behind the
 * saved settings. Saving clears the first and sets the second, and a run that saves clears the
 * second. Leaving settles them in that order.
 */
#include "models/vdkmsq/conveyance_worksheet.h"

#include <cmath>

#include "models/vdkmsq/conveyance_setup.h"
#include "models/vdkmsq/help.h"
#include "models/vdkmsq/process_wsls.h"
#include "models/vdkmsq/rating_graph.h"
#include "models/vdkmsq/wsl_table_file.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/worksheet.h"

namespace vardune::models::vdkmsq {
namespace {

// The values index the worksheet's columns, so they must keep the order in which LayOut lists
// them.
enum Column { kSection, kCalibrationSet, kBeta, kActive, kStatus };

constexpr int kRefusalRow = 20;

// The study is edited in place.
struct ConveyanceSheet {
  ModelApp& App;
  // A reference to the study of the application, so edits take effect there at once, before any
  // save.
  vardune::Study& Study;
  vardune::Study Saved;  // What a No to the save question goes back to.
  // One flag for each section, by index. It is not part of the study, so comparing Study with
  // Saved does not see a change here.
  ActiveSections Active;
  bool NeedsProcessing = false;  // The stored levels do not follow from the saved settings.
  SectionNotes RunNotes;         // What the last run that was saved said of each section.
  Worksheet Sheet{};
};

// The worksheet deals in floats, so the active flag travels as 1 or 0, and SetCell reads it back
// the same way.
float ShownValue(const ConveyanceSheet& sheet, Cell cell) {
  const CrossSectionRecord& section = sheet.Study.Sections[cell.Row];
  if (cell.Column == kActive) return sheet.Active[cell.Row] ? 1 : 0;
  return cell.Column == kBeta ? section.ConveyanceBeta : static_cast<float>(section.CalSet);
}

std::string ShownText(const ConveyanceSheet& sheet, Cell cell) {
  const CrossSectionRecord& section = sheet.Study.Sections[cell.Row];
  if (cell.Column == kSection) {
    return FormatPicture("### ", {cell.Row + 1}) + FitText(section.SectionName, 10);
  }
  const bool off_thalweg = section.Szf != section.Thalweg;
  // The notes are empty until a run and after each save, so the row is checked against their count
  // before it is used.
  const std::string note =
      cell.Row < Count(sheet.RunNotes) ? sheet.RunNotes[cell.Row] : std::string();
  // The warning is shortened when it has to share the status column with a note from the run.
  if (note.empty()) return off_thalweg ? " Warning: S.Z.F. not equal to Thalweg" : "";
  return " " + note + (off_thalweg ? "; SZF <> Thalweg" : "");
}

bool SetCalibrationSet(const Ui& ui, CrossSectionRecord& section, float value) {
  // The comparison with floor refuses fractions such as 2.5, and a NaN too, since that is unequal
  // to itself.
  if (value < 1 || value > kSetCount || value != std::floor(value)) {
    return RefuseEntry(ui, " Uh uh. Range is 1 to 5.", kRefusalRow);
  }
  const int set = NearestInt(value);
  // A section without any data gets the notice but still takes the number; only where other sets
  // have data is an empty set refused.
  if (section.CalSetCount == 0) {
    ShowNotice(ui, {" You have no Given Stages or Flows for this Cross-section! ", 8, 0, {100, 2}});
  } else if (!HasCalibrationSet(section, set)) {
    return RefuseEntry(ui,
                       "   You have no Given Stage or Flow for that set! You must select a CalSet "
                       "with available data. Hit key...",
                       8, 60);
  }
  section.CalSet = set;
  return true;
}

bool SetCell(ConveyanceSheet& sheet, Cell cell, float value) {
  const Ui& ui = sheet.App.Ui;
  CrossSectionRecord& section = sheet.Study.Sections[cell.Row];
  // What counts as a valid beta depends on the adjustment type of the header, so the same number
  // can be accepted under one type and refused under another. A refused entry leaves the record as
  // it was.
  const BetaAdjustment adjustment = sheet.Study.Header.BetaAdjustmentType;
  if (cell.Column == kCalibrationSet) return SetCalibrationSet(ui, section, value);
  if (cell.Column == kActive) {
    sheet.Active[cell.Row] = value != 0;
  } else if (IsValidBeta(adjustment, value)) {
    section.ConveyanceBeta = value;
  } else {
    return RefuseEntry(ui,
                       adjustment == BetaAdjustment::kSubstrateSize
                           ? " Uh uh. SUBSTRATE size cannot be less than zero."
                           : " Uh uh. Range is -1.0 to 1.0 for BETA Factor",
                       kRefusalRow);
  }
  return true;
}

bool SaveSettings(ConveyanceSheet& sheet) {
  // Comes first: if the file cannot be written, the edits still count as unsaved and the copy to
  // go back to stays the old one.
  if (!SaveDataFile(sheet.App.Ui, sheet.App.Data)) return false;
  sheet.Saved = sheet.Study;
  // The stored levels were worked out before this save, so they now need a new run.
  sheet.NeedsProcessing = true;
  sheet.RunNotes.clear();  // they told of the levels of the settings before
  sheet.Sheet.Changed = false;
  return true;
}

void EditSetup(ConveyanceSheet& sheet) {
  EditConveyanceSetup(sheet.App.Ui, sheet.Study, [&] { DrawWorksheet(sheet.App.Ui, sheet.Sheet); });
  // The questions may have been left without a change, so the study is compared. The |= keeps the
  // mark of earlier edits, such as an active flag, that the comparison would not show.
  sheet.Sheet.Changed |= sheet.Study != sheet.Saved;
}

// Unlike the run, a No here keeps the edits.
void ShowGraph(ConveyanceSheet& sheet) {
  Ui& ui = sheet.App.Ui;
  // Any answer but Yes, or a save that fails, ends here without a graph. With nothing changed the
  // question is not asked.
  if (sheet.Sheet.Changed && !(AskSaveChanges(ui) == Answer::kYes && SaveSettings(sheet))) return;
  PlotConveyanceRatingCurve(ui, sheet.Study, sheet.Active);
  ResetTextScreen(ui);
  // Compared afresh, so that a difference from the saved copy that arose while the graph was up
  // counts as an unsaved edit.
  sheet.Sheet.Changed = sheet.Study != sheet.Saved;
}

RunOutcome Process(ConveyanceSheet& sheet) {
  const RunOutcome outcome = ProcessAndSaveWsls(sheet.App, sheet.Active, sheet.RunNotes);
  // When nothing was saved the flag stays as it was, so leaving the worksheet asks for the run
  // again.
  if (outcome != RunOutcome::kNothingSaved) sheet.NeedsProcessing = false;
  // The run works on the same study through App, so what it leaves there becomes the state that
  // later edits are compared with.
  sheet.Saved = sheet.Study;
  return outcome;
}

bool MayLeave(ConveyanceSheet& sheet) {
  const Ui& ui = sheet.App.Ui;
  // Has to come before the test of NeedsProcessing, because a save made here sets that flag.
  if (!SettleChanges(ui, sheet.Sheet)) return false;
  if (!sheet.NeedsProcessing) return true;
  DrawWorksheet(ui, sheet.Sheet);
  // Clears from the row under the grid to the foot of the screen: 8 + 15 = 23, or 22 when the grid
  // has 14 rows.
  ClearRect(FullRows(sheet.Sheet.Layout.FirstRow + sheet.Sheet.Rules.VisibleRows, kScreenRows),
            ui.Colors.FieldColor);
  const Answer again = AskNotice(
      ui, {"   You have changed your data but have NOT re-processed your Channel Conveyance WSLs. "
           "Re-process now, <Y>es or <N>o or <ESC> to return to worksheet?",
           14,
           60,
           {100, 2}});
  // No leaves with the old levels in place; Esc goes back to the worksheet.
  if (again != Answer::kYes) return again == Answer::kNo;
  // A run that saved nothing keeps the user in the worksheet.
  if (Process(sheet) == RunOutcome::kNothingSaved) return false;
  while (true) {
    const KeyCode choice = ShowNotice(
        ui, {"  <1>  Return to Channel Conveyance Worksheet \xFE <ESC> Exit to MORLEX Main Menu",
             14,
             48,
             {},
             NoticeStyle::kInfo});
    if (choice == '1' || choice == key::kEsc) return choice == key::kEsc;
  }
}

// The callbacks hold `conveyance` by reference, so it must stay in place for as long as the
// worksheet runs.
void LayOut(ConveyanceSheet& conveyance) {
  const Ui& ui = conveyance.App.Ui;
  Worksheet& sheet = conveyance.Sheet;
  const int count = conveyance.Study.CrossSectionCount();
  sheet.Title = {"Channel Conveyance Calibration Setup"};
  sheet.Hints = {{"<ALT-E>dit global parms  <ALT-G>raph  <F1>Help", 24},
                 {"<ALT-P>rocess WSLs  <ALT-W>SL table  <ESC>Quit to MORLEX Main Menu", 25}};
  sheet.Columns = {{"  XS           "},
                   {" CalSet", "######", CellKind::kNumber, topic::kCalibrationSet},
                   {"    BETA ", "###.####", CellKind::kNumber, topic::kBeta},
                   {" ACTIVE", "", CellKind::kYesNo, topic::kActive},
                   {PadRight(" Status", 42)}};
  sheet.Layout = {.HeadingRow = 7, .FirstRow = 8, .Left = 1};
  // Up to 15 sections fit in 15 rows at once; from 16 on the grid shows 14 rows at a time.
  sheet.Rules = {.VisibleRows = count >= 16 ? 14 : 15, .WrapsAtEnds = false};
  sheet.LeaveOnHomeEnd = true;
  sheet.Cursor.Column = kCalibrationSet;
  sheet.DrawUnder = [&] {
    DrawConveyanceSetup(ui, conveyance.Study.Header);
    if (sheet.Changed || conveyance.NeedsProcessing) {
      FastPrint("ALT-P", 25, 2, ui.Colors.PickerTitleColor);
    }
  };
  // The count is copied when the sheet is laid out, so the number of sections must not change
  // while it is open.
  sheet.RowCount = [count] { return count; };
  sheet.Get = [&](Cell cell) { return ShownValue(conveyance, cell); };
  sheet.GetText = [&](Cell cell) { return ShownText(conveyance, cell); };
  sheet.AdjustCell = [&](Cell cell, SheetColumn& look) {
    if (!conveyance.Active[cell.Row]) look.Color = ui.Colors.ShadowColor;
  };
  sheet.Set = [&](Cell cell, float value) { return SetCell(conveyance, cell, value); };
}

}  // namespace

void EditConveyanceWorksheet(ModelApp& app) {
  Study& study = app.Data.Study;
  // All sections start active each time the worksheet opens. When the conveyance levels are still
  // those of an empty plane, a run is called for even without an edit.
  ConveyanceSheet conveyance{.App = app,
                             .Study = study,
                             .Saved = study,
                             .Active = ActiveSections(study.Sections.size(), true),
                             .NeedsProcessing = app.Levels.Conveyance == hydraulics::WslPlane{}};
  LayOut(conveyance);
  Worksheet& sheet = conveyance.Sheet;
  sheet.Commands = {{key::Alt('E'), [&] { EditSetup(conveyance); }},
                    {key::Alt('G'), [&] { ShowGraph(conveyance); }},
                    {key::Alt('W'), [&] { WriteWslTable(app); }}};
  // Edits are settled first, so that the run starts from settings that were saved or restored; if
  // that is refused, there is no run.
  sheet.Commands[key::Alt('P')] = [&] {
    if (SettleChanges(app.Ui, sheet)) Process(conveyance);
  };
  sheet.Save = [&] { return SaveSettings(conveyance); };
  // Puts back the whole study, so answers given in the global setup go along with the cell edits.
  // The active flags are kept.
  sheet.Discard = [&] { study = conveyance.Saved; };
  sheet.Leave = [&] { return MayLeave(conveyance); };
  RunWorksheet(app.Ui, sheet);
}

}  // namespace vardune::models::vdkmsq
