#include "models/lib/balanced_levels.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vardune::models {
namespace {

constexpr double kLeastDepth = 0.001;
constexpr double kLargestStep = 0.1;
constexpr double kStepShare = 0.25;  // of the depth, near the bed
constexpr int kMaxScanSteps = 5000;
constexpr double kHighestRise = 1000;  // above the first trial, where the upward scan gives up
constexpr int kMaxNarrowings = 100;
// The narrowing of a change of sign goes on past the tolerance, so that a level is good to a few
// ten-thousandths, and ends once a trial leaves no more than that in a bracket this narrow, or
// once the bracket has closed.
constexpr double kAimedResidual = kHeadTolerance / 100;
constexpr double kNarrowBracket = 0.01;
constexpr double kClosedWidth = 1e-9;
// A step with an end within the tolerance and no change of sign is looked at in this many parts.
constexpr int kFineParts = 16;
// The golden-section search for the top of a hump in such a step narrows it this many times.
constexpr int kGoldenNarrowings = 40;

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
  std::optional<Trial> AboveFirst{};  // the upward scan's first step from the first trial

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
// an end that stays twice running (the Illinois rule), until the bracket closes on the change of
// sign; the nearer end then, if it balances. A trial of small residual ends the narrowing only in
// a narrow bracket, for near another balance outside the bracket the residual is small as well.
std::optional<double> Narrow(const Scan& scan, Trial low, Trial high) {
  double low_weight = low.Energy.Residual;  // the residuals that false position goes by
  double high_weight = high.Energy.Residual;
  int kept = 0;  // -1 when the low end stayed last time, 1 the high end
  const auto settled = [&](const Trial& last) {
    const double width = high.Depth - low.Depth;
    return width <= kClosedWidth || last.Energy.Residual == 0 ||
           (last.Size() <= kAimedResidual && width <= kNarrowBracket);
  };
  for (int narrowing = 0; narrowing < kMaxNarrowings && !settled(kept > 0 ? low : high);
       ++narrowing) {
    const double width = high.Depth - low.Depth;
    double depth = low.Depth + width * low_weight / (low_weight - high_weight);
    if (!(depth > low.Depth && depth < high.Depth)) depth = low.Depth + width / 2;
    if (!(depth > low.Depth && depth < high.Depth)) break;
    const Trial trial = scan.At(depth);
    if (!trial.Finite()) break;
    const bool low_moves = trial.Above() == low.Above();
    if (kept == (low_moves ? 1 : -1)) (low_moves ? high_weight : low_weight) /= 2;
    kept = low_moves ? 1 : -1;
    (low_moves ? low : high) = trial;
    (low_moves ? low_weight : high_weight) = trial.Energy.Residual;
  }
  const Trial& nearer = low.Size() < high.Size() ? low : high;
  if (!nearer.Balanced()) return std::nullopt;
  return nearer.Depth;
}

// The balanced depth between two neighbouring trials that lie on either side of the balance.
std::optional<double> Bracketed(const Scan& scan, const Trial& low, const Trial& high) {
  if (!low.Finite() || !high.Finite() || low.Above() == high.Above()) return std::nullopt;
  return Narrow(scan, low, high);
}

// The trial of highest residual between two depths, by golden section: the top of a hump of the
// residual that lies between them.
Trial TopOfHump(const Scan& scan, double left, double right) {
  constexpr double kGolden = 0.6180339887498949;
  Trial inner_left = scan.At(right - kGolden * (right - left));
  Trial inner_right = scan.At(left + kGolden * (right - left));
  for (int narrowing = 0; narrowing < kGoldenNarrowings && right - left > kClosedWidth;
       ++narrowing) {
    if (!inner_left.Finite() || !inner_right.Finite()) break;
    if (inner_left.Energy.Residual > inner_right.Energy.Residual) {
      right = inner_right.Depth;
      inner_right = inner_left;
      inner_left = scan.At(right - kGolden * (right - left));
    } else {
      left = inner_left.Depth;
      inner_left = inner_right;
      inner_right = scan.At(left + kGolden * (right - left));
    }
  }
  return inner_left.Energy.Residual > inner_right.Energy.Residual ? inner_left : inner_right;
}

// The highest balanced depth of a hump of the residual between `low` and `high`, whose ends lie
// below the balance: the change of sign above its top, or the top itself where it only touches
// the balance.
std::optional<double> BalanceOfHump(const Scan& scan, const Trial& low, const Trial& high) {
  const Trial top = TopOfHump(scan, low.Depth, high.Depth);
  if (!top.Finite()) return std::nullopt;
  if (top.Above()) return Bracketed(scan, top, high);
  if (top.Balanced()) return top.Depth;
  return std::nullopt;
}

// Whether the residual of three trials in a row peaks at the middle one below the balance, so that
// a hump between the outer two may rise to it unseen.
bool PeaksBelow(const Trial& outer, const Trial& middle, const Trial& other) {
  return outer.Finite() && middle.Finite() && other.Finite() && !middle.Above() &&
         middle.Energy.Residual > outer.Energy.Residual &&
         middle.Energy.Residual > other.Energy.Residual;
}

// The highest balanced depth of a step that does not change sign but has an end within the
// tolerance: two balances may lie close together inside it, so it is looked at in short parts.
// Where none of them changes sign, the residual may still rise above the balance between two of
// them, in a hump narrower than a part: its top is sought near the part of largest residual, and
// the balance above the top is the highest of the step.
std::optional<double> HighestWithin(const Scan& scan, const Trial& low, const Trial& high) {
  std::optional<double> highest;
  const double part = (high.Depth - low.Depth) / kFineParts;
  Trial below = low;
  Trial best = low;
  for (int index = 1; index <= kFineParts; ++index) {
    const Trial above = index == kFineParts ? high : scan.At(low.Depth + part * index);
    if (const std::optional<double> depth = Bracketed(scan, below, above)) highest = depth;
    if (above.Finite() && (!best.Finite() || above.Energy.Residual > best.Energy.Residual)) {
      best = above;
    }
    below = above;
  }
  if (!highest && best.Finite() && best.Balanced() && best.Depth < high.Depth) {
    const Trial above = scan.At(std::min(best.Depth + part, high.Depth));
    const Trial top = TopOfHump(scan, std::max(best.Depth - part, low.Depth), above.Depth);
    if (top.Finite() && top.Above()) highest = Bracketed(scan, top, above);
  }
  if (!highest && high.Balanced()) highest = high.Depth;
  return highest;
}

// The highest balanced depth of one step of a scan, if any.
std::optional<double> BalanceInStep(const Scan& scan, const Trial& low, const Trial& high) {
  if (const std::optional<double> depth = Bracketed(scan, low, high)) return depth;
  if (low.Balanced() || high.Balanced()) return HighestWithin(scan, low, high);
  return std::nullopt;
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
  std::optional<Trial> before;  // the trial below `low`
  for (int count = 0; count < kMaxScanSteps && low.Depth < highest && !scan.NoneAbove(low);
       ++count) {
    const double step = Scan::Step(low.Depth);
    const Trial high = scan.At(low.Depth + std::max(long_step, step));
    const bool clear = !high.Finite() || scan.NoneBetween(low, high);
    if (!clear && long_step > step) {
      long_step = 0;
      continue;
    }
    if (!scan.AboveFirst) scan.AboveFirst = high;
    std::optional<double> depth = BalanceInStep(scan, low, high);
    if (!depth && before && PeaksBelow(*before, low, high))
      depth = BalanceOfHump(scan, *before, high);
    if (depth) take(*depth);
    long_step = clear ? 2 * std::max(long_step, step) : 0;
    before = low;
    low = high;
  }
  return accepted;
}

// The highest accepted depth below the first trial. A step doubles while no depth above the lower
// trial can balance.
std::optional<double> ScanDown(Scan& scan, const Trial& first) {
  Trial high = first;
  std::optional<Trial> above = scan.AboveFirst;  // the trial above `high`
  double long_step = 0;
  for (int count = 0; count < kMaxScanSteps && high.Depth > kLeastDepth; ++count) {
    const double step = std::min(Scan::Step(high.Depth), 0.8 * high.Depth);
    const Trial low = scan.At(std::max(high.Depth - std::max(long_step, step), kLeastDepth));
    const bool clear = scan.NoneAbove(low);
    if (!clear && long_step > step) {
      long_step = 0;
      continue;
    }
    std::optional<double> depth = BalanceInStep(scan, low, high);
    if (!depth && above && PeaksBelow(*above, high, low)) depth = BalanceOfHump(scan, low, *above);
    if (depth && scan.Search.Accepts(*depth)) return depth;
    if (depth) scan.Refuse(*depth);
    long_step = clear ? 2 * std::max(long_step, step) : 0;
    above = high;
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
