/*
 * Takes the fall between two measured levels, removes the velocity and eddy head, and turns the
 * friction head that is left into a Manning n. MeasureHeads does the checks and sums that both
 * methods share; CalibrateManningAt then solves for the upstream n with the downstream one given,
 * and CalibrateManningBetween for a single n. CalibrateReachManning applies one of them to the run
 * of sections, working upstream. SectionsMissingTheirLevels afterwards compares a computed profile
 * with the measured levels.
 */
#include "models/lib/reach_manning.h"

#include <cmath>

#include "toolkit/text/numbers.h"

namespace vardune::models {
namespace {

using enum BackwaterStatusCode;

// What the two measured levels say about a reach.
struct ReachHeads {
  SectionFlow Downstream;
  SectionFlow Upstream;
  float Length = 0;
  float VelocityHead = 0;  // the part of the fall that goes into velocity and eddies
  // The part left for friction: the fall between the levels as measured, with the elevation
  // change, less the velocity head. Where it is not above 0 the water would flow uphill.
  float FrictionHead = 0;
};

Result<ReachHeads, BackwaterStatusCode> MeasureHeads(const Study& study,
                                                     const MeasuredReach& reach) {
  // Sections are numbered from 1, so the first has no neighbour below it to form a reach with.
  if (reach.UpstreamSection < 2) return kFirstSection;
  if (reach.Flow <= 0) return kNoFlow;
  const CrossSectionRecord& lower = study.Section(reach.UpstreamSection - 1);
  const CrossSectionRecord& upper = study.Section(reach.UpstreamSection);
  // The distance and the elevation change of a reach are stored with its upper section.
  if (upper.UpstreamDistance <= 0) return kNoDistance;

  const Units units = study.Header.UnitsFlag;
  // Both levels have to pass before any conveyance is worked out. The lower section comes first,
  // so its status is the one returned when both fail.
  for (const CriticalCheck& check :
       {CheckCriticalFlow(lower, units, reach.Flow, reach.DownstreamLevel),
        CheckCriticalFlow(upper, units, reach.Flow, reach.UpstreamLevel)}) {
    if (check.Status != kOk) return check.Status;
  }
  ReachHeads heads;
  heads.Downstream = ComputeConveyance(lower, units, reach.Flow, reach.DownstreamLevel);
  heads.Upstream = ComputeConveyance(upper, units, reach.Flow, reach.UpstreamLevel);
  heads.Length = upper.UpstreamDistance;
  heads.VelocityHead = VelocityAndEddyHead(upper, heads.Downstream, heads.Upstream);
  // Levels of 101.2 above 100.0, no elevation change and a velocity head of 0.2 leave 1.2 - 0.2 =
  // 1.0 for friction.
  heads.FrictionHead =
      reach.UpstreamLevel - reach.DownstreamLevel + upper.ElevationChange - heads.VelocityHead;
  return heads;
}

// Friction goes with n^2, so n = sqrt(the loss needed / the loss at an n of 1).
float ManningFor(float needed, float at_unit_manning) {
  // A needed loss of 0.9 against 1000 at an n of 1 gives sqrt(0.0009) = 0.03. Without a loss to
  // divide by the result is 0.
  const float manning = at_unit_manning > 0 ? std::sqrt(needed / at_unit_manning) : 0;
  return FiniteOrZero(manning);
}

}  // namespace

ManningResult CalibrateManningAt(const Study& study, const MeasuredReach& reach,
                                 float downstream_manning) {
  const auto heads = MeasureHeads(study, reach);
  if (!heads) return heads.Error();
  if (heads->FrictionHead <= 0) return kFlowsUphill;

  const FrictionAverage method = FrictionAverageOf(study.Header);
  // An n of 0.03, a unit slope of 2 and a length of 500 give 0.0009 * 2 * 500 = 0.9.
  const float lower_loss =
      downstream_manning * downstream_manning * heads->Downstream.UnitFrictionSlope * heads->Length;
  // The downstream n is fixed, so its loss alone can use up the friction head. Then no upstream n
  // is left to solve for.
  if (heads->FrictionHead <= LeastAverageLoss(method, lower_loss)) return kNotEnoughGradient;
  // The upstream loss that the profile's own average needs, so the n found gives the level back.
  const float upper_loss = UpstreamLossFor(method, lower_loss, heads->FrictionHead);
  // Written as a negation so that a NaN is turned away along with 0 and negative losses.
  if (!(upper_loss > 0)) return kNoFrictionSlope;
  return ManningFor(upper_loss, heads->Upstream.UnitFrictionSlope * heads->Length);
}

ManningResult CalibrateManningBetween(const Study& study, const MeasuredReach& reach) {
  const auto heads = MeasureHeads(study, reach);
  if (!heads) return heads.Error();
  if (heads->FrictionHead <= 0) return kFlowsUphill;
  // Both ends are taken at an n of 1, so a single n squared scales the average loss, and
  // ManningFor can find it in one step.
  const FrictionLoss unit_loss = AverageFrictionLoss(
      FrictionAverageOf(study.Header), {heads->Downstream}, {heads->Upstream}, heads->Length);
  return ManningFor(heads->FrictionHead, unit_loss.Average);
}

void PrepareStartingSection(Study& study) {
  // StartXs is used as a section number only once the study is known to have a range.
  if (!HasBackwaterRange(study)) return;
  CrossSectionRecord& start = study.Section(study.Header.StartXs);
  if (study.Header.ManningMethod == ManningMethod::kAtSections) {
    start.ManningLocked = true;
  } else {
    start.ReachManning = 0;
  }
}

std::vector<BackwaterStatusCode> CalibrateReachManning(Study& study, float flow,
                                                       std::span<const float> levels) {
  std::vector<BackwaterStatusCode> codes(study.Sections.size(), kOk);
  if (!HasBackwaterRange(study)) return codes;
  const bool at_sections = study.Header.ManningMethod == ManningMethod::kAtSections;
  // At cross-sections the starting n is used as it stands, as the downstream n of the first reach.
  if (!at_sections) PrepareStartingSection(study);
  // The order must be upstream: at cross-sections each reach reads the n just stored for the
  // section below. A locked section keeps its n and the code kOk.
  for (int number = study.Header.StartXs + 1; number <= study.Header.EndXs; ++number) {
    if (study.Section(number).ManningLocked) continue;
    // Levels go by index, so section 5 reads levels[4] for itself and levels[3] for section 4
    // below it.
    const MeasuredReach reach{number, flow, levels[number - 2], levels[number - 1]};
    const ManningResult manning =
        at_sections ? CalibrateManningAt(study, reach, study.Section(number - 1).ReachManning)
                    : CalibrateManningBetween(study, reach);
    study.Section(number).ReachManning = manning.ValueOr(0);
    // Read after a success too, so this relies on Error() giving kOk then.
    codes[number - 1] = manning.Error();
  }
  return codes;
}

std::vector<int> SectionsMissingTheirLevels(const Study& study, std::span<const float> measured,
                                            std::span<const float> profile) {
  std::vector<int> numbers;
  if (!HasBackwaterRange(study)) return numbers;
  for (int number = study.Header.StartXs; number <= study.Header.EndXs; ++number) {
    const float wanted = measured[number - 1];
    const float reached = profile[number - 1];
    if (wanted == 0 || reached == 0) continue;
    // With a tolerance of 0.005, a measured 100.000 is missed by a profile at 100.010 but not by
    // one at 100.004.
    if (std::abs(double{reached} - wanted) > kMissedLevelTolerance) numbers.push_back(number);
  }
  return numbers;
}

}  // namespace vardune::models
