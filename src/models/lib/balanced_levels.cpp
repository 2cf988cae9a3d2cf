#include "models/lib/balanced_levels.h"

#include <algorithm>
#include <cmath>

namespace vardune::models {
namespace {

constexpr double kLeastDepth = 0.001;
constexpr double kLargestStep = 0.1;
constexpr double kStepShare = 0.25;  // of the depth, near the bed
constexpr int kMaxScanSteps = 5000;
constexpr double kHighestRise = 1000;  // above the first trial, where the upward scan gives up
constexpr int kMaxNarrowings = 100;
// The narrowing goes on past the tolerance, so that a level is good to a few ten-thousandths.
constexpr double kAimedResidual = kHeadTolerance / 100;

struct Trial {
  double Depth = 0;
  EnergyTrial Energy;

  double Size() const { return std::abs(Energy.Residual); }
  bool Finite() const { return std::isfinite(Energy.Residual); }
  bool Balanced() const { return Size() <= kHeadTolerance; }
  bool Above() const { return Energy.Residual > 0; }
};

struct Scan {
  const LevelSearch& Search;
  std::optional<BalancedLevel> Refused{};

  Trial At(double depth) const { return {depth, Search.Residual(depth)}; }
  static double Step(double depth) {
    return std::clamp(kStepShare * depth, kLeastDepth, kLargestStep);
  }
  double EddyShare() const { return 1 + Search.EddyCoefficient; }

  // The friction loss only falls as the water rises, and the velocity and eddy head can gain no
  // more than (1 + the eddy coefficient) times the velocity head at the trial: a residual below
  // minus that far stays below all the way up.
  bool NoneAbove(const Trial& trial) const {
    return trial.Energy.Residual + EddyShare() * trial.Energy.VelocityHead < -kHeadTolerance;
  }
  // With the velocity head falling as the water rises as well, the residual between two trials
  // lies above the upper one's less what the velocity and eddy head can give back between them.
  bool NoneBetween(const Trial& low, const Trial& high) const {
    const double given_back = EddyShare() * (low.Energy.VelocityHead - high.Energy.VelocityHead);
    return high.Energy.Residual - std::max(given_back, 0.0) > kHeadTolerance;
  }

  // Keeps a refused depth if it is the highest so far.
  void Refuse(double depth) {
    if (!Refused || depth > Refused->Depth) Refused = BalancedLevel{depth, false};
  }
};

// False position on a bracket whose ends lie on either side of the balance, halving the weight of
// an end that stays twice running (the Illinois rule), until a trial inside the bracket leaves a
// hundredth of the tolerance or the bracket closes; the trial that came closest, if it balances.
std::optional<double> Narrow(const Scan& scan, Trial low, Trial high) {
  std::optional<Trial> best;
  int kept = 0;  // -1 when the low end stayed last time, 1 the high end
  for (int narrowing = 0; narrowing < kMaxNarrowings && !(best && best->Size() <= kAimedResidual);
       ++narrowing) {
    const double width = high.Depth - low.Depth;
    const double share = low.Energy.Residual / (low.Energy.Residual - high.Energy.Residual);
    double depth = low.Depth + width * share;
    if (!(depth > low.Depth && depth < high.Depth)) depth = low.Depth + width / 2;
    if (!(depth > low.Depth && depth < high.Depth)) break;
    const Trial trial = scan.At(depth);
    if (!trial.Finite()) break;
    if (!best || trial.Size() < best->Size()) best = trial;
    const bool low_moves = trial.Above() == low.Above();
    Trial& stays = low_moves ? high : low;
    if (kept == (low_moves ? 1 : -1)) stays.Energy.Residual /= 2;
    kept = low_moves ? 1 : -1;
    (low_moves ? low : high) = trial;
  }
  // A bracket that closed on a step of the residual: the nearer end stands for it.
  for (const Trial& end : {high, low}) {
    if (!best || end.Size() < best->Size()) best = end;
  }
  if (!best->Balanced()) return std::nullopt;
  return best->Depth;
}

// The balanced depth between two neighbouring trials that lie on either side of the balance.
std::optional<double> Bracketed(const Scan& scan, const Trial& low, const Trial& high) {
  if (!low.Finite() || !high.Finite() || low.Above() == high.Above()) return std::nullopt;
  return Narrow(scan, low, high);
}

// The highest accepted depth from the first trial up. A step doubles while the residual shows
// that no balance can lie within it; a long step that cannot show so is taken again short. Where
// the residual only touches the balance without crossing it, the trial that touches stands.
std::optional<double> ScanUp(Scan& scan, const Trial& first) {
  std::optional<double> accepted;
  const auto take = [&](double depth) {
    if (scan.Search.Accepts(depth)) {
      accepted = depth;
    } else {
      scan.Refuse(depth);
    }
  };
  if (first.Balanced()) take(first.Depth);
  Trial low = first;
  double long_step = 0;
  const double highest = first.Depth + kHighestRise;
  for (int count = 0; count < kMaxScanSteps && low.Depth < highest && !scan.NoneAbove(low);
       ++count) {
    const double step = Scan::Step(low.Depth);
    const Trial high = scan.At(low.Depth + std::max(long_step, step));
    const bool clear = !high.Finite() || scan.NoneBetween(low, high);
    if (!clear && long_step > step) {
      long_step = 0;
      continue;
    }
    if (const std::optional<double> depth = Bracketed(scan, low, high)) take(*depth);
    if (high.Balanced()) take(high.Depth);
    long_step = clear ? 2 * std::max(long_step, step) : 0;
    low = high;
  }
  return accepted;
}

// The highest accepted depth below the first trial. A step doubles while no depth above the lower
// trial can balance.
std::optional<double> ScanDown(Scan& scan, const Trial& first) {
  Trial high = first;
  double long_step = 0;
  for (int count = 0; count < kMaxScanSteps && high.Depth > kLeastDepth; ++count) {
    const double step = std::min(Scan::Step(high.Depth), 0.8 * high.Depth);
    const Trial low = scan.At(std::max(high.Depth - std::max(long_step, step), kLeastDepth));
    const bool clear = scan.NoneAbove(low);
    if (!clear && long_step > step) {
      long_step = 0;
      continue;
    }
    std::optional<double> depth = Bracketed(scan, low, high);
    if (!depth && low.Balanced()) depth = low.Depth;
    if (depth && scan.Search.Accepts(*depth)) return depth;
    if (depth) scan.Refuse(*depth);
    long_step = clear ? 2 * std::max(long_step, step) : 0;
    high = low;
  }
  return std::nullopt;
}

}  // namespace

std::optional<BalancedLevel> FindBalancedLevel(const LevelSearch& search) {
  Scan scan{search};
  const double first_depth = search.FirstDepth;
  const Trial first =
      scan.At(std::isfinite(first_depth) ? std::max(first_depth, kLeastDepth) : kLeastDepth);
  std::optional<double> depth = ScanUp(scan, first);
  if (!depth) depth = ScanDown(scan, first);
  if (depth) return BalancedLevel{*depth, true};
  return scan.Refused;
}

}  // namespace vardune::models
