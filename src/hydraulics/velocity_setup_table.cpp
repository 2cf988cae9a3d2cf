/*
 * Shows a table of velocity calibration settings with one row per cross-section, and lets the user
 * edit, fill, print and save it. Prepare first brings the stored study up to date and can refuse
 * to go on; the table then works on a copy of the study, which is handed back through the Save
 * callback. RunWorksheet drives the table by callbacks: values pass as floats through ValueOf and
 * SetValue, which checks before it stores, while the commands for global settings and column
 * filling change the copy directly and mark the sheet as changed.
 */
#include "hydraulics/velocity_setup_table.h"

#include <algorithm>
#include <utility>

#include "hydraulics/context_help.h"
#include "hydraulics/lib/beta_control.h"
#include "hydraulics/lib/method_names.h"
#include "hydraulics/lib/velocity_setup.h"
#include "hydraulics/setting_view.h"
#include "hydraulics/velocity_dialogs.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/data/report_head.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/report_dialog.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/worksheet.h"

namespace vardune::hydraulics {
namespace {

// The values index the sheet's Columns, so their order must match the list in LayOut.
enum Column { kSection, kMethod, kSet, kNmin, kNmax, kUseLimits };

constexpr char kTitle[] = "Velocity Calibration Setup";
// First row below the grid: LayOut shows ten rows from row 8, which end at row 17.
constexpr int kAvailableRow = 18;

// Edited is a copy, so changes stay apart from App.Data until they are saved. LeavesCellLeftward
// carries one message from CheckSet to the AfterEdit callback. The callbacks hold references to
// this object, so it must stay in place while the worksheet runs.
struct SetupSheet {
  Morlex& App;
  Study Edited;
  Worksheet Sheet;
  bool LeavesCellLeftward = false;

