// What is said about a set of flows or habitat areas: its summary and its duration curve.
#pragma once

#include <array>
#include <vector>

#include "flowseries/lib/flow_matrix.h"

namespace vardune::flowseries {

constexpr int kFirstPercentile = 1;
constexpr int kLastPercentile = 99;

// All zero for no values.
struct Statistics {
  int Count = 0;
  float Minimum = 0;
  float Maximum = 0;
  float Mean = 0;
  float Median = 0;
};

Statistics Summarize(std::vector<float> values);

// Of the cells that hold data.
Statistics FlowDataSummary(const FlowMatrix& matrix);

struct DurationCurve {
  std::array<float, kLastPercentile> Values{};
  float Mean = 0;

  // The value that is equalled or exceeded `percentile` percent of the time.
  float At(int percentile) const { return Values[percentile - kFirstPercentile]; }
  bool operator==(const DurationCurve&) const = default;
};

// Interpolates between Hazen plotting positions; beyond them stands the largest or the smallest
// value. All zero for no values.
DurationCurve ComputePercentiles(std::vector<float> values);

// The area under a curve between two percentiles, by trapezoids; for one percentile, its value.
float DurationTotal(const DurationCurve& curve, int first_percentile, int last_percentile);

}  // namespace vardune::flowseries
