#include "hydraulics/reach_sheet/reach_worksheet.h"

#include "graphs/reach_plan/reach_plan.h"
#include "hydraulics/lib/velocity_calibration.h"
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

enum Column { kName, kDistance, kWeight, kPercent, kSlope, kLength, kEndPosition };

constexpr Attribute kDerivedColor = 3;
constexpr Attribute kCurrentNameColor = 15;

struct ReachSheet {
  vardune::Ui& Ui;
  CommonDataSet& Data;
  ReachCalcType Type = ReachCalcType::kDistances;
  std::vector<ReachRow> Rows;
  std::vector<float> Slopes;
  Worksheet Sheet;

  bool ByPercentages() const { return Type == ReachCalcType::kPercentages; }
};

float& ValueAt(ReachSheet& reach, Cell cell) {
  ReachRow& row = reach.Rows[cell.Row];
  switch (cell.Column) {
    case kDistance:
      return row.Distance;
    case kWeight:
      return row.Weight;
    case kPercent:
      return row.Percent;
    case kSlope:
      return reach.Slopes[cell.Row];
    case kLength:
      return row.Length;
    default:
      return row.EndPosition;
  }
}

float PercentageSum(const ReachSheet& reach) {
  double sum = 0;
  for (const ReachRow& row : reach.Rows) sum += row.Percent;
  return static_cast<float>(sum);
}

// A study that was described by distances alone gets its percentages here, once and for good.
void Open(ReachSheet& reach) {
  Study& study = reach.Data.Study;
  if (study.Header.ReachCalcType != ReachCalcType::kPercentages) {
    study.Header.ReachCalcType = ReachCalcType::kDistances;
  }
  reach.Type = study.Header.ReachCalcType;
  reach.Rows = ReachRows(study);
  RecomputeReach(reach.Rows, reach.Type);

  bool filled = false;
  for (int index = 0; index < study.CrossSectionCount(); ++index) {
    CrossSectionRecord& section = study.Sections[index];
    if (section.EnergySlope == 0) section.EnergySlope = kDefaultEnergySlope;
    reach.Slopes.push_back(section.EnergySlope);
    if (section.PercentOfReach == 0 && reach.Rows[index].Percent != 0) {
      section.PercentOfReach = reach.Rows[index].Percent;
      filled = true;
    }
  }
  if (filled) SaveDataFile(reach.Ui, reach.Data);
}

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

// Empty for a value that is in range.
std::string_view Objection(int column, float value) {
  if (column == kDistance) return value < 0 ? " Uh uh. Must be greater than zero." : "";
  if (column == kPercent) return value < 0 || value > 100 ? " Uh uh. Range is 0 to 100." : "";
  return value < 0 || value > 1 ? " Uh uh. Range is 0 to 1.0" : "";
}

bool SetValue(ReachSheet& reach, Cell cell, float value) {
  const std::string_view objection = Objection(cell.Column, value);
  if (!objection.empty()) return RefuseEntry(reach.Ui, objection, 10);
  ValueAt(reach, cell) = value;
  RecomputeReach(reach.Rows, reach.Type);
  return true;
}

void AdjustCell(const ReachSheet& reach, Cell cell, SheetColumn& look) {
  const bool derived = reach.ByPercentages() ? cell.Column == kDistance || cell.Column == kWeight
                                             : cell.Column == kPercent;
  if (derived) {
    look.Kind = CellKind::kReadOnly;
    look.Color = kDerivedColor;
  }
  if (cell.Column == kName && cell.Row == reach.Sheet.Cursor.Row) look.Color = kCurrentNameColor;
}

void DrawSums(const ReachSheet& reach) {
  const ColorRoles& colors = reach.Ui.Colors;
  const float length = reach.Rows.empty() ? 0 : reach.Rows.back().EndPosition;
  FastPrint(
      reach.ByPercentages() ? "Calculation type = PERCENTAGES " : "Calculation type = DIST/WEIGHT ",
      24, 2, colors.ListWindowColor);
  FastPrint(" Percentage sum =" + FormatField(PercentageSum(reach), "#######.#") + " ", 24, 50,
            colors.InfoTextColor);
  FastPrint("   Distance sum =" + FormatField(length, "#######.#") + " ", 25, 50,
            colors.InfoTextColor);
}

void SwitchType(ReachSheet& reach) {
  const std::string change =
      reach.ByPercentages()
          ? "   Changing from Percentage to Weight/Distance Method. "
          : "   Changing from Weight/Distance to Percentage Method. All Weights will be changed to "
            "1.0, except the second-to-last which will be calculated. Distances will be reset to "
            "add up to 1000. ";
  const std::string question = change + kLineBreak + "   Proceed, <Y>es or <N>o?";
  if (YesNoBox(question, 8, 60, AlertColors(reach.Ui)) != Answer::kYes) return;
  reach.Type = reach.ByPercentages() ? ReachCalcType::kDistances : ReachCalcType::kPercentages;
  RecomputeReach(reach.Rows, reach.Type);
}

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
    lines.push_back(FormatPicture(
        R"(### \          \ ######.##   ####.##   ###.###  ##.#####  #####.##  ######.##)",
        {index + 1, study.Sections[index].SectionName, row.Distance, row.Weight, row.Percent,
         reach.Slopes[index], row.Length, row.EndPosition}));
  }
  lines.emplace_back();
  return lines;
}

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
  const float sum = PercentageSum(reach);
  if (reach.ByPercentages() && !reach.Rows.empty() && (sum > 101 || sum < 99)) {
    return RefuseEntry(reach.Ui,
                       "   Percentages MUST add up to 100. If you wish to leave the routine, first "
                       "hit <ALT-M> to switch to Weighting/Distances mode. Hit key...",
                       8, 44);
  }
  reach.Sheet.Changed = EditedStudy(reach) != reach.Data.Study;
  return SettleChanges(reach.Ui, reach.Sheet);
}

void LayOut(Worksheet& sheet) {
  sheet.Title = {"REACH INFORMATION: Distances, Weighting, Percentages and Slopes"};
  sheet.Hints = {{"<ALT-M> Method   <ALT-G> Graph", 25, 2}};
  sheet.Columns = {{"XS  Name         "},
                   {" Distance ", "######.##", CellKind::kNumber, 901},
                   {" Weight  ", "####.##", CellKind::kNumber, 902},
                   {" % of Reach", "#####.##", CellKind::kNumber, 903},
                   {" Slope (%) ", "####.#####", CellKind::kNumber, 904},
                   {"  Length ", "######.#"},
                   {" End Pos ", "######.#"}};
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
  const ReachCalcType type_at_opening = data.Study.Header.ReachCalcType;
  ReachSheet reach{ui, data};
  Open(reach);

  Worksheet& sheet = reach.Sheet;
  LayOut(sheet);
  sheet.DrawUnder = [&] { DrawSums(reach); };
  sheet.RowCount = [&] { return Count(reach.Rows); };
  sheet.GetText = [&](Cell cell) {
    return FormatPicture("### ", {cell.Row + 1}) + data.Study.Sections[cell.Row].SectionName;
  };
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
  sheet.Discard = [&] { data.Study.Header.ReachCalcType = type_at_opening; };
  sheet.Leave = [&] { return Leave(reach); };
  RunWorksheet(ui, sheet);
}

}  // namespace vardune::hydraulics