  bool UsesRoughness() const {
    return Edited.Header.VelocityAlgorithm == VelocityAlgorithm::kRoughness;
  }
};

// False means that the table does not open: either the save failed or a section set to depth
// calibration has no calibration set.
bool Prepare(Morlex& app) {
  ShowReportTitle(app.Ui, kTitle);
  FastPrint("Please wait, checking velocities...", 1, 30, app.Ui.Colors.FieldColor);
  CommonDataSet& data = app.Data;
  bool uncalibrated = false;
  data.ChangedFlag |= RecountCalibrationSets(data.Study);
  for (const int number : AllSectionNumbers(data.Study)) {
    CrossSectionRecord& section = LoadSectionPoints(data, number);
    // `|=` evaluates its right side whatever the flag holds, so every section is completed even
    // after the first change.
    data.ChangedFlag |= CompleteVelocitySetup(section);
    uncalibrated |= section.VelocityMethod == VelocityMethod::kDepth && section.CalSetCount == 0;
  }
  // The completed settings are saved here, apart from the user's edits, so quitting the table
  // without saving keeps them.
  if (!SaveIfChanged(app.Ui, data)) return false;
  if (uncalibrated) {
    ShowNotice(app.Ui, {"   WARNING: Calibration Stage/Discharge pairs not available at one or "
                        "cross-sections for Depth (no-vel) Calibration Method. Run Stage/Discharge "
                        "worksheet. Hit key...",
                        12, 60});
  }
  return !uncalibrated;
}

float ValueOf(const CrossSectionRecord& section, int column) {
  switch (column) {
    case kMethod:
      return static_cast<float>(section.VelocityMethod);
    case kSet:
      return static_cast<float>(section.VelSet);
    case kNmin:
      return section.Nmin;
    case kNmax:
      return section.Nmax;
    default:
      return section.UseNLimits;
  }
}

void Store(CrossSectionRecord& section, int column, float value) {
  if (column == kMethod) section.VelocityMethod = VelocityMethod{NearestInt(value)};
  if (column == kSet) section.VelSet = NearestInt(value);
  if (column == kNmin) section.Nmin = value;
  if (column == kNmax) section.Nmax = value;
  if (column == kUseLimits) section.UseNLimits = value != 0;
}

// Yes and No arrive as 1 and 0, so kUseLimits passes the test of the N limits at the end.
bool CheckRange(const Ui& ui, int column, float value) {
  const auto within = [&](float low, float high, std::string_view message) {
    return (value >= low && value <= high) || RefuseEntry(ui, message, 20);
  };
  if (column == kMethod) return within(1, 3, " Uh uh. Range is 1 to 3.");
  if (column == kSet) return within(1, kSetCount, " Uh uh. Range is 1 to 5.");
  // A roughness below 0 would turn every velocity of the section against the flow.
  return within(0, 1, " Uh uh. Range is 0 to 1.0");
}

// Returns whether the set may be stored. Depth calibration needs stage and flow for the set, the
// other methods need velocities.
bool CheckSet(SetupSheet& setup, const CrossSectionRecord& section, int set) {
  const Ui& ui = setup.App.Ui;
  if (section.VelocityMethod == VelocityMethod::kDepth) {
    return HasCalibrationSet(section, set) ||
           RefuseEntry(
               ui,
               "   Not an active Cal Set! You must choose a set with both Calibration Stage "
               "and Flow for the Depth (no-vel) Method.",
               8, 60);
  }
  if (HasVelocitySet(section, set)) return true;
  // Esc at the notice accepts the set in spite of the missing velocities and sends the cursor left
  // to the method, where another can be chosen; a different key refuses the entry.
  setup.LeavesCellLeftward =
      ShowNotice(ui, {" You have no Vels for that set! ", 8, 0, Tone{100, 2}}) == key::kEsc;
  return setup.LeavesCellLeftward;
}

// About an entry that is kept; empty when there is none.
std::string WarningAbout(const CrossSectionRecord& section, int column) {
  // An Nmax below Nmin is only warned about when typed, whereas Fill corrects it.
  if (column == kNmax && section.Nmax < section.Nmin)
    return " WARNING! Must be equal or greater than Nmin. ";
  const VelocityMethod method = section.VelocityMethod;
  if (column != kMethod || FeasibleMethod(section, method) == method) return "";
  return method == VelocityMethod::kOneVelocity
             ? "   WARNING! VelSet has no data.\xFE   Recommend using Method 3 or changing VelSet "
               "to "
               "one with data "
             : "   WARNING! Less than 2 active Given VelSets. Must use Method 1 or 3.";
}

bool SetValue(SetupSheet& setup, Cell cell, float value) {
  CrossSectionRecord& section = setup.Edited.Sections[cell.Row];
  if (!CheckRange(setup.App.Ui, cell.Column, value)) return false;
  if (cell.Column == kSet && !CheckSet(setup, section, NearestInt(value))) return false;
  // Range and set are tested before storing, but the warning needs the new value in the section,
  // so it comes after; it leaves the entry in place.
  Store(section, cell.Column, value);
  const std::string warning = WarningAbout(section, cell.Column);
  if (!warning.empty()) ShowNotice(setup.App.Ui, {warning, 8, 60, Tone{100, 2}});
  return true;
}

// `value` where the section's data allow it, else the nearest thing.
void Fill(CrossSectionRecord& section, int column, float value) {
  if (column == kMethod) {
    section.VelocityMethod = FeasibleMethod(section, VelocityMethod{NearestInt(value)});
  } else if (column == kSet) {
    // A section without velocity sets gets 0. One that lacks only the wanted set keeps its own:
    // with sets 1 and 2 present, filling 3 changes nothing.
    if (section.VelSetCount == 0) section.VelSet = 0;
    if (HasVelocitySet(section, NearestInt(value))) section.VelSet = NearestInt(value);
  } else {
    Store(section, column, value);
    // Keeps Nmin <= Nmax by moving Nmax alone: filling N Min with 0.08 over an Nmax of 0.05 makes
    // both 0.08, and filling N Max with 0.02 over an Nmin of 0.03 leaves Nmax at 0.03.
    if (column != kUseLimits) section.Nmax = std::max(section.Nmin, section.Nmax);
  }
}

FieldResult<float> AskFillValue(const SetupSheet& setup, int column) {
  const Ui& ui = setup.App.Ui;
  const SheetColumn& look = setup.Sheet.Columns[column];
  const Attribute color = ui.Colors.StatusLineColor;
  ClearStatusLines(ui);
  if (column == kSet) {
    ClearRow(22, color);
    FastPrint("For VELSET Column you may hit <ALT-H> or <ALT-L> for Highest/Lowest *FLOW*", 22, 1,
              color);
  }
  FastPrint("COLUMN:" + look.Heading, 23, 1, color);
  FastPrint("Enter value for entire column:", 24, 1, color);
  FastPrint("Column will be filled by value unless problem at xs (then gets default.)", 25, 1,
            color);

  const float current = ValueOf(setup.Edited.Sections[setup.Sheet.Cursor.Row], column);
  if (column != kUseLimits) return EditField({24, 32, look.Mask, ui.Colors.FieldColor}, current);
  // The yes/no column has no mask, so it gets a field of its own, and the answer is turned back
  // into the 1 or 0 that Store expects.
  const auto answer = EditYesNoField(24, 32, current != 0 ? 'Y' : 'N', ui.Colors.LauncherBarColor,
                                     ui.Colors.FieldColor);
  return {answer.Value == 'Y' ? 1.0f : 0.0f, answer.Key};
}

void FillColumn(SetupSheet& setup) {
  const int column = setup.Sheet.Cursor.Column;
  while (true) {
    const auto [value, pressed, changed] = AskFillValue(setup, column);
    if (pressed == key::kEsc) return;
    // Alt-H and Alt-L end the field and replace the typed number, which is why the range test is
    // passed over for them.
    const bool by_flow = column == kSet && (pressed == key::Alt('H') || pressed == key::Alt('L'));
    if (!by_flow && !CheckRange(setup.App.Ui, column, value)) continue;
    const FlowExtreme extreme =
        pressed == key::Alt('H') ? FlowExtreme::kHighest : FlowExtreme::kLowest;
    for (CrossSectionRecord& section : setup.Edited.Sections) {
      if (by_flow) {
        section.VelSet = VelocitySetAt(section, extreme);
      } else {
        Fill(section, column, value);
      }
    }
    // The sections were changed behind the worksheet's Set callback, so the change is marked here.
    setup.Sheet.Changed = true;
    return;
  }
}

std::string NumberedBetaControl(const HeaderRecord& header) {
  return IntToText(header.BetaControl) + "  " +
         BetaControlText(header.BetaControl, BetaWording::kTable);
}

// Depth is always listed, the 1-vel method from one velocity set on and regression from two on.
std::string AvailableText(const CrossSectionRecord& section, int column) {
  if (column == kSet) return "AVAILABLE:" + UsableSetsText(section);
  if (column != kMethod) return "";
  if (section.VelSetCount == 0) return "AVAILABLE: 3";
  return section.VelSetCount == 1 ? "AVAILABLE: 1 3" : "AVAILABLE: 1 2 3";
}

void DrawSettings(const SetupSheet& setup) {
  const Ui& ui = setup.App.Ui;
  const HeaderRecord& header = setup.Edited.Header;
  ShowSetting(ui, {3, 1, 21},
              "Velocity ALGORITHM:  ", VelocityAlgorithmName(header.VelocityAlgorithm));
  ShowSetting(ui, {4, 1, 33},
              "Variable Roughness Coefficient:", FormatField(header.VRC, kParameterMask));
  // BMAX and the BETA control are greyed under distribution factors, which ignore them; the VRC
  // serves both algorithms.
  ShowSetting(ui, {4, 44, 61}, "Regression BMAX: ", FormatField(header.BMAX, kParameterMask),
              setup.UsesRoughness());
  ShowSetting(ui, {5, 1, 15}, "BETA Control: ", NumberedBetaControl(header), setup.UsesRoughness());

  const Cell cursor = setup.Sheet.Cursor;
  FastPrint(AvailableText(setup.Edited.Sections[cursor.Row], cursor.Column), kAvailableRow, 19,
            ui.Colors.AccentColor4);
  int row = kAvailableRow;
  for (const char* line : {"METHODS:", "1 = 1-vel calibration", "2 = Regression calibration",
                           "3 = Depth calibration"}) {
    // The row is raised before use, so the legend fills rows 19 to 22, below the line of available
    // choices.
    FastPrint(line, ++row, 2, ui.Colors.FieldColor);
  }
}

Lines PrintedTable(const SetupSheet& setup) {
  const HeaderRecord& header = setup.Edited.Header;
  Lines lines =
      UnderTableHead(setup.App.Data.DataFileName, header, kTitle,
                     {"Velocity ALGORITHM:  " + VelocityAlgorithmName(header.VelocityAlgorithm),
                      "Variable Roughness Coefficient:" + FormatField(header.VRC, kParameterMask),
                      "Regression BMAX: " + FormatField(header.BMAX, kParameterMask),
                      "BETA Control: " + NumberedBetaControl(header) +
                          (header.BetaControl == kAverageForFew ? "." : ""),
                      "", " XS  Method   VelSet    N-min     N-max   UseMinMix"});
  for (const int number : AllSectionNumbers(setup.Edited)) {
    const CrossSectionRecord& section = setup.Edited.Section(number);
    lines.push_back(FormatPicture("###  ####      ###    ###.####  ###.####     ",
                                  {number, ValueOf(section, kMethod), section.VelSet, section.Nmin,
                                   section.Nmax}) +
                    (section.UseNLimits ? "YES        " : "NO         "));
  }
  AppendLines(lines, {"", "METHODS:", "   1 = 1-vel calibration", "   2 = Regression calibration",
                      "   3 = Depth Calibration"});
  return lines;
}

// Changes the colour only. Under distribution factors the method, the limits and their switch are
// greyed, while the set column keeps its look.
void AdjustCell(const SetupSheet& setup, Cell cell, SheetColumn& look) {
  const ColorRoles& colors = setup.App.Ui.Colors;
  if (cell.Column == kSection) {
    if (cell.Row == setup.Sheet.Cursor.Row) look.Color = colors.AccentColor4;
  } else if (cell.Column != kSet && !setup.UsesRoughness()) {
    look.Color = colors.ShadowColor;
  }
}

void EditGlobalParameters(SetupSheet& setup) {
  // The dialogue edits the header in place and reports nothing, so a copy from before it shows
  // whether anything changed.
  const HeaderRecord before = setup.Edited.Header;
  EditGlobalVelocityParameter(setup.App.Ui, setup.Edited.Header,
                              [&] { DrawWorksheet(setup.App.Ui, setup.Sheet); });
  setup.Sheet.Changed |= setup.Edited.Header != before;
}

void LayOut(Worksheet& sheet) {
  sheet.Title = {kTitle};
  sheet.Hints = {{"<ALT-E> Edit global parms    <ALT-F> Fill column", 24, 2},
                 {"<ALT-P> Print table    <F1> Help    <ESC> Quit", 25, 2}};
  sheet.Columns = {{kSectionRowHeading},
                   {" Method ", "#", CellKind::kNumber, topic::kVelocityMethod},
                   {" VelSet ", "#", CellKind::kNumber, topic::kVelocitySet},
                   {"   N Min ", "###.####", CellKind::kNumber, topic::kNmin},
                   {"   N Max ", "###.####", CellKind::kNumber, topic::kNmax},
                   {" UseMinMax ", "", CellKind::kYesNo, topic::kUseLimits}};
  sheet.Layout = {.HeadingRow = 7, .FirstRow = 8, .StatusRow = 24};
  sheet.Rules.VisibleRows = 10;
  sheet.LeaveOnHomeEnd = true;
}

}  // namespace

void EditVelocitySetupTable(Morlex& app) {
  if (!RequireSections(app) || !Prepare(app)) return;
  SetupSheet setup{app, app.Data.Study};
  Worksheet& sheet = setup.Sheet;
  LayOut(sheet);
  sheet.DrawUnder = [&] { DrawSettings(setup); };
  sheet.RowCount = [&] { return setup.Edited.CrossSectionCount(); };
  // Rows count from 0 and section numbers from 1, so row 0 is labelled as section 1.
  sheet.GetText = [&](Cell cell) { return SectionRowLabel(setup.Edited, cell.Row + 1); };
  sheet.Get = [&](Cell cell) { return ValueOf(setup.Edited.Sections[cell.Row], cell.Column); };
  sheet.Set = [&](Cell cell, float value) { return SetValue(setup, cell, value); };
  sheet.AdjustCell = [&](Cell cell, SheetColumn& look) { AdjustCell(setup, cell, look); };
  sheet.AfterEdit = [&](Cell, KeyCode pressed) {
    // Clears the flag as it reads it, so one Esc at the notice turns a single edit into a move
    // left and later edits keep their own key.
    return std::exchange(setup.LeavesCellLeftward, false) ? key::kLeft : pressed;
  };
  sheet.Commands[key::Alt('E')] = [&] { EditGlobalParameters(setup); };
  sheet.Commands[key::Alt('F')] = [&] { FillColumn(setup); };
  sheet.Commands[key::Alt('P')] = [&] { (void)PrintSheetTable(app.Ui, PrintedTable(setup)); };
  sheet.Save = [&] { return SaveEditedStudy(app.Ui, app.Data, setup.Edited); };
  RunWorksheet(app.Ui, sheet);
}

}  // namespace vardune::hydraulics
