#include "models/lib/conveyance_search.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vardune::models {
namespace {

using enum ConveyanceStatusCode;

constexpr double kLevelStep = 0.1;
constexpr double kFirstDepth = 0.11;
constexpr double kLeastDepth = 0.001;
constexpr float kLeastFlow = 0.001F;
constexpr float kFlowTolerance = 0.005F;
constexpr std::size_t kMaxRows = 200;
constexpr int kMaxTableSteps = 10000;
constexpr int kMaxPasses = 20;
constexpr int kSkippedPass = 15;
constexpr int kMaxRestarts = 10;

// The levels are held in double precision, counted up from the section's own thalweg, so that the
// search goes as finely at the elevations of a mountain stream as near a datum of 100.
struct Row {
  float Flow = 0;
  double Level = 0;
};

// Known points of a rating, sorted by flow. Each search adds those that it tries, so the later
// flows of a list start close to their levels.
struct WslFlowTable {
  const ConveyanceRating& Rating;
  float LargestFlow;
  const CancelCheck& Cancel;
  std::vector<Row> Rows{};
  bool NeedsRebuild = true;

  bool Cancelled() const { return Cancel && Cancel(); }
  void Add(double level) { Rows.push_back({ConveyanceFlowAtWsl(Rating, level), level}); }
  void Sort() { std::ranges::stable_sort(Rows, {}, &Row::Flow); }
};

// Adds rows from `level` upward until the table passes the largest flow.
ConveyanceStatusCode BuildWslFlowTable(WslFlowTable& table, double level) {
  const double top = HighestCredibleLevel(*table.Rating.Section);
  for (int step = 0; step < kMaxTableSteps && table.Rows.size() < kMaxRows; ++step) {
    if (table.Cancelled()) return kCancelled;
    const float flow = ConveyanceFlowAtWsl(table.Rating, level);
    if (flow > 0) table.Rows.push_back({flow, level});
    if (level > top || (flow > table.LargestFlow && table.Rows.size() >= 2)) break;
    level += kLevelStep;
  }
  table.Sort();
  return table.Rows.size() < 2 ? kTableAboveBanks : kOk;
}

double LevelOnLine(const Row& first, const Row& second, float flow) {
  if (first.Flow == second.Flow) return first.Level;
  return first.Level +
         (second.Level - first.Level) * (flow - first.Flow) / (second.Flow - first.Flow);
}

// When the flow lies within the table, `bracket` becomes the index of the row below it.
double TrialLevel(const WslFlowTable& table, float flow, std::size_t& bracket) {
  const std::vector<Row>& rows = table.Rows;
  if (flow < rows.front().Flow) {
    const double level = LevelOnLine(rows[0], rows[1], flow);
    const double thalweg = table.Rating.Section->Thalweg;
    return level < thalweg ? thalweg + kLeastDepth : level;
  }
  if (flow > rows.back().Flow) return LevelOnLine(rows.back(), rows[rows.size() - 2], flow);
  const auto above = std::ranges::lower_bound(rows.begin() + 1, rows.end(), flow, {}, &Row::Flow);
  bracket = static_cast<std::size_t>(above - rows.begin()) - 1;
  return LevelOnLine(rows[bracket], rows[bracket + 1], flow);
}

// Where a bank floods, the rating bends back and a trial can miss its bracket altogether. A row
// near the end that was overshot keeps the search from going round in a circle.
void TightenBracket(WslFlowTable& table, std::size_t bracket, float flow, float trial_flow,
                    int pass) {
  const Row lower = table.Rows[bracket];
  const Row upper = table.Rows[bracket + 1];
  if (trial_flow >= lower.Flow && trial_flow <= upper.Flow) return;
  const double pull = (upper.Level - lower.Level) / (pass + 2);
  table.Add(trial_flow > flow ? upper.Level - pull : lower.Level + pull);
}

// False position, until the flow is met or the table is full; `full` tells which.
LevelSearch SearchTable(WslFlowTable& table, float flow, bool& full) {
  std::size_t bracket = 0;
  for (int pass = 0;; ++pass) {
    if (table.Cancelled()) return {0, kCancelled};
    const double level = TrialLevel(table, flow, bracket);
    if (!std::isfinite(level)) return {0, kTableAboveBanks};
    const auto stored = static_cast<float>(level);
    const float trial_flow = ConveyanceFlowAtWsl(table.Rating, level);
    if (std::abs(trial_flow - flow) <= kFlowTolerance * flow) return {stored, kOk};
    if (pass > kMaxPasses) return {stored, kNoConvergence};
    full = table.Rows.size() + 1 >= kMaxRows;
    if (full) return {stored, kNoConvergence};

    table.Rows.push_back({trial_flow, level});
    if (level > HighestCredibleLevel(*table.Rating.Section)) return {stored, kTableAboveBanks};
    if (pass == kSkippedPass) {
      ++pass;
    } else {
      TightenBracket(table, bracket, flow, trial_flow, pass);
    }
    table.Sort();
  }
}

// A full table is started again from the last trial level.
LevelSearch ConveyanceWslAtFlow(WslFlowTable& table, float flow) {
  for (int restarts = 0;; ++restarts) {
    bool full = false;
    const LevelSearch search = SearchTable(table, flow, full);
    if (!full || restarts == kMaxRestarts) return search;
    if (search.Level >= table.Rating.Section->HighPoint) return {search.Level, kTableAboveBanks};
    table.Rows.clear();
    table.NeedsRebuild = true;
    const ConveyanceStatusCode built = BuildWslFlowTable(table, search.Level);
    if (built != kOk) return {search.Level, built};
  }
}

LevelSearch FindLevel(WslFlowTable& table, float flow) {
  const ConveyanceRating& rating = table.Rating;
  if (flow <= kLeastFlow) return {rating.Section->Szf, kOk};
  if (table.NeedsRebuild) {
    table.Rows = {{rating.CalibrationFlow, rating.CalibrationStage}};
    table.NeedsRebuild = false;
    const ConveyanceStatusCode built =
        BuildWslFlowTable(table, rating.Section->Thalweg + kFirstDepth);
    if (built != kOk) return {0, built};
  }
  return ConveyanceWslAtFlow(table, flow);
}

}  // namespace

std::vector<LevelSearch> ComputeConveyanceWsls(const ConveyanceRating& rating,
                                               std::span<const float> flows,
                                               const CancelCheck& cancelled) {
  std::vector<LevelSearch> searches;
  if (flows.empty()) return searches;
  WslFlowTable table{rating, flows.back(), cancelled};
  for (const float flow : flows) {
    const LevelSearch search = FindLevel(table, flow);
    searches.push_back(search);
    if (search.Status != kOk && search.Status != kNoConvergence) break;
  }
  return searches;
}

}  // namespace vardune::models
