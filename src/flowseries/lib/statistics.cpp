#include "flowseries/lib/statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace vardune::flowseries {
namespace {

// A single-precision sum of 25 years of daily values would lose the mean's last digits.
float Mean(const std::vector<float>& values) {
  return static_cast<float>(std::accumulate(values.begin(), values.end(), 0.0) / Count(values));
}

// The value at a fractional index of a sorted list; the list's ends hold beyond it.
float ValueAt(const std::vector<float>& sorted, double index) {
  const int last = Count(sorted) - 1;
  index = std::clamp<double>(index, 0, last);
  const int below = static_cast<int>(index);
  return static_cast<float>(
      std::lerp(sorted[below], sorted[std::min(below + 1, last)], index - below));
}

// Value i of n (from 1) is not exceeded 100 (i - 0.5) / n percent of the time.
float ValueExceeded(const std::vector<float>& sorted, int percentile) {
  return ValueAt(sorted, (100 - percentile) * Count(sorted) / 100.0 - 0.5);
}

}  // namespace

Statistics Summarize(std::vector<float> values) {
  if (values.empty()) return {};
  std::ranges::sort(values);
  return {.Count = Count(values),
          .Minimum = values.front(),
          .Maximum = values.back(),
          .Mean = Mean(values),
          .Median = ValueExceeded(values, 50)};
}

Statistics FlowDataSummary(const FlowMatrix& matrix) {
  return Summarize(DataValues(matrix, NaturalFlows(matrix)));
}

DurationCurve ComputePercentiles(std::vector<float> values) {
  if (values.empty()) return {};
  std::ranges::sort(values);
  DurationCurve curve{.Mean = Mean(values)};
  for (int percentile = kFirstPercentile; percentile <= kLastPercentile; ++percentile) {
    curve.Values[percentile - kFirstPercentile] = ValueExceeded(values, percentile);
  }
  return curve;
}

float DurationTotal(const DurationCurve& curve, int first_percentile, int last_percentile) {
  if (first_percentile == last_percentile) return curve.At(first_percentile);
  double area = 0;
  for (int percentile = first_percentile; percentile < last_percentile; ++percentile) {
    area += std::midpoint<double>(curve.At(percentile), curve.At(percentile + 1));
  }
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(area, -kLargest, kLargest));
}

}  // namespace vardune::flowseries
