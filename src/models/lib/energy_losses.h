// The head that a flow loses between two neighbouring cross-sections.
#pragma once

#include <string_view>

#include "models/lib/section_flow.h"
#include "toolkit/data/study.h"

namespace vardune::models {

// How the friction losses at the two ends are averaged. The values are the file's.
enum class FrictionAverage {
  kHarmonicOrArithmetic = 1,
  kGeometric = 2,
  kHarmonic = 3,
  kHec = 4,
  kElliptical = 5,
  kArithmetic = 6,
};

// The arithmetic mean for a stored value that names no method.
FrictionAverage FrictionAverageOf(const HeaderRecord& header);
std::string_view FrictionAverageName(FrictionAverage method);

struct ReachEnd {
  SectionFlow Flow;
  float Manning = 1;
};

struct FrictionLoss {
  float Downstream = 0;  // friction slope at that end x reach length
  float Upstream = 0;
  float Average = 0;
};

FrictionLoss AverageFrictionLoss(FrictionAverage method, const ReachEnd& downstream,
                                 const ReachEnd& upstream, float length);

// The upstream loss that, averaged by `method` with `downstream`, gives `average`: the inverse of
// AverageFrictionLoss. Not above 0 where no upstream loss does.
float UpstreamLossFor(FrictionAverage method, float downstream, float average);

// The average of `downstream` with an upstream loss of 0, below which no average comes: a needed
// loss at or below it cannot be met, for the loss downstream alone is too much.
float LeastAverageLoss(FrictionAverage method, float downstream);

// How much of the water surface's drop goes into speeding the water up and into eddies: the gain
// in velocity head, plus its size times the upstream section's contraction or expansion
// coefficient.
float VelocityAndEddyHead(const CrossSectionRecord& upstream_section, const SectionFlow& downstream,
                          const SectionFlow& upstream);

}  // namespace vardune::models
