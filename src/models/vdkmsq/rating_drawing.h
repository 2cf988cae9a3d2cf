// The picture of the rating graph.
#pragma once

#include "models/lib/rating_curves.h"
#include "toolkit/graph/page.h"

namespace vardune::models::vdkmsq {

struct RatingSwitches {
  // This switch also decides which levels are computed, so changing it calls for new curves; the
  // others only affect the drawing.
  bool WideRange = false;
  bool Logarithmic = false;
  bool CriticalCurve = false;
  bool AllSets = false;
  // The one switch that starts on.
  bool RegressionCurve = true;
};

void DrawRating(const GraphPage& page, const Study& study, int section_number,
                const RatingCurves& curves, RatingSwitches switches);

}  // namespace vardune::models::vdkmsq
