// The durations of one study or of several, lined up by release flow for a graph or a report.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flowseries/lib/setup.h"

namespace vardune::flowseries {

struct PlottedStudy {
  std::string Name;  // For legends and labels.
  SeriesSetup Setup;
};

struct DurationData {
  std::vector<PlottedStudy> Studies;  // At least one. In an overlay study n has colour n.
  std::vector<float> ReleaseFlows;    // Of series 1, 2, ...: those of all the studies.
  std::vector<int> Percentiles;       // Ascending; may be empty.

  int LastSeries() const { return Count(ReleaseFlows); }
};

DurationData DataOfOneStudy(const SeriesSetup& setup);

// None when the study does not have exactly that release flow.
std::optional<DurationCurve> FindDuration(const DurationData& data, int study, SeriesKind kind,
                                          int series);

struct PercentileRange {
  int First = kFirstPercentile;
  int Last = kLastPercentile;
};

// From the first to the last chosen percentile; 1 to 99 when there are none.
PercentileRange ReportedRange(const DurationData& data);

}  // namespace vardune::flowseries
