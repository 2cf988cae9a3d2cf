/*
 * Lets the user try roughness values on one cross-section at a time and see the velocities they
 * lead to. The work is done on a copy of the study: Calculate turns the copy into a result, and
 * the cells and the figures below them are drawn from that result. A typed n therefore shows no
 * effect until the user recalculates or changes the parameters. Open starts a section by saving
 * pending changes, taking a new copy and calculating; it serves the first section directly and
 * later ones through the section walk. The sheet must be laid out and its callbacks set before
 * Open, which may draw it.
 */
#include "hydraulics/roughness_worksheet.h"

#include <algorithm>
#include <cmath>

#include "hydraulics/context_help.h"
#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/method_names.h"
#include "hydraulics/lib/stage_discharge.h"
#include "hydraulics/lib/velocity_setup.h"
#include "hydraulics/quick_velocity_plot.h"
#include "hydraulics/setting_view.h"
#include "hydraulics/velocity_dialogs.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/choosers.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/section_sheet.h"

namespace vardune::hydraulics {
namespace {

// The values are positions in the columns that LayOut builds, so both must change together. The
// velocity of set 1 is column 5, that of set 2 column 6.
enum Column { kStation, kDepth, kGivenN, kCalcN, kCalcVel, kFirstVelocity };

// Edited has to be declared before Walk, which is initialised from it.
struct RoughnessSheet {
  Morlex& App;
  Study Edited;
  SectionWalk Walk{Edited};
  Worksheet Sheet;

  // As last calculated: an edited n takes effect only with the next calculation.
  float Stage = 0;
  float Flow = 0;
  CalibratedSection Result;

