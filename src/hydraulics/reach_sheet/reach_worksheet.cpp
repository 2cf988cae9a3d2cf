/*
 * Edits the reach figures in a working copy and puts them back into the study when the user
 * confirms. Open fills the rows and slopes, each accepted entry recomputes the whole reach, and
 * Leave compares the result with the study to find out whether there is anything to settle.
 * Opening can itself alter the study: it normalises the calculation type, replaces zero slopes and
 * fills in percentages, and the last of these is saved at once.
 */
#include "hydraulics/reach_sheet/reach_worksheet.h"

#include "graphs/reach_plan/reach_plan.h"
#include "hydraulics/lib/velocity_calibration.h"
#include "hydraulics/reach_sheet/reach_entry.h"
#include "toolkit/data/report_head.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/text_printing.h"
#include "toolkit/ui/worksheet.h"

namespace vardune::hydraulics {
namespace {

// The slope is put in after the four shared columns, so it is column 4 and the length moves to 5.
// The end position, column 6, has no name here and falls to the default of ValueAt.
enum Column { kSlopeColumn = kPercentColumn + 1, kLengthColumn };

constexpr Attribute kCurrentNameColor = kWhite;

// Rows and Slopes run parallel to the study's Sections: one index serves all three.
struct ReachSheet {
  vardune::Ui& Ui;
  CommonDataSet& Data;
  ReachCalcType Type = ReachCalcType::kDistances;
  std::vector<ReachRow> Rows;
  std::vector<float> Slopes;
  Worksheet Sheet;

