/*
 * Runs the worksheet on which Manning values are adjusted until the backwater levels meet the
 * calibration levels. ManningSheet ties the study to the worksheet and its calculated columns, and
 * the worksheet reaches both through the callbacks that LayOut sets. Accepted entries and
 * calibrations work the profile out again, so the levels shown belong to the values beside them.
 * Commands run through one wrapper that compares the study before and after to see whether it
 * changed. The study is prepared before the copy for Discard is taken, and the columns are filled
 * before the worksheet starts.
 */
#include "models/vdkwsp/manning_worksheet.h"

#include "models/lib/backwater_reports.h"
#include "models/lib/backwater_run.h"
#include "models/lib/calibration_levels.h"
#include "models/lib/reach_manning.h"
#include "models/vdkwsp/help.h"
#include "models/vdkwsp/manning_setup.h"
#include "models/vdkwsp/preconditions.h"
#include "models/vdkwsp/report_files.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/text_printing.h"
#include "toolkit/ui/worksheet.h"

namespace vardune::models::vdkwsp {
namespace {

// The order must be that of sheet.Columns in LayOut, since a cell's column number is its position
// in that list.
enum Column {
  kSection,
  kCalibrationLevel,
  kBackwaterLevel,
  kManning,
  kLock,
  kElevationChange,
  kExpansion,
  kContraction,
  kCode
};

// The study is edited in place.
struct ManningSheet {
  // The callbacks and commands hold references to the ManningSheet itself, so it must not be
  // copied or moved once LayOut has run.
  ModelApp& App;
  // The type is qualified because the member has the same name and would otherwise hide it.
  vardune::Study& Study;
  Worksheet Sheet{};
  // Holds one entry per cross-section in each column once ComputeProfileForFlow has run.
  // ShownValue indexes it without a check, so that has to happen before the first draw.
  ManningColumns Calculated{};

