// The flows at which a study's levels are modelled, and what a change of them undoes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hydraulics/lib/wsl_table.h"
#include "toolkit/data/study.h"

namespace vardune::hydraulics {

std::vector<float> CalibrationFlowList(const HeaderRecord& header);

// The flows over which a rating is trusted: LowFactor x the smallest given flow to HighFactor x
// the largest.
struct RatingRange {
  float LowFactor = 0;
  float HighFactor = 0;
};

constexpr RatingRange kUsualRatingRange{0.4F, 2.5F};

// The different given flows and, when there are several and room is left, the two ends of the
// usual rating range. Ascending.
std::vector<float> DefaultCalibrationFlows(const Study& study);

// Whether some set was measured at this flow, as far as two decimals tell.
bool IsGivenFlow(const Study& study, float flow);

// Which methods the levels settled in the records came from.
struct SettledLevelKinds {
  bool LogLog = false;  // These can follow a change of the flows.
  bool Other = false;   // These can not.
};

SettledLevelKinds ScanSettledLevels(const Study& study);

// Whether AdoptCalibrationFlows would erase log-log ratings: some section has one, and no settled
// level came from one.
bool NewFlowsEraseRatings(const Study& study);

// Two flows that show alike to two decimals are one flow typed twice.
struct RepeatedFlow {
  int First = 0;  // positions in the list as typed
  int Again = 0;
  float Flow = 0;
};

// The first positive flow of `flows`, as typed, that repeats one before it. A list with one is
// refused whole, for every table would show the flow twice.
std::optional<RepeatedFlow> FindRepeatedFlow(std::span<const float> flows);

// "   The flow 50 in row 3 is the one in row 1 again. Each Calibration Flow must differ from the
// others: change or delete one of them.", for the `kind` of flows named.
std::string RepeatedFlowText(const RepeatedFlow& repeated, std::string_view kind);

// Makes the positive ones of `flows`, in ascending order, the calibration flows. Levels belong to
// their flow by position, so the table, the model fits, the start levels and the roughness
// modifiers are reset. Settled levels are worked out anew when all came from log-log ratings and
// erased otherwise; ratings that no section used go too. The step-backwater calibration flow
// follows its flow to its new number; returns that flow when it is no longer among them, and then
// it is cleared. Refuse a list with a repeated flow first. Save with WriteStudyAndWsls.
std::optional<float> AdoptCalibrationFlows(Study& study, WslTable& table,
                                           std::span<const float> flows);

}  // namespace vardune::hydraulics