  // Looks the section up anew at each call and so follows the walk. Do not keep the reference
  // across Open, which replaces Edited.
  CrossSectionRecord& Section() { return Edited.Section(Walk.Number); }
};

// The level that the section's WSL method gives at a flow, if that is a calibration flow.
float ModelledLevel(const RoughnessSheet& roughness, float flow) {
  const HeaderRecord& header = roughness.Edited.Header;
  for (int index = 0; index < header.CalibrationFlowCount; ++index) {
    // This is an exact comparison of floats, so a flow that differs in the last digit finds no
    // level. If a flow occurs twice, the first one counts.
    if (header.CalibrationFlows[index] != flow) continue;
    // Section numbers count from 1 and the level table from 0: section 3 is looked up at index 2.
    return GetWsl(roughness.Edited, roughness.App.Table, {roughness.Walk.Number - 1, index});
  }
  return 0;
}

void Calculate(RoughnessSheet& roughness) {
  const CrossSectionRecord& section = roughness.Section();
  // Set 0 means that there is no calibration pair, and stage and flow become 0. Otherwise the set
  // counts from 1, so set 2 reads index 1.
  const int set = section.VelSet;
  roughness.Stage = set != 0 ? section.CalStage[set - 1] : 0;
  roughness.Flow = set != 0 ? section.GivenFlow[set - 1] : 0;
  const float modelled = ModelledLevel(roughness, roughness.Flow);

  CalibratedSection& result = roughness.Result;
  // The modelled level goes first and the given stage stands in for it. With no modelled level and
  // a stage of 101.2, the velocities are calculated at 101.2.
  result.Wsl = modelled != 0 ? modelled : roughness.Stage;
  result.Model = CalibrateCrossSection(roughness.Edited.Header, section);
  // Without a positive level the flow is passed as 0, whatever the calibration set gives.
  result.Cells =
      ComputeCellVelocities(result.Model, result.Wsl > 0 ? roughness.Flow : 0, result.Wsl);
  if (result.Model.SteepVertical == 0) return;
  // The new figures are drawn before the notice, so that the user sees what the warning is about.
  DrawWorksheet(roughness.App.Ui, roughness.Sheet);
  ShowNotice(roughness.App.Ui, {"   WARNING: One or more Vel Regression B slope(s) > 3.0\xFE"
                                "   Recommend using 1-vel or Depth Calibration Method. Hit key...",
                                12, 64, Tone{100, 2}});
}

// Tells whether anything had to be put right.
bool TidySettings(CrossSectionRecord& section) {
  // Comparing with a full copy catches changes made by the loop, the clamp and
  // CompleteVelocitySetup alike.
  const CrossSectionRecord before = section;
  for (PointRecord& point : section.Points) {
    // The sign is left out of the test: -0.03 is kept as it is, while 1.5 and -1.5 both become 0.
    const float size = std::abs(point.GivenN);
    if (size > 1 || size < kHydraulicRules.SmallestRoughness) point.GivenN = 0;
  }
  section.Nmax = std::clamp(section.Nmax, 0.0f, 1.0f);
  CompleteVelocitySetup(section);
  return section != before;
}

// Drops whatever is in Edited, so changes to the section left behind must be settled before this
// runs.
void Open(RoughnessSheet& roughness) {
  Morlex& app = roughness.App;
  // The points are loaded and tidied in the data set itself, before the copy is taken. Edited then
  // starts out equal to the study, and tidying does not pass for an edit.
  if (TidySettings(LoadSectionPoints(app.Data, roughness.Walk.Number))) app.Data.ChangedFlag = true;
  SaveIfChanged(app.Ui, app.Data);
  roughness.Edited = app.Data.Study;
  // The new section may have fewer points than the row on which the cursor stood.
  roughness.Sheet.Cursor = {};
  Calculate(roughness);
  if (roughness.Section().VelSet != 0) return;
  DrawWorksheet(app.Ui, roughness.Sheet);
  ShowNotice(app.Ui, {"WARNING: Cannot find Stage/Discharge pair to calibrate Depth Model.", 8});
}

float ValueAt(RoughnessSheet& roughness, Cell cell) {
  // RowCount reports one row even for a section without points, so this row gets asked for and has
  // nothing behind it.
  if (roughness.Section().Points.empty()) return 0;
  const PointRecord& point = roughness.Section().Points[cell.Row];
  const CalibratedSection& result = roughness.Result;
  switch (cell.Column) {
    case kStation:
      return point.Station;
    case kDepth:
      // A point above the water gets a negative depth: level 101.2 and elevation 102.0 give -0.8.
      // Without a positive level the depth is 0.
      return result.Wsl > 0 ? result.Wsl - point.Elevation : 0;
    case kGivenN:
      return point.GivenN;
    case kCalcN:
      // The calculated cells are indexed by point, so Result must belong to the section on
      // display; Open sees to this by calculating at once.
      return result.Model.Cells[cell.Row].CellRoughness;
    case kCalcVel:
      return result.Cells.Velocities[cell.Row];
    default:
      // Column 5 reads Velocities[0] and column 7 reads Velocities[2].
      return point.Velocities[cell.Column - kFirstVelocity];
  }
}

bool SetGivenN(RoughnessSheet& roughness, int row, float n) {
  if (n < 0 || n > 1) return RefuseEntry(roughness.App.Ui, "Entry out of range. Hit key...", 8);
  // Four decimals are kept, so 0.03456 is stored as 0.0346. An entry of 0 is accepted.
  roughness.Section().Points[row].GivenN = RoundToDecimals(n, 4);
  return true;
}

void AdjustCell(RoughnessSheet& roughness, Cell cell, SheetColumn& look) {
  const ColorRoles& colors = roughness.App.Ui.Colors;
  if (cell.Column == kGivenN) {
    // A section without points has nothing to type into, but the other keys must still work.
    if (roughness.Section().Points.empty()) look.Kind = CellKind::kSwitch;
  } else if (cell.Column == kCalcN || cell.Column == kCalcVel) {
    // Calculated columns keep their colour on every row. Station, depth and the measured
    // velocities show the cursor's row instead, and Given N is left as the worksheet has it.
    look.Color = colors.AccentColor4;
  } else {
    look.Color = cell.Row == roughness.Sheet.Cursor.Row ? colors.FieldColor : colors.AccentColor1;
  }
}

void DrawSettings(RoughnessSheet& roughness) {
  const Ui& ui = roughness.App.Ui;
  const HeaderRecord& header = roughness.Edited.Header;
  const CrossSectionRecord& section = roughness.Section();
  const bool manning = header.VelocityAlgorithm == VelocityAlgorithm::kRoughness;
  // Regression counts only under the roughness algorithm, so the settings that belong to it get
  // false under another algorithm, even if the section's method is still regression.
  const bool regression = manning && section.VelocityMethod == VelocityMethod::kRegression;
  const auto number = [](float value) { return FormatField(value, kParameterMask); };

  ClearRow(1, ui.Colors.LauncherBarColor);
  FastPrint("Roughness/Velocity Distribution Factors     XS # " + IntToText(roughness.Walk.Number) +
                " of " + IntToText(roughness.Edited.CrossSectionCount()) +
                "   XS Name: " + TrimText(section.SectionName),
            1, 1, ui.Colors.LauncherBarColor);
  ClearRow(2, ui.Colors.FieldColor);  // A long name runs on into it.
  ShowSetting(ui, {2, 1, 21},
              "Velocity ALGORITHM:  ", VelocityAlgorithmName(header.VelocityAlgorithm));
  ShowSetting(ui, {3, 1, 30},
              "Velocity Calculation METHOD:  ", VelocityMethodName(section.VelocityMethod),
              manning);
  ShowSetting(ui, {3, 58, 75}, "Calibration Set:", IntToText(section.VelSet));
  ShowSetting(ui, {4, 1, 6}, "Nmin:", number(section.Nmin), manning);
  ShowSetting(ui, {4, 16, 21}, "Nmax:", number(section.Nmax), manning);
  // The blank after No makes it as long as Yes, so no letter of an earlier Yes stays on the
  // screen.
  ShowSetting(ui, {4, 30, 45}, "Use Nmin/Nmax?", section.UseNLimits ? "Yes" : "No ", manning);
  ShowSetting(ui, {4, 60, 75}, "Use Given N's?", header.UseGivenN ? "Yes" : "No ");
  ShowSetting(ui, {5, 1, 33}, "Variable Roughness Coefficient:", number(header.VRC));
  ShowSetting(ui, {5, 50, 67}, "Regression BMAX:", number(header.BMAX), regression);
  ShowSetting(ui, {6, 1, 15}, "BETA Control: ",
              IntToText(header.BetaControl) + "  " +
                  BetaControlText(header.BetaControl, BetaWording::kDialog),
              regression);
}

void DrawResults(const RoughnessSheet& roughness) {
  const ColorRoles& colors = roughness.App.Ui.Colors;
  // The names are bound by position and rely on the field order of CalibratedSection.
  const auto& [model, wsl, cells] = roughness.Result;
  struct Figure {
    SettingPlace Place;
    std::string_view Label;
    float Value = 0;
    std::string_view Mask;
  };
  std::vector<Figure> figures = {
      {{23, 1, 12}, "Calib WSL:", roughness.Stage, "#######.###"},
      {{23, 23, 33}, "Calc WSL:", wsl, "#######.###"},
      {{23, 44, 50}, "VAF:", cells.Vaf, "####.####"},
      {{24, 1, 13}, "Calib Flow:", roughness.Flow, "########.##"},
      {{24, 23, 34}, "Calc Flow:", cells.CalculatedFlow, "########.###"}};
  // The dual rating flow is worked out here from the level on display, and its place in row 24
  // stays unused for other sections.
  if (model.UsesDualRating) {
    figures.push_back(
        {{24, 44, 57}, "DualSDR Flow:", DualRatingFlow(model.Section, wsl), "########.###"});
  }
  // The masks of row 24 reach into the labels after them; the figures are written last, whole.
  for (const Figure& figure : figures) {
    FastPrint(figure.Label, figure.Place.Row, figure.Place.LabelColumn, colors.StatusLineColor);
  }
  for (const Figure& figure : figures) {
    FastPrint(FormatField(figure.Value, figure.Mask), figure.Place.Row, figure.Place.ValueColumn,
              colors.ListWindowColor);
  }
}

void EditParameters(RoughnessSheet& roughness) {
  const Ui& ui = roughness.App.Ui;
  // The dialogue edits the header and the section in place, so a copy of the whole study is what
  // shows whether anything changed.
  const Study before = roughness.Edited;
  EditVelocityParameters(ui, roughness.Edited.Header, roughness.Section(),
                         [&] { DrawWorksheet(ui, roughness.Sheet); });
  if (roughness.Edited == before) return;
  // These edits do not pass through the sheet's Set, so the change has to be flagged by hand.
  roughness.Sheet.Changed = true;
  // Must precede Calculate, which reads the calibration set and the other settings from this
  // section.
  CompleteVelocitySetup(roughness.Section());
  Calculate(roughness);
}

void AddCommands(RoughnessSheet& roughness) {
  Morlex& app = roughness.App;
  Worksheet& sheet = roughness.Sheet;
  AddSectionKeys(app.Ui, sheet, roughness.Walk);
  sheet.Commands[key::Alt('X')] = [&] {
    // The list is given the current section's number; if the user picks nothing, the sheet stays
    // where it is.
    const auto chosen = SelectCrossSection(app.Ui, roughness.Edited, roughness.Walk.Number);
    if (chosen) GoToSection(app.Ui, sheet, roughness.Walk, *chosen);
  };
  sheet.Commands[key::Alt('R')] = [&] { Calculate(roughness); };
  sheet.Commands[key::Alt('E')] = [&] { EditParameters(roughness); };
  sheet.Commands[key::Alt('G')] = [&] {
    // Plots the last calculated result, so an n typed since then is not in it. OffsetCells belongs
    // to the application, which lets the user's choice outlast this sheet.
    PlotQuickVelocities(app.Ui, roughness.Edited.Header, roughness.Result, app.OffsetCells);
    // Needed because the plot returns with the screen in graphics mode.
    ResetTextScreen(app.Ui);
  };
}

void LayOut(Worksheet& sheet) {
  sheet.Hints = {{"<ALT-X>ChooseXS  <ALT-R>Re-calc  <ALT-E>Edit parms  <ALT-G>Graph", 25}};
  sheet.Columns = {{.Heading = "  Station", .Mask = "######.#", .Margin = 0},
                   {"  Depth ", "####.##"},
                   {"Given N ", kParameterMask, CellKind::kNumber, topic::kGivenN},
                   {"Calc N ", "##.###"},
                   {" CalcVel ", "#####.##"}};
  for (int set = 1; set <= kSetCount; ++set) {
    sheet.Columns.push_back(
        {.Heading = "  VEL" + IntToText(set) + "  ", .Mask = "###.##", .Margin = 2});
  }
  // Blanking starts at Given N, so a station or a depth of 0 is still shown as a figure.
  for (int column = kGivenN; column < Count(sheet.Columns); ++column)
    sheet.Columns[column].BlankZero = true;
  sheet.Layout = {.HeadingRow = 7, .FirstRow = 8};
  // Fifteen rows from row 8 end at row 22, just above the results in rows 23 and 24 and the hints
  // in row 25.
  sheet.Rules = {.VisibleRows = 15, .Paging = {.Step = 14}};
  sheet.LeaveOnHomeEnd = true;
}

}  // namespace

void EditRoughnessWorksheet(Morlex& app) {
  if (!RequireSections(app)) return;
  RoughnessSheet roughness{app};
  Worksheet& sheet = roughness.Sheet;
  LayOut(sheet);
  AddCommands(roughness);
  sheet.DrawUnder = [&] {
    DrawSettings(roughness);
    DrawResults(roughness);
  };
  // At least one row is reported, so that the sheet has a cell for its cursor; ValueAt and
  // AdjustCell allow for the missing point.
  sheet.RowCount = [&] { return std::max(roughness.Section().PointCount(), 1); };
  sheet.Get = [&](Cell cell) { return ValueAt(roughness, cell); };
  sheet.Set = [&](Cell cell, float n) { return SetGivenN(roughness, cell.Row, n); };
  sheet.AdjustCell = [&](Cell cell, SheetColumn& look) { AdjustCell(roughness, cell, look); };
  sheet.Save = [&] { return SaveEditedStudy(app.Ui, app.Data, roughness.Edited); };
  roughness.Walk.Open = [&] { Open(roughness); };
  Open(roughness);
  RunWorksheet(app.Ui, sheet);
}

}  // namespace vardune::hydraulics