  bool ByPercentages() const { return Type == ReachCalcType::kPercentages; }
};

// Returns a reference so that reading and writing a cell share one mapping from column to field.
// The slope lives in its own vector, not in the row.
float& ValueAt(ReachSheet& reach, Cell cell) {
  ReachRow& row = reach.Rows[cell.Row];
  switch (cell.Column) {
    case kDistanceColumn:
      return row.Distance;
    case kWeightColumn:
      return row.Weight;
    case kPercentColumn:
      return row.Percent;
    case kSlopeColumn:
      return reach.Slopes[cell.Row];
    case kLengthColumn:
      return row.Length;
    default:
      return row.EndPosition;
  }
}

// Adds up in double and narrows once at the end, which keeps rounding errors out of the check on
// the sum.
float PercentageSum(const ReachSheet& reach) {
  double sum = 0;
  for (const ReachRow& row : reach.Rows) sum += row.Percent;
  return static_cast<float>(sum);
}

// A study that was described by distances alone gets its percentages here, once and for good.
void Open(ReachSheet& reach) {
  Study& study = reach.Data.Study;
  // Any stored type other than percentages becomes distances, in the study itself, so the rest of
  // the sheet has just two cases to handle.
  if (study.Header.ReachCalcType != ReachCalcType::kPercentages) {
    study.Header.ReachCalcType = ReachCalcType::kDistances;
  }
  reach.Type = study.Header.ReachCalcType;
  reach.Rows = ReachRows(study);
  RecomputeReach(reach.Rows, reach.Type);

  bool filled = false;
  for (int index = 0; index < study.CrossSectionCount(); ++index) {
    CrossSectionRecord& section = study.Sections[index];
    // A slope of 0 counts as not set. The default goes into the study as well as into Slopes, so
    // Leave does not take it for an edit by the user.
    if (section.EnergySlope == 0) section.EnergySlope = kDefaultEnergySlope;
    reach.Slopes.push_back(section.EnergySlope);
    // Fills gaps only: a percentage that is already stored stays as it is, even if the recomputed
    // one differs.
    if (section.PercentOfReach == 0 && reach.Rows[index].Percent != 0) {
      section.PercentOfReach = reach.Rows[index].Percent;
      filled = true;
    }
  }
  if (filled) SaveDataFile(reach.Ui, reach.Data);
}

// Leave compares this copy with the study and Store puts it in the study's place. The length and
// the end position are not carried over.
Study EditedStudy(const ReachSheet& reach) {
  Study study = reach.Data.Study;
  study.Header.ReachCalcType = reach.Type;
  for (int index = 0; index < study.CrossSectionCount(); ++index) {
    CrossSectionRecord& section = study.Sections[index];
    section.UpstreamDistance = reach.Rows[index].Distance;
    section.WeightingFactor = reach.Rows[index].Weight;
    section.PercentOfReach = reach.Rows[index].Percent;
    section.EnergySlope = reach.Slopes[index];
  }
  return study;
}

// The check comes first, so a refused value leaves the rows as they were. A slope falls under the
// 0 to 1 range there, so 1.5 is turned down.
bool SetValue(ReachSheet& reach, Cell cell, float value) {
  if (!AcceptReachValue(reach.Ui, cell.Column, value)) return false;
  ValueAt(reach, cell) = value;
  RecomputeReach(reach.Rows, reach.Type);
  return true;
}

// The two colours cannot clash, because locking concerns the distance, weight and percent columns
// and never the name.
void AdjustCell(const ReachSheet& reach, Cell cell, SheetColumn& look) {
  LockDerivedColumn(reach.Type, cell.Column, look);
  if (cell.Column == kNameColumn && cell.Row == reach.Sheet.Cursor.Row)
    look.Color = kCurrentNameColor;
}

// The end position of the last row is the length of the whole reach; without rows it is 0. The
// sums take up rows 24 and 25.
void DrawSums(const ReachSheet& reach) {
  const float length = reach.Rows.empty() ? 0 : reach.Rows.back().EndPosition;
  DrawReachSums(reach.Ui, 24, reach.Type, PercentageSum(reach), length);
}

// If the user declines, value_or keeps the current type and the rows are recomputed under it.
// Sheet.Changed is not set here, as Leave notices a new type by comparison.
void SwitchType(ReachSheet& reach) {
  reach.Type = AskOtherReachType(reach.Ui, reach.Type).value_or(reach.Type);
  RecomputeReach(reach.Rows, reach.Type);
}

// Figures and method come from the working copy, so unsaved edits are printed too; the names and
// the header come from the study.
Lines PrintedTable(const ReachSheet& reach) {
  const Study& study = reach.Data.Study;
  Lines lines = UnderTableHead(
      reach.Data.DataFileName, study.Header, "Distance, Weighting Factor, Slope Information",
      {reach.ByPercentages() ? "Calculation Method: Percentages"
                             : "Calculation Method: Distance/Weighting Factors",
       "", " XS  XS           Upstream    Weight   Percent    Energy   Section        End",
       "NUM  Name         Distance    Factor  of Reach  Slope(%)    Length   Position",
       Repeat(kRuleCharacter, 79)});
  for (int index = 0; index < Count(reach.Rows); ++index) {
    const ReachRow& row = reach.Rows[index];
    // The eight fields of the picture take the eight values in this order, so a new column must be
    // added to both and to the headings above.
    lines.push_back(FormatPicture(
        R"(### \          \ ######.##   ####.##   ###.###  ##.#####  #####.##  ######.##)",
        {index + 1, study.Sections[index].SectionName, row.Distance, row.Weight, row.Percent,
         reach.Slopes[index], row.Length, row.EndPosition}));
  }
  lines.emplace_back();
  return lines;
}

// Changes the study in memory and flags it, without writing the file. The warning appears at every
// store, whichever column was edited.
bool Store(ReachSheet& reach) {
  reach.Data.Study = EditedStudy(reach);
  reach.Data.ChangedFlag = true;
  MessageBox(
      "   WARNING: If you have modified Slopes, you should re-calibrate Channel Conveyance WSLs in "
      "MORLEX, if any.\xFE   If you have modified Slopes or Weighting Factors or Distances, you "
      "should re-calibrate Step-Backwater WSLs in MORLEX, if any.",
      8, 68, AlertColors(reach.Ui));
  return true;
}

bool Leave(ReachSheet& reach) {
  // An empty reach skips the check, since its sum of 0 would be refused and the user could not
  // leave.
  if (!reach.Rows.empty() && !AcceptPercentageSum(reach.Ui, reach.Type, PercentageSum(reach))) {
    return false;
  }
  // Comparing whole studies means that an entry typed and then reversed does not count as a
  // change, provided the recomputed figures also match again.
  reach.Sheet.Changed = EditedStudy(reach) != reach.Data.Study;
  return SettleChanges(reach.Ui, reach.Sheet);
}

void LayOut(Worksheet& sheet) {
  sheet.Title = {"REACH INFORMATION: Distances, Weighting, Percentages and Slopes"};
  sheet.Hints = {{"<ALT-M> Method   <ALT-G> Graph", 25, 2}};
  sheet.Columns = ReachColumns();
  // Must go in at kSlopeColumn, before the length, or the columns no longer agree with ValueAt.
  sheet.Columns.insert(sheet.Columns.begin() + kSlopeColumn,
                       {" Slope ratio", "####.#####", CellKind::kNumber, kSlopeTopic});
  sheet.Rules = {.VisibleRows = 21,
                 .Paging = {.Step = 19,
                            .NearTop = 23,
                            .FirstRows = 21,
                            .NearEnd = 38,
                            .LastRows = 20,
                            .EndPageRows = 19,
                            .EndKeyRows = 19},
                 .HomeTakesFirstColumn = true};
}

}  // namespace

void EditReachInformation(Ui& ui, CommonDataSet& data) {
  // Has to be read before Open, which may overwrite the type in the study.
  const ReachCalcType type_at_opening = data.Study.Header.ReachCalcType;
  ReachSheet reach{ui, data};
  Open(reach);

  Worksheet& sheet = reach.Sheet;
  LayOut(sheet);
  // The callbacks hold references to locals of this function, so the sheet must not be used after
  // it returns.
  sheet.DrawUnder = [&] { DrawSums(reach); };
  sheet.RowCount = [&] { return Count(reach.Rows); };
  sheet.GetText = [&](Cell cell) { return ReachRowName(data.Study, cell.Row); };
  sheet.Get = [&](Cell cell) { return ValueAt(reach, cell); };
  sheet.Set = [&](Cell cell, float value) { return SetValue(reach, cell, value); };
  sheet.AdjustCell = [&](Cell cell, SheetColumn& look) { AdjustCell(reach, cell, look); };
  sheet.Commands[key::Alt('M')] = [&] { SwitchType(reach); };
  // A printer that fails just ends the printout.
  sheet.Commands[key::Alt('P')] = [&] { (void)PrintSheetTable(ui, PrintedTable(reach)); };
  sheet.Commands[key::Alt('G')] = [&] {
    graphs::PlotReachPlanView(ui, data.Study, reach.Rows);
    ResetTextScreen(ui);
  };
  sheet.Save = [&] { return Store(reach); };
  // The edits live in `reach` and vanish with it; only the type that Open may have replaced needs
  // putting back.
  sheet.Discard = [&] { data.Study.Header.ReachCalcType = type_at_opening; };
  sheet.Leave = [&] { return Leave(reach); };
  RunWorksheet(ui, sheet);
}

}  // namespace vardune::hydraulics
