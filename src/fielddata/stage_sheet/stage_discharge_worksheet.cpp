/*
 * Shows and edits the stages, given flows and SZFs of a whole study as one grid, working on a
 * copy. Drawing reads cells through ValueAt and AdjustCell, typing goes through SetValue, and they
 * all find their cross-section and set from the row number, so the row arithmetic must agree
 * between them. On opening, the flows in the caller's study are calculated and missing given flows
 * filled in before the copy is taken. Edits then stay in the copy until the sheet's Save hands it
 * to the caller's function or to SaveEditedStudy.
 */
#include "fielddata/stage_sheet/stage_discharge_worksheet.h"

#include <algorithm>

#include "fielddata/lib/calculated_flows.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/worksheet.h"

namespace vardune::fielddata {
namespace {

// Numbers the columns from left to right, so both lists in Columns must keep this order.
enum Column { kName, kSet, kStage, kGivenFlow, kCalcFlow, kSzf, kPlottingStage };

// Each cross-section has one row for each of its sets.
struct StageSheet {
  // The type is qualified because the member bears the same name.
  vardune::Ui& Ui;
  Study Edited;
  Worksheet Sheet;

  // Rows count from 0 through the whole study. If kSetCount were 3, row 7 would be section 7 / 3 =
  // 2 and set 7 % 3 = 1, both counted from 0.
  CrossSectionRecord& SectionAt(Cell cell) { return Edited.Sections[cell.Row / kSetCount]; }
  bool Compact() const { return Ui.Owner == Program::kVdkreg; }
};

float ValueAt(StageSheet& stages, Cell cell) {
  const CrossSectionRecord& section = stages.SectionAt(cell);
  const int set = cell.Row % kSetCount;
  switch (cell.Column) {
    case kSet:
      return static_cast<float>(set + 1);
    case kStage:
      return section.CalStage[set];
    case kGivenFlow:
      return section.GivenFlow[set];
    case kCalcFlow:
      return section.CalcFlow[set];
    case kSzf:
      return section.Szf;
    default:
      // The plotting stage is the height above the SZF, worked out at each read, so an edit of
      // either shows at once: stage 95.5 and SZF 92 give 3.5. A stage of 0 means that the set has
      // none, and gives 0 rather than -92.
      return section.CalStage[set] == 0 ? 0 : section.CalStage[set] - section.Szf;
  }
}

// A set without a given flow takes the calculated one.
void FillGivenFlow(CrossSectionRecord& section, int set) {
  if (section.GivenFlow[set] == 0) section.GivenFlow[set] = section.CalcFlow[set];
}

// No water flows below the thalweg, and some must flow before the river leaves its banks.
float LimitSzf(StageSheet& stages, const CrossSectionRecord& section, float szf) {
  // Both limits are themselves allowed. With a thalweg of 90 and a lowest bank of 95, 88 becomes
  // 90, 97 becomes 95, and 92 passes without a notice.
  if (szf >= section.Thalweg && szf <= section.LowBank) return szf;
  const bool too_low = szf < section.Thalweg;
  const std::string message =
      too_low ? " You cannot enter a SZF that is less than the thalweg. Setting SZF to thalweg. "
              : " You cannot enter a SZF that is greater than the *lowest* bank. Setting SZF to "
                "lowest bank. ";
  ShowNotice(stages.Ui,
             stages.Compact() ? Notice{message, 9, 0, {100, 2}} : Notice{message, 9, 48});
  return too_low ? section.Thalweg : section.LowBank;
}

bool SetValue(StageSheet& stages, Cell cell, float value) {
  CrossSectionRecord& section = stages.SectionAt(cell);
  const int set = cell.Row % kSetCount;
  if (cell.Column == kSzf) {
    // The SZF belongs to the whole cross-section, so the set plays no part and no flow is
    // recalculated.
    section.Szf = LimitSzf(stages, section, value);
    return true;
  }
  if (cell.Column == kStage) {
    section.CalStage[set] = value;
    // The new stage must be in the section before this call, which gets nothing else to work from.
    // FillGivenFlow comes last so that it copies the new calculated flow.
    RecalcSectionFlows(section);
  } else {
    section.GivenFlow[set] = value;
  }
  FillGivenFlow(section, set);
  return true;
}

void AdjustCell(StageSheet& stages, Cell cell, SheetColumn& look) {
  // Name and SZF show on the first set's row alone. The section's other rows are blank and
  // read-only there, so its one SZF is typed in one place.
  if (cell.Row % kSetCount != 0 && (cell.Column == kName || cell.Column == kSzf)) {
    look.Kind = CellKind::kReadOnly;
    look.Text = "";
  }
  const ColorRoles& colors = stages.Ui.Colors;
  const bool unused =
      std::ranges::all_of(std::array{kStage, kGivenFlow, kCalcFlow}, [&](int column) {
        return ValueAt(stages, {cell.Row, column}) == 0;
      });
  // Later colours replace earlier ones. Without graphics this is the only one set here; with
  // graphics the name, set and SZF columns take their own even in an unused row.
  if (unused) look.Color = colors.ShadowColor;
  if (!stages.Ui.HasGraphics()) return;
  if (cell.Column <= kSet || (cell.Column == kCalcFlow && !unused)) {
    look.Color = colors.AccentColor1;
  }
  if (cell.Column == kSzf) look.Color = colors.FieldColor;
  if (cell.Column == kPlottingStage && ValueAt(stages, cell) < 0) look.Color = colors.AccentColor3;
}

void ProposeSzf(StageSheet& stages) {
  // SetValue asks for no recount, so the number of calibration sets is brought up to date before
  // the search.
  RecountCalibrationSets(stages.Edited);
  CrossSectionRecord& section = stages.SectionAt(stages.Sheet.Cursor);
  const BoxColors colors = InfoColors(stages.Ui);
  const std::optional<float> best = FindBestSzf(section);
  const std::string name = TrimText(section.SectionName);
  if (!best) {
    MessageBox(" Can't do it. ", 9, 14, colors);
    return;
  }
  // A best SZF below the bed is raised to the thalweg before it is compared or offered: 88.2 with
  // a thalweg of 90 becomes 90.
  const float szf = std::max(*best, section.Thalweg);
  if (szf == section.Szf) {
    const std::string same = name + ": Calculated SZF is same as entered.";
    MessageBox(same, 9, stages.Compact() ? Count(same) : 40, colors);
    return;
  }
  const std::string question = name + ": New SZF = " + TrimLeft(FormatField(szf, "########.###")) +
                               kLineBreak + "Would you like to use it, <Y>es or <N>o?";
  if (YesNoBox(question, 9, 40, colors) != Answer::kYes) return;
  section.Szf = szf;
  // The SZF was written without going through SetValue, so the sheet is marked as changed here.
  stages.Sheet.Changed = true;
}

std::vector<SheetColumn> Columns(bool compact) {
  const auto shown = [](const char* heading, const char* mask) {
    return SheetColumn{.Heading = heading, .Mask = mask, .Margin = 2};
  };
  const auto typed = [](const char* heading, const std::string& mask, int help_topic) {
    // The added # gives a typed column one place more than the mask in the list.
    return SheetColumn{heading, "#" + mask, CellKind::kNumber, help_topic, 2};
  };
  if (compact) {
    return {{" XSEC         "},
            shown(" CAL ", "###"),
            typed("    Stage  ", "#####.###", 701),
            typed("Given Flow  ", "#######.##", 702),
            shown(" Calc.Flow  ", "#######.##"),
            typed("   S.Z.F.  ", "######.##", 703),
            shown("  Plot Stg", "######.###")};
  }
  return {{" XSEC         "},
          shown(" CAL ", "###"),
          typed("      Stage  ", "#######.###", 701),
          typed(" Given Flow  ", "########.##", 702),
          shown("  Calc.Flow  ", "########.##"),
          typed("    S.Z.F.  ", "#######.##", 703),
          shown(" Plot Stg", "#####.###")};
}

void LayOut(StageSheet& stages) {
  Worksheet& sheet = stages.Sheet;
  sheet.Title = {"STAGE-DISCHARGE CALIBRATIONS", 1, 2};
  sheet.Hints = {{" <ALT-C> Calc Best SZF for XS      <F1> Help      <ESC> when done", 25}};
  sheet.Columns = Columns(stages.Compact());
  sheet.Rules.Paging = {.Step = 19,
                        .NearTop = 23,
                        .FirstRows = 20,
                        .NearEnd = 38,
                        .LastRows = 20,
                        .EndPageRows = 19,
                        .EndKeyRows = 19};
  sheet.Rules.HomeTakesFirstColumn = true;
}

void FillMissingGivenFlows(Study& study) {
  for (CrossSectionRecord& section : study.Sections) {
    // Needs the calculated flows to be up to date, as it copies them. A set whose calculated flow
    // is 0 too stays at 0.
    for (int set = 0; set < kSetCount; ++set) FillGivenFlow(section, set);
  }
  RecountCalibrationSets(study);
}

}  // namespace

bool RecalcAllFlows(const Ui& ui, CommonDataSet& data, const StageSave& save) {
  FastPrint(" Please wait, calculating flows... ", 3, 1, ui.Colors.FieldColor);
  for (int number = 1; number <= data.Study.CrossSectionCount(); ++number) {
    FastPrint(NumberText(number), 3, 37, ui.Colors.FieldColor);
    // Section numbers start at 1 here. The points are loaded first because the calculation below
    // gets only the study.
    LoadSectionPoints(data, number);
  }
  if (RecalcAllFlows(data.Study)) {
    data.ChangedFlag = true;
    // With a `save` function its result is the answer, and SaveIfChanged is passed by.
    if (save) return save(data.Study);
  }
  SaveIfChanged(ui, data);
  return false;
}

bool StageDischargeWorksheet(Ui& ui, CommonDataSet& data, const StageSave& save) {
  // The callbacks below hold references to this and to `saved`, so both must live until
  // RunWorksheet returns.
  StageSheet stages{ui};
  Worksheet& sheet = stages.Sheet;
  bool saved = false;
  LayOut(stages);
  sheet.RowCount = [&] { return kSetCount * stages.Edited.CrossSectionCount(); };
  sheet.GetText = [&](Cell cell) { return TrimText(stages.SectionAt(cell).SectionName); };
  sheet.Get = [&](Cell cell) { return ValueAt(stages, cell); };
  sheet.Set = [&](Cell cell, float value) { return SetValue(stages, cell, value); };
  sheet.AdjustCell = [&](Cell cell, SheetColumn& look) { AdjustCell(stages, cell, look); };
  sheet.Commands[key::Alt('C')] = [&] { ProposeSzf(stages); };
  sheet.Save = [&] {
    RecountCalibrationSets(stages.Edited);
    return saved = save ? save(stages.Edited) : SaveEditedStudy(ui, data, stages.Edited);
  };

  // Drawn while the copy is still empty, so that the note about calculating appears over the
  // sheet's frame. The copy follows the calculation and the filling in, and so holds their
  // results.
  DrawWorksheet(ui, sheet);
  saved = RecalcAllFlows(ui, data, save);
  FillMissingGivenFlows(data.Study);
  stages.Edited = data.Study;
  RunWorksheet(ui, sheet);
  return saved;
}

}  // namespace vardune::fielddata
