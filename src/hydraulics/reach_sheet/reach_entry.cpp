/*
 * Supplies what the reach worksheets share: the leading columns, the row names, the sums under the
 * table and the questions and refusals. The calculation type steers it, deciding which cells are
 * locked, how the sums are labelled and whether the percentages must add up. No state is kept
 * here: a caller passes in its own figures, then acts on the returned flag or type.
 */
#include "hydraulics/reach_sheet/reach_entry.h"

#include "toolkit/text/masks.h"
#include "toolkit/ui/boxes.h"

namespace vardune::hydraulics {
namespace {

constexpr Attribute kDerivedColor = 3;

// Empty for a value that is in range.
std::string_view Objection(int column, float value) {
  if (column == kDistanceColumn) return value < 0 ? " Uh uh. Must be greater than zero." : "";
  if (column == kPercentColumn) return value < 0 || value > 100 ? " Uh uh. Range is 0 to 100." : "";
  return value < 0 || value > 1 ? " Uh uh. Range is 0 to 1.0" : "";
}

}  // namespace

// Cells are addressed by column index, so the first four entries must stay in the order of
// ReachColumn.
std::vector<SheetColumn> ReachColumns() {
  return {{"XS  Name         "},
          {" Distance ", "######.##", CellKind::kNumber, kDistanceTopic},
          {" Weight  ", "####.##", CellKind::kNumber, kWeightTopic},
          {" % of Reach", "#####.##", CellKind::kNumber, kPercentTopic},
          {"  Length ", "######.#"},
          {" End Pos ", "######.#"}};
}

// `index` counts from 0 and the printed number from 1, so index 0 is shown as 1. It must be a
// valid index into Sections.
std::string ReachRowName(const Study& study, int index) {
  return FormatPicture("### ", {index + 1}) + study.Sections[index].SectionName;
}

// Percentages lock distance and weight; the other type locks percent. A column that is not derived
// keeps the look it came with.
void LockDerivedColumn(ReachCalcType type, int column, SheetColumn& look) {
  const bool derived = type == ReachCalcType::kPercentages
                           ? column == kDistanceColumn || column == kWeightColumn
                           : column == kPercentColumn;
  if (!derived) return;
  look.Kind = CellKind::kReadOnly;
  look.Color = kDerivedColor;
}

void DrawReachSums(const Ui& ui, int row, ReachCalcType type, float percentage_sum, float length) {
  FastPrint(type == ReachCalcType::kPercentages ? "Calculation type = PERCENTAGES "
                                                : "Calculation type = DIST/WEIGHT ",
            row, 2, ui.Colors.ListWindowColor);
  FastPrint(" Percentage sum =" + FormatField(percentage_sum, "#######.#") + " ", row, 50,
            ui.Colors.InfoTextColor);
  FastPrint("   Distance sum =" + FormatField(length, "#######.#") + " ", row + 1, 50,
            ui.Colors.InfoTextColor);
}

// The box comes up only when there is an objection, since an empty one ends the expression early.
bool AcceptReachValue(const Ui& ui, int column, float value) {
  const std::string_view objection = Objection(column, value);
  return objection.empty() || RefuseEntry(ui, objection, 10);
}

// The slack of one either way absorbs rounding: three sections at 33.3 give 99.9 and pass, while
// 98.9 is refused. With distances and weights the sum is not checked at all.
bool AcceptPercentageSum(const Ui& ui, ReachCalcType type, float percentage_sum) {
  if (type != ReachCalcType::kPercentages || (percentage_sum >= 99 && percentage_sum <= 101)) {
    return true;
  }
  const std::string enter = ui.Owner == Program::kPeldor ? "Enter " : "";
  return RefuseEntry(ui,
                     "   Percentages MUST add up to 100. If you wish to leave the routine, first "
                     "hit <ALT-M> to switch to " +
                         enter + "Weighting/Distances mode. Hit key...",
                     8, 44);
}

// Only asks. The caller has to store the new type and recompute the rows.
std::optional<ReachCalcType> AskOtherReachType(const Ui& ui, ReachCalcType type) {
  const bool in_job = ui.Owner == Program::kPeldor;
  const bool to_distances = type == ReachCalcType::kPercentages;
  std::string question = "   Changing from Percentage to Weight/Distance Method. ";
  if (!to_distances) {
    question = std::string(
                   "   Changing from Weight/Distance to Percentage Method. All Weights "
                   "will be changed to 1.0, except the second-to-last ") +
               (in_job ? "active " : "") +
               "which will be calculated. Distances will be reset to add up to 1000. ";
  }
  if (!to_distances || !in_job) question += "\xFE   ";
  // Any answer but yes, cancelling included, keeps the current type.
  if (YesNoBox(question + "Proceed, <Y>es or <N>o?", 8, 60, AlertColors(ui)) != Answer::kYes) {
    return std::nullopt;
  }
  return to_distances ? ReachCalcType::kDistances : ReachCalcType::kPercentages;
}

}  // namespace vardune::hydraulics
