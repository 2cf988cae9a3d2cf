// What the study's reach worksheet and the habitat job's have in common. Texts are in the wording
// of ui.Owner.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/data/study.h"
#include "toolkit/ui/worksheet.h"

namespace vardune::hydraulics {

// The columns with which both begin.
enum ReachColumn { kNameColumn, kDistanceColumn, kWeightColumn, kPercentColumn };

// The field help of the reach worksheets, which the running program's ShowFieldHelp answers.
enum ReachTopic { kDistanceTopic = 901, kWeightTopic, kPercentTopic, kSlopeTopic };

// Those four, the length and the end position, with the first three topics.
std::vector<SheetColumn> ReachColumns();

// The number and the name of a cross-section.
std::string ReachRowName(const Study& study, int index);

// Makes a cell read-only when the calculation type derives it from the others.
void LockDerivedColumn(ReachCalcType type, int column, SheetColumn& look);

// The calculation type and the percentage sum on `row`, and the distance sum below it.
void DrawReachSums(const Ui& ui, int row, ReachCalcType type, float percentage_sum, float length);

// These two tell the user why they refuse. Any column but distance and percent lies in 0..1.
bool AcceptReachValue(const Ui& ui, int column, float value);
bool AcceptPercentageSum(const Ui& ui, ReachCalcType type, float percentage_sum);

// The other calculation type, if the user wants to change to it.
std::optional<ReachCalcType> AskOtherReachType(const Ui& ui, ReachCalcType type);

}  // namespace vardune::hydraulics