  bool AtSections() const { return Study.Header.ManningMethod == ManningMethod::kAtSections; }
  void Draw() { DrawWorksheet(App.Ui, Sheet); }
};

// Gives a reference so that one mapping serves both ShownValue and SetCell. Columns not listed end
// up at Manning, so ShownValue has to deal with the calculated ones before it comes here.
float& EditedValue(Study& study, Cell cell) {
  CrossSectionRecord& section = study.Sections[cell.Row];
  switch (cell.Column) {
    case kElevationChange:
      return section.ElevationChange;
    case kExpansion:
      return section.ExpansionCoefficient;
    case kContraction:
      return section.ContractionCoefficient;
    default:
      return section.ReachManning;
  }
}

float ShownValue(const ManningSheet& sheet, Cell cell) {
  switch (cell.Column) {
    case kCalibrationLevel:
      return sheet.Calculated.CalibrationLevels[cell.Row];
    case kBackwaterLevel:
      return sheet.Calculated.BackwaterLevels[cell.Row];
    case kCode:
      return static_cast<float>(sheet.Calculated.Codes[cell.Row]);
    default:
      return EditedValue(sheet.Study, cell);
  }
}

std::string ShownText(const Study& study, Cell cell) {
  const CrossSectionRecord& section = study.Sections[cell.Row];
  // The blank after "no" makes it as wide as "yes", so a redrawn cell is fully overwritten.
  if (cell.Column == kLock) return section.ManningLocked ? "yes" : "no ";
  return FormatPicture("##  ", {cell.Row + 1}) + section.SectionName;
}

// The first cross-section has no reach below it, so nothing but an n of its own.
void AdjustCell(const ManningSheet& sheet, Cell cell, SheetColumn& look) {
  const ColorRoles& colors = sheet.App.Ui.Colors;
  const bool first = cell.Row == 0;
  if (first && (cell.Column != kManning || !sheet.AtSections())) look.Kind = CellKind::kReadOnly;
  if (first && cell.Column == kManning && !sheet.AtSections()) look.Text = "";
  // Tested first, so a locked value outside the range is shown in the shadow color and not in that
  // of a lock.
  if (!InBackwaterRange(sheet.Study.Header, cell.Row + 1)) {
    look.Color = colors.ShadowColor;
  } else if (cell.Column == kManning && (first || sheet.Study.Sections[cell.Row].ManningLocked)) {
    look.Color = colors.AccentColor5;
  }
}

// Fills the calculated columns, with no codes unless they are given.
void ComputeProfileForFlow(ManningSheet& sheet, std::vector<BackwaterStatusCode> codes = {}) {
  const Study& study = sheet.Study;
  // Gives the codes one entry per cross-section whether or not any were passed in, as ShownValue
  // reads one for each row.
  codes.resize(study.Sections.size());
  sheet.Calculated = {ManningCalibrationLevels(study, sheet.App.Levels),
                      std::vector<float>(study.Sections.size()), std::move(codes)};
  const float flow = ManningCalibrationFlow(study.Header).value_or(0);
  // Without a chosen flow the backwater column stays at the zeros just set.
  if (flow == 0) return;
  // The profile starts from the calibration level at the Starting XS. StartXs counts from 1, so a
  // start at 3 takes the level at index 2.
  const Profile profile =
      StepBackwater(study, flow, sheet.Calculated.CalibrationLevels[study.Header.StartXs - 1]);
  // Copied before the status is looked at, so a failed profile also shows the levels it returned.
  // The sheet is then drawn again to have them on screen behind the notice.
  sheet.Calculated.BackwaterLevels = profile.Levels;
  if (profile.Status == BackwaterStatusCode::kOk) return;
  sheet.Draw();
  ShowNotice(sheet.App.Ui, {" WSP-WSL calculation error: " + WorksheetFailureText(profile), 3, 60});
}

bool SetCell(ManningSheet& sheet, Cell cell, float value) {
  const Ui& ui = sheet.App.Ui;
  // Only this test refuses an entry; the cases below explain themselves in a notice and carry on.
  if ((cell.Column == kExpansion || cell.Column == kContraction) && (value < 0 || value > 1)) {
    return RefuseEntry(ui, " Out of range. Expansion/contraction values must be 0.0 to 1.0. ", 3);
  }
  const int number = cell.Row + 1;
  // Row 1 is already read-only under the BETWEEN method, so this is for a Starting XS further
  // upstream, such as XS 3 in row index 2. The entry is turned into zero and its lock is taken
  // off.
  if (cell.Column == kManning && number == sheet.Study.Header.StartXs && !sheet.AtSections()) {
    ShowNotice(ui, {"   When using BETWEEN method, Manning for Starting XS is ignored and must be "
                    "zero. Hit key... ",
                    8, 60});
    value = 0;
    sheet.Study.Section(number).ManningLocked = false;
  } else if (!InBackwaterRange(sheet.Study.Header, number)) {
    ShowNotice(ui, {"   Cross-section is not active. Changes will have no effect on calculations. "
                    "Hit key... ",
                    8, 60});
  }
  // Also written for a cross-section outside the range, where the value waits until the range
  // takes it in.
  EditedValue(sheet.Study, cell) = value;
  // No codes are passed, which blanks the code column: the codes of the last calibration described
  // values that have now been edited.
  ComputeProfileForFlow(sheet);
  return true;
}

// A locked n is not calculated: the rows above it are calculated from the measured level below
// them, which the profile no longer reaches.
void TellMissedLevels(ManningSheet& sheet) {
  const std::vector<int> missed = SectionsMissingTheirLevels(
      sheet.Study, sheet.Calculated.CalibrationLevels, sheet.Calculated.BackwaterLevels);
  if (missed.empty()) return;
  sheet.Draw();
  ShowNotice(sheet.App.Ui,
             {"   The WSP-WSL misses the CAL-WSL by more than " +
                  TrimLeft(FormatField(kMissedLevelTolerance, "#.###")) + " at XS #" +
                  NumberListText(missed) +
                  ". A locked N is not calculated: the profile arrives at its row at the level "
                  "that N gives, and the rows above it were calculated from the CAL-WSL below "
                  "them. Unlock the N, or calculate again from another one.",
              12,
              60,
              {100, 2}});
}

void CalculateManning(ManningSheet& sheet) {
  const Ui& ui = sheet.App.Ui;
  const std::optional<float> flow = RequireCalibrationFlow(sheet.App);
  if (!flow) return;
  ClearStatusLines(ui);
  FastPrint(std::string("Calculating WSP Manning values ") +
                (sheet.AtSections() ? "AT" : "BETWEEN") + " cross-sections. Please wait...",
            24, 1, ui.Colors.StatusLineColor);
  // The calibration is an argument, so it finishes before the columns it reads are replaced. The
  // profile is then worked out with the new values, and the codes go in beside it.
  ComputeProfileForFlow(
      sheet, CalibrateReachManning(sheet.Study, *flow, sheet.Calculated.CalibrationLevels));
  for (int number = 1; number <= sheet.Study.CrossSectionCount(); ++number) {
    const BackwaterStatusCode code = sheet.Calculated.Codes[number - 1];
    if (code == BackwaterStatusCode::kOk) continue;
    sheet.Draw();
    ShowNotice(ui, {CalibrationFailureText(code, number), 12, 60, {100, 2}});
    // Only the lowest failing cross-section gets a notice; the others show in the code column,
    // which F2 explains.
    break;
  }
  // Needs the new profile, as it compares the backwater levels with the calibration levels.
  TellMissedLevels(sheet);
}

void FillManning(ManningSheet& sheet) {
  const Ui& ui = sheet.App.Ui;
  ClearStatusLines(ui);
  FastPrint("Enter new Mannings for ALL cross-sections:", 24, 1, ui.Colors.StatusLineColor);
  const auto entry =
      EditField({24, 44, "##.####", ui.Colors.FieldColor}, sheet.Study.Section(1).ReachManning);
  // Without Enter, or with a value outside 0 to 1, nothing is changed.
  if (entry.Key != key::kEnter || entry.Value < 0 || entry.Value > 1) return;
  // Takes in locked values and cross-sections outside the range as well; the locks themselves stay
  // on.
  for (CrossSectionRecord& section : sheet.Study.Sections) section.ReachManning = entry.Value;
  ComputeProfileForFlow(sheet);
}

void EditParameters(ManningSheet& sheet) {
  EditManningSetup(sheet.App, [&] { sheet.Draw(); });
  // Done after Esc too, because Esc at the range questions still changes the range. Until then the
  // columns show the profile of the old settings.
  ComputeProfileForFlow(sheet);
}

// The profile is not worked out again: a lock changes no value and matters only to the next
// calibration.
void ToggleLock(ManningSheet& sheet) {
  bool& locked = sheet.Study.Sections[sheet.Sheet.Cursor.Row].ManningLocked;
  locked = !locked;
}

void WriteBackwaterCalibrationReport(ManningSheet& sheet) {
  const Ui& ui = sheet.App.Ui;
  const std::optional<float> flow = RequireCalibrationFlow(sheet.App);
  if (!flow) return;
  const auto path = ChooseBackwaterReport(ui, "SBCALRPT.TXT", " Calibration Report file: ");
  if (!path) return;
  // The report traces the calibration levels themselves, not the backwater profile shown on the
  // sheet.
  const Profile traced = TraceGivenLevels(sheet.Study, *flow, sheet.Calculated.CalibrationLevels);
  PublishBackwaterReport(ui, *path, CalibrationReport(sheet.App.Data, *path, traced));
}

void PrintReachManningTable(ManningSheet& sheet) {
  if (!WaitForPrinter()) return;
  ShowProgressLine(sheet.App.Ui, "Printing Reach Manning table. Please wait...");
  const Result<PrintedFiles> printed =
      PrintLines(ReachManningTable(sheet.App.Data, sheet.Calculated), FormFeed::kYes);
  if (printed) {
    ShowWherePrinted(sheet.App.Ui, *printed);
  } else {
    ShowNotice(sheet.App.Ui, ReportReview{}.PrintError);
  }
}

void ExplainCodes(ManningSheet& sheet) {
  std::string text = "CODES:";
  for (const std::string& meaning : ManningCodeMeanings()) text += kLineBreak + meaning;
  ShowNotice(sheet.App.Ui, {text, 8, 68, {}, NoticeStyle::kInfo});
}

void AddCommands(ManningSheet& manning) {
  // Wraps each command with a copy of the study taken beforehand. The printing and report commands
  // thus need no flag of their own, and a lock switched on or off still counts as a change. The |=
  // keeps a change noted earlier when a later command alters nothing.
  const auto add = [&manning](KeyCode code, void (*command)(ManningSheet&)) {
    manning.Sheet.Commands[code] = [&manning, command] {
      const Study before = manning.Study;
      command(manning);
      manning.Sheet.Changed |= manning.Study != before;
    };
  };
  add(key::Alt('C'), CalculateManning);
  add(key::Alt('E'), EditParameters);
  add(key::Alt('F'), FillManning);
  add(key::Alt('I'), WriteBackwaterCalibrationReport);
  add(key::Alt('L'), ToggleLock);
  add(key::Alt('P'), PrintReachManningTable);
  add(key::kF2, ExplainCodes);
  add(key::F(3), [](ManningSheet& sheet) { sheet.App.Ui.ShowFieldHelp(topic::kManningWorksheet); });
}

void LayOut(ManningSheet& manning) {
  Worksheet& sheet = manning.Sheet;
  sheet.Title = {"WSP Setup and Reach Manning Calculation Spreadsheet"};
  sheet.Hints = {
      {"<ALT-E>dit Parms <ALT-C>alc ManN <ALT-L>ock ManN <ALT-F>ill ManN <ALT-I>nfo", 24},
      {"<F1, F2, F3>Field, Codes, General Help    <ALT-P>rint    <ESC>Quit", 25}};
  // Listed in the order of the Column enum. The two columns with a heading alone, the
  // cross-section and the lock, are those that ShownText fills.
  sheet.Columns = {{" XS             "},
                   {"   CAL-WSL ", "######.###"},
                   {"   WSP-WSL ", "######.###"},
                   {"MANNING ", "##.####", CellKind::kNumber, topic::kReachManning},
                   {"Lock "},
                   {"ElevChg ", "###.###", CellKind::kNumber, topic::kElevationChange},
                   {"  Expan ", "##.####", CellKind::kNumber, topic::kExpansion},
                   {"  Contr ", "##.####", CellKind::kNumber, topic::kContraction},
                   {.Heading = "Code ", .Mask = "####", .BlankZero = true}};
  // Sixteen rows from row 8 end at row 23, just above the hints in 24 and 25, while the settings
  // panel fills rows 2 to 6. A change to one of these has to leave room for the others.
  sheet.Layout = {.HeadingRow = 7, .FirstRow = 8, .Left = 1};
  sheet.Rules.VisibleRows = 16;
  sheet.LeaveOnHomeEnd = true;
  sheet.Cursor.Column = kManning;
  sheet.DrawUnder = [&] { DrawManningSetup(manning.App); };
  sheet.RowCount = [&] { return manning.Study.CrossSectionCount(); };
  sheet.Get = [&](Cell cell) { return ShownValue(manning, cell); };
  sheet.GetText = [&](Cell cell) { return ShownText(manning.Study, cell); };
  sheet.AdjustCell = [&](Cell cell, SheetColumn& look) { AdjustCell(manning, cell, look); };
  sheet.Set = [&](Cell cell, float value) { return SetCell(manning, cell, value); };
}

void PrepareStudy(ModelApp& app) {
  Study& study = app.Data.Study;
  // Kept because the validation may choose another pair; the comparison below then marks the study
  // as changed.
  const FlowAndSet stored = ChosenPair(study.Header);
  // A failed validation only brings up a notice. The worksheet opens all the same, as values can
  // be typed in directly or another pair chosen.
  if (!ValidateCalibrationWslSet(study, app.Levels)) {
    ShowNotice(
        app.Ui,
        {"   Cannot find a Calibration Given Stage and Given Flow to set for all "
         "cross-sections.\xFE"
         "   You should only Calibrate Step-Backwater WSLs if you have a single Given Flow and "
         "Calibration Stages for all cross-sections. \xFE"
         "   Recommend returning to MORLEX and setting Calibration Stages/Given Flows. However, "
         "you "
         "may choose one of your other Q/WSL pair sets from Log/Log Regression or Channel "
         "Conveyance models, if available.",
         8, 68});
  }
  app.Data.ChangedFlag |= ChosenPair(study.Header) != stored;
  if (FillUnsetRoughnessModifiers(study.Header)) SaveDataFile(app.Ui, app.Data);
  PrepareStartingSection(study);
}

}  // namespace

void EditManningWorksheet(ModelApp& app) {
  if (!RequireFlowsAndSections(app)) return;
  PrepareStudy(app);
  // Taken after PrepareStudy, so discarding the edits goes back to the prepared study and not to
  // the one that was loaded.
  const Study on_entry = app.Data.Study;
  ManningSheet manning{app, app.Data.Study};
  LayOut(manning);
  AddCommands(manning);
  Worksheet& sheet = manning.Sheet;
  // Carries over a change made while preparing, so the sheet counts as changed before the first
  // key is hit.
  sheet.Changed = app.Data.ChangedFlag;
  sheet.Save = [&] { return SaveDataFile(app.Ui, app.Data); };
  // Assigns into the same study object, so the reference held by ManningSheet stays good.
  sheet.Discard = [&] { app.Data.Study = on_entry; };
  ComputeProfileForFlow(manning);
  RunWorksheet(app.Ui, sheet);
  // What opening the sheet settled is saved whatever became of the edits.
  app.Data.ChangedFlag = true;
}

}  // namespace vardune::models::vdkwsp
