/*
 * Works out flows from the measured velocities and searches for the stage of zero flow that suits
 * the calibration sets. RecalcAllFlows prepares the study and then has each section recalculated
 * through the same two functions that serve a single one. FindBestSzf changes nothing and leaves
 * its result to the caller.
 */
#include "fielddata/lib/calculated_flows.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "fielddata/lib/wetted_geometry.h"
#include "hydraulics/lib/log_log_fit.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/text/numbers.h"

namespace vardune::fielddata {
namespace {

constexpr int kSzfTrials = 30;
constexpr double kSmallestSzfStep = 0.001;

struct Gauging {
  double Stage = 0;
  double Flow = 0;
};

// Every stage must lie above `szf` and every flow above 0, or the logarithms are not finite.
double Straightness(const std::vector<Gauging>& gaugings, double szf) {
  std::vector<hydraulics::LinePoint> points;
  for (const Gauging& gauging : gaugings) {
    points.push_back({std::log10(gauging.Stage - szf), std::log10(gauging.Flow)});
  }
  return hydraulics::FitLine(points).value_or(hydraulics::Line{}).Determination;
}

}  // namespace

SetValues ComputeCalculatedFlows(const CrossSectionRecord& section) {
  SetValues flows{};
  for (int set = 0; set < kSetCount; ++set) {
    for (int point = 0; point < section.PointCount(); ++point) {
      flows[set] += section.Points[point].Velocities[set] *
                    CellArea(section.Points, point, section.CalStage[set]);
    }
    flows[set] = FiniteOrZero(flows[set]);
  }
  return flows;
}

bool RecalcSectionFlows(CrossSectionRecord& section) {
  const SetValues flows = ComputeCalculatedFlows(section);
  // Stores the new flows and compares the old ones with them in one step.
  return std::exchange(section.CalcFlow, flows) != flows;
}

bool RecalcAllFlows(Study& study) {
  bool changed = RecountCalibrationSets(study);
  for (CrossSectionRecord& section : study.Sections) {
    if (section.Szf < section.Thalweg) {
      section.Szf = section.Thalweg;
      changed = true;
    }
    // `|=` evaluates its right side even when `changed` is already true, so no section is skipped.
    changed |= RecalcSectionFlows(section);
  }
  return changed;
}

std::optional<float> FindBestSzf(const CrossSectionRecord& section) {
  std::vector<Gauging> gaugings;
  for (int set = 0; set < kSetCount; ++set) {
    if (HasCalibrationSet(section, set + 1)) {
      gaugings.push_back({section.CalStage[set], section.GivenFlow[set]});
    }
  }
  if (gaugings.size() < 2) return std::nullopt;

  const double lowest_stage = std::ranges::min(gaugings, {}, &Gauging::Stage).Stage;
  // With a thalweg of 10 and a lowest stage of 13 the step is 0.1, and the trials run from 10.0 to
  // 12.9. The lowest stage itself is left out, as its logarithm would be that of 0.
  const double step = (lowest_stage - section.Thalweg) / kSzfTrials;
  // Also catches a lowest stage at or below the thalweg, where the step is 0 or negative.
  if (gaugings.size() == 2 || step < kSmallestSzfStep) return section.Thalweg;

  double best_szf = section.Thalweg;
  double best_straightness = 0;
  for (int trial = 0; trial < kSzfTrials; ++trial) {
    const double szf = section.Thalweg + trial * step;
    const double straightness = Straightness(gaugings, szf);
    // Of equally straight trials the last, and so the highest, wins.
    if (straightness >= best_straightness) {
      best_szf = szf;
      best_straightness = straightness;
    }
  }
  return static_cast<float>(best_szf);
}

}  // namespace vardune::fielddata
