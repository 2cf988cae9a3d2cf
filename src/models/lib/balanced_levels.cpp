#include "models/lib/balanced_levels.h"

#include <algorithm>
#include <cmath>

namespace vardune::models {
namespace {

constexpr float kLeastDepth = 0.001F;
constexpr float kLargestStep = 0.1F;
constexpr float kStepShare = 0.25F;  // of the depth, near the bed
constexpr int kMaxScanSteps = 5000;
constexpr float kHighestRise = 1000;  // above the first trial, where the upward scan gives up
constexpr int kMaxNarrowings = 60;
// The narrowing goes on past the tolerance, so that a level is good to a few ten-thousandths.
constexpr float kAimedResidual = kHeadTolerance / 100;

struct Trial {
  float Level = 0;
  EnergyTrial Energy;

  float Size() const { return std::abs(Energy.Residual); }
  bool Finite() const { return std::isfinite(Energy.Residual); }
  bool Balanced() const { return Size() <= kHeadTolerance; }
  bool Above() const { return Energy.Residual > 0; }
};

struct Scan {
  const LevelSearch& Search;
  std::optional<BalancedLevel> Refused{};

  Trial At(float level) const { return {level, Search.Residual(level)}; }
  float Step(float level) const {
    return std::clamp(kStepShare * (level - Search.Thalweg), kLeastDepth, kLargestStep);
  }
  float EddyShare() const { return 1 + Search.EddyCoefficient; }

  // The friction loss only falls as the water rises, and the velocity and eddy head can gain no
  // more than (1 + the eddy coefficient) times the velocity head at the trial: a residual below
  // minus that far stays below all the way up.
  bool NoneAbove(const Trial& trial) const {
    return trial.Energy.Residual + EddyShare() * trial.Energy.VelocityHead < -kHeadTolerance;
  }
  // With the velocity head falling as the water rises as well, the residual between two trials
  // lies above the upper one's less what the velocity and eddy head can give back between them.
  bool NoneBetween(const Trial& low, const Trial& high) const {
    const float given_back = EddyShare() * (low.Energy.VelocityHead - high.Energy.VelocityHead);
    return high.Energy.Residual - std::max(given_back, 0.0F) > kHeadTolerance;
  }

  // Keeps a refused level if it is the highest so far.
  void Refuse(float level) {
    if (!Refused || level > Refused->Level) Refused = BalancedLevel{level, false};
  }
};

// False position on a bracket whose ends lie on either side of the balance, halving the weight of
// an end that stays twice running (the Illinois rule); the trial that came closest, if it
// balances.
std::optional<float> Narrow(const Scan& scan, Trial low, Trial high) {
  Trial best = low.Size() < high.Size() ? low : high;
  int kept = 0;  // -1 when the low end stayed last time, 1 the high end
  for (int narrowing = 0; narrowing < kMaxNarrowings && best.Size() > kAimedResidual; ++narrowing) {
    const float width = high.Level - low.Level;
    const float share = low.Energy.Residual / (low.Energy.Residual - high.Energy.Residual);
    float level = low.Level + width * share;
    if (!(level > low.Level && level < high.Level)) level = low.Level + width / 2;
    if (!(level > low.Level && level < high.Level)) break;
    const Trial trial = scan.At(level);
    if (!trial.Finite()) break;
    if (trial.Size() < best.Size()) best = trial;
    const bool low_moves = trial.Above() == low.Above();
    Trial& stays = low_moves ? high : low;
    if (kept == (low_moves ? 1 : -1)) stays.Energy.Residual /= 2;
    kept = low_moves ? 1 : -1;
    (low_moves ? low : high) = trial;
  }
  if (!best.Balanced()) return std::nullopt;
  return best.Level;
}

// The balanced level between two neighbouring trials that lie on either side of the balance,
// neither of them balanced itself.
std::optional<float> Bracketed(const Scan& scan, const Trial& low, const Trial& high) {
  if (low.Balanced() || high.Balanced() || !low.Finite() || !high.Finite() ||
      low.Above() == high.Above()) {
    return std::nullopt;
  }
  return Narrow(scan, low, high);
}

// The highest accepted level from the first trial up. A step doubles while the residual shows
// that no balance can lie within it; a long step that cannot show so is taken again short.
std::optional<float> ScanUp(Scan& scan, const Trial& first) {
  std::optional<float> accepted;
  const auto take = [&](float level) {
    if (scan.Search.Accepts(level)) {
      accepted = level;
    } else {
      scan.Refuse(level);
    }
  };
  if (first.Balanced()) take(first.Level);
  Trial low = first;
  float long_step = 0;
  const float highest = first.Level + kHighestRise;
  for (int count = 0; count < kMaxScanSteps && low.Level < highest && !scan.NoneAbove(low);
       ++count) {
    const float step = scan.Step(low.Level);
    const Trial high = scan.At(low.Level + std::max(long_step, step));
    const bool clear = !high.Finite() || scan.NoneBetween(low, high);
    if (!clear && long_step > step) {
      long_step = 0;
      continue;
    }
    if (high.Balanced()) {
      take(high.Level);
    } else if (const std::optional<float> level = Bracketed(scan, low, high)) {
      take(*level);
    }
    long_step = clear ? 2 * std::max(long_step, step) : 0;
    low = high;
  }
  return accepted;
}

// The highest accepted level below the first trial. A step doubles while no level above the lower
// trial can balance.
std::optional<float> ScanDown(Scan& scan, const Trial& first) {
  const float lowest = scan.Search.Thalweg + kLeastDepth;
  Trial high = first;
  float long_step = 0;
  for (int count = 0; count < kMaxScanSteps && high.Level > lowest; ++count) {
    const float step = std::min(scan.Step(high.Level), 0.8F * (high.Level - scan.Search.Thalweg));
    const Trial low = scan.At(std::max(high.Level - std::max(long_step, step), lowest));
    const bool clear = scan.NoneAbove(low);
    if (!clear && long_step > step) {
      long_step = 0;
      continue;
    }
    const std::optional<float> level = low.Balanced() ? low.Level : Bracketed(scan, low, high);
    if (level && scan.Search.Accepts(*level)) return level;
    if (level) scan.Refuse(*level);
    long_step = clear ? 2 * std::max(long_step, step) : 0;
    high = low;
  }
  return std::nullopt;
}

}  // namespace

std::optional<BalancedLevel> FindBalancedLevel(const LevelSearch& search) {
  Scan scan{search};
  const float lowest = search.Thalweg + kLeastDepth;
  const float first_trial = search.FirstTrial;
  const Trial first = scan.At(std::isfinite(first_trial) ? std::max(first_trial, lowest) : lowest);
  std::optional<float> level = ScanUp(scan, first);
  if (!level) level = ScanDown(scan, first);
  if (level) return BalancedLevel{*level, true};
  return scan.Refused;
}

}  // namespace vardune::models
