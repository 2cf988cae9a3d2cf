// A set-up: everything that one time-series study needs, and the results of its last run.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "flowseries/lib/flow_matrix.h"
#include "flowseries/lib/statistics.h"
#include "habitat/lib/wua_result_file.h"
#include "toolkit/data/study.h"

namespace vardune::flowseries {

constexpr int kMaxPercentiles = 20;
constexpr int kMaxReleases = 10;
constexpr int kMaxTableFlows = kMaxFlows;
constexpr int kMaxCurveSets = habitat::kMaxResultCurveSets;

// Series 0 is the natural flow; series 1 to 10 follow the release flows.
constexpr int kNaturalSeries = 0;

// Habitat against flow, as a habitat run gives it. Sources.JobNotes is its title.
using WuaDataBlock = habitat::WuaResults;

enum class CurveMethod { kLinear, kNonLinear };
enum class SeriesKind { kFlow, kHabitat };

struct DurationTable {
  std::array<DurationCurve, kMaxReleases + 1> Flow;  // By series.
  std::array<DurationCurve, kMaxReleases + 1> Habitat;

  const DurationCurve& Of(SeriesKind kind, int series) const {
    return kind == SeriesKind::kFlow ? Flow[series] : Habitat[series];
  }
  bool operator==(const DurationTable&) const = default;
};

std::vector<int> DefaultPercentiles();

struct SeriesSetup {
  FlowMatrix Streamflow;
  WuaDataBlock Wua;
  std::string WuaSourceFileName;
  int ActiveCurveSet = 1;  // 0 for none.

  std::vector<int> Percentiles = DefaultPercentiles();  // To report, ascending.
  CurveMethod InterpolationMethod = CurveMethod::kLinear;
  CurveMethod ExtrapolationMethod = CurveMethod::kLinear;
  float DiversionMin = 0;
  float DiversionMax = 0;
  std::vector<float> ReleaseFlows;  // Ascending.

  DurationTable Durations;
  bool StreamflowReadyFlag = false;
  bool WuaReadyFlag = false;
  bool ProcessedFlag = false;  // The durations belong to the data as they are now.

  int SeriesCount() const { return Count(ReleaseFlows) + 1; }
  bool operator==(const SeriesSetup&) const = default;
};

// No data, in a matrix of twelve months.
SeriesSetup NewSetup();

// Makes ActiveCurveSet 1 where it names none of the table's curve sets.
void SettleActiveCurveSet(SeriesSetup& setup);

// Blank where there is no active curve set.
habitat::CurveSetLabel ActiveLabel(const SeriesSetup& setup);

// Species, life stage and conditions, joined by blanks and cut to `width`.
std::string CurveSetDescription(const habitat::CurveSetLabel& label, int width);

// "Linear" or "Non-Linear".
std::string MethodName(CurveMethod method);

// "NATURAL", or the release flow as a plain number.
std::string SeriesName(const std::vector<float>& release_flows, int series);

}  // namespace vardune::flowseries
