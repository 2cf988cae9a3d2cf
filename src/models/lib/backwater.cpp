#include "models/lib/backwater.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "models/lib/balanced_levels.h"

namespace vardune::models {
namespace {

using enum BackwaterStatusCode;

constexpr float kStillFlow = 0.01F;

// One flow on its way up the reach.
struct March {
  const vardune::Study& Study;
  float RoughnessModifier;
  models::Profile Profile;

  float Manning(int number) const { return Study.Section(number).ReachManning * RoughnessModifier; }
  bool AtSections() const { return Study.Header.ManningMethod == ManningMethod::kAtSections; }
  SectionFlow FlowAt(int number, double level) const {
    return ComputeConveyance(Study.Section(number), Study.Header.UnitsFlag, Profile.Flow, level);
  }
};

March StartMarch(const Study& study, float flow, float roughness_modifier) {
  March march{study, roughness_modifier, {}};
  march.Profile.Flow = flow;
  march.Profile.Levels.resize(study.Sections.size());
  return march;
}

Profile Failed(March& march, BackwaterStatusCode status, int number) {
  march.Profile.Status = status;
  march.Profile.FailedSection = number;
  return std::move(march.Profile);
}

// Between cross-sections the upstream section's n holds for the whole reach below it.
FrictionLoss LossFromBelow(const March& march, int number, const SectionFlow& here) {
  const float manning_below = march.Manning(march.AtSections() ? number - 1 : number);
  return AverageFrictionLoss(
      FrictionAverageOf(march.Study.Header), {march.Profile.Steps.back().Flow, manning_below},
      {here, march.Manning(number)}, march.Study.Section(number).UpstreamDistance);
}

// The level of section `number` in its own datum that stands level with `below` downstream.
double LevelWith(const Study& study, int number, double below) {
  return below - study.Section(number).ElevationChange;
}

// The level that the energy equation asks for, less the trial level, in double precision.
EnergyTrial EnergyBalanceError(const March& march, int number, double trial_level) {
  const CrossSectionRecord& section = march.Study.Section(number);
  const SectionFlow& below = march.Profile.Steps.back().Flow;
  const SectionFlow here = march.FlowAt(number, trial_level);
  return {(below.Level - trial_level) - section.ElevationChange +
              LossFromBelow(march, number, here).Average +
              VelocityAndEddyHead(section, below, here),
          here.VelocityHead};
}

// The level of the next cross-section, or why there is none.
struct Balance {
  double Level = 0;
  BackwaterStatusCode Status = kOk;
  CriticalCheck Refused;  // of the highest level that balanced, where none was subcritical
};

// The highest level at which the energy balances with the flow subcritical, sought first from
// where the friction slope of the section below would put it. Where only supercritical levels
// balance, the flow exceeds the critical flow; where none does, the profile cannot go on. The
// search goes by the depth above the section's thalweg, and every level of the section below is
// first taken into this section's datum.
Balance BalanceEnergy(const March& march, int number) {
  const CrossSectionRecord& section = march.Study.Section(number);
  const ProfileStep& below = march.Profile.Steps.back();
  const Units units = march.Study.Header.UnitsFlag;
  const double thalweg = section.Thalweg;
  const auto critical = [&](double depth) {
    return CheckCriticalFlow(section, units, march.Profile.Flow, thalweg + depth);
  };
  const double first_level = LevelWith(
      march.Study, number,
      static_cast<double>(below.FrictionSlope) * section.UpstreamDistance + below.Flow.Level);
  const std::optional<BalancedLevel> balanced = FindBalancedLevel({
      .Residual = [&](double depth) { return EnergyBalanceError(march, number, thalweg + depth); },
      .Accepts = [&](double depth) { return critical(depth).Status == kOk; },
      .FirstDepth = first_level - thalweg,
      .EddyCoefficient = std::max(section.ContractionCoefficient, section.ExpansionCoefficient),
  });
  if (balanced && balanced->Accepted) return {.Level = thalweg + balanced->Depth};
  const double level_with_below = LevelWith(march.Study, number, below.Flow.Level);
  if (march.FlowAt(number, std::max<double>(section.HighPoint, level_with_below)).UnitConveyance <=
      0) {
    return {.Status = kNoConveyance};
  }
  if (!balanced) return {.Status = kNoConvergence};
  const CriticalCheck refused = critical(balanced->Depth);
  return {.Status = refused.Status, .Refused = refused};
}

// Takes `level` as the level of the next cross-section, if the flow can pass there.
BackwaterStatusCode TakeStep(March& march, int number, double level) {
  Profile& profile = march.Profile;
  const bool first = profile.Steps.empty();
  // Between cross-sections the starting section has no n of its own and borrows the one above.
  const int manning_section = first && !march.AtSections() ? number + 1 : number;
  if (manning_section > march.Study.CrossSectionCount()) return kNoConveyance;
  const float manning = march.Manning(manning_section);
  if (manning == 0) return kNoManning;

  ProfileStep step;
  step.SectionNumber = number;
  step.Flow = march.FlowAt(number, level);
  if (step.Flow.UnitConveyance <= 0 || (first && manning < 0)) return kNoConveyance;
  step.FrictionSlope = manning * manning * step.Flow.UnitFrictionSlope;
  const float own_manning = march.Manning(number);
  step.Conveyance = step.Flow.UnitConveyance / (own_manning > 0 ? own_manning : 1);
  if (!first) step.Loss = LossFromBelow(march, number, step.Flow);

  profile.Critical = CheckCriticalFlow(march.Study.Section(number), march.Study.Header.UnitsFlag,
                                       profile.Flow, level);
  if (profile.Critical.Status != kOk) return profile.Critical.Status;
  step.CriticalFlow = profile.Critical.CriticalFlow;
  profile.Levels[number - 1] = static_cast<float>(level);
  profile.Steps.push_back(step);
  return kOk;
}

// Each pool stands level with the one below it, or dry at its thalweg.
Profile StillPools(March& march, float start_level) {
  const Study& study = march.Study;
  double level = start_level;
  for (int number = study.Header.StartXs; number <= study.Header.EndXs; ++number) {
    if (number > study.Header.StartXs) level = LevelWith(study, number, level);
    level = std::max<double>(level, study.Section(number).Thalweg);
    march.Profile.Levels[number - 1] = static_cast<float>(level);
  }
  return std::move(march.Profile);
}

}  // namespace

CriticalCheck CheckCriticalFlow(const CrossSectionRecord& section, Units units, float flow,
                                double level) {
  const float critical = CriticalFlow(section, units, level);
  if (critical <= 0) return {.Status = kNoWettedArea};
  return {.Status = flow > critical ? kExceedsCriticalFlow : kOk,
          .CriticalFlow = critical,
          .Froude = flow > 0 ? flow / critical : 0};
}

Profile StepBackwater(const Study& study, float flow, float start_level, float roughness_modifier) {
  const HeaderRecord& header = study.Header;
  March march = StartMarch(study, flow, roughness_modifier);
  if (!HasBackwaterRange(study)) return Failed(march, kRangeNotSet, 1);
  if (start_level < study.Section(header.StartXs).Thalweg) {
    return Failed(march, kStartBelowThalweg, header.StartXs);
  }
  if (flow <= kStillFlow) return StillPools(march, start_level);

  double level = start_level;
  for (int number = header.StartXs; number <= header.EndXs; ++number) {
    if (number > header.StartXs) {
      const Balance balanced = BalanceEnergy(march, number);
      if (balanced.Status != kOk) {
        march.Profile.Critical = balanced.Refused;
        return Failed(march, balanced.Status, number);
      }
      // The surface never falls going upstream, the two levels taken in one datum.
      level = std::max(balanced.Level, LevelWith(study, number, level));
    }
    const BackwaterStatusCode status = TakeStep(march, number, level);
    if (status != kOk) return Failed(march, status, number);
  }
  return std::move(march.Profile);
}

Profile TraceGivenLevels(const Study& study, float flow, std::span<const float> levels) {
  March march = StartMarch(study, flow, 1);
  if (!HasBackwaterRange(study)) return Failed(march, kRangeNotSet, 1);
  for (int number = study.Header.StartXs; number <= study.Header.EndXs; ++number) {
    const float level = levels[number - 1];
    BackwaterStatusCode status = TakeStep(march, number, level);
    if (status == kNoConveyance && level < study.Section(number).Thalweg) {
      status = kLevelBelowThalweg;
    }
    if (status != kOk) return Failed(march, status, number);
  }
  return std::move(march.Profile);
}

bool HasBackwaterRange(const Study& study) {
  const HeaderRecord& header = study.Header;
  return header.StartXs >= 1 && header.StartXs <= header.EndXs &&
         header.EndXs <= study.CrossSectionCount();
}

void UseWholeReach(Study& study) {
  study.Header.StartXs = 1;
  study.Header.EndXs = study.CrossSectionCount();
}

bool InBackwaterRange(const HeaderRecord& header, int section_number) {
  return section_number >= header.StartXs && section_number <= header.EndXs;
}

}  // namespace vardune::models
