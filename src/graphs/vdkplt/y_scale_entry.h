// Typing the range of the VAF plot's vertical axis.
#pragma once

#include <optional>

#include "toolkit/graph/extent.h"
#include "toolkit/graph/page.h"

namespace vardune::graphs::vdkplt {

constexpr int kDefaultIntervals = 10;

struct YScale {
  vardune::Range Range;
  int Intervals = kDefaultIntervals;
};

// Asks at the foot of the page for the minimum (-2 up to `highest_minimum`), the maximum and the
// intervals (2 to 20), each starting from `scale`. Nothing on Esc.
std::optional<YScale> EnterYScale(const GraphPage& page, YScale scale, double highest_minimum);

}  // namespace vardune::graphs::vdkplt
