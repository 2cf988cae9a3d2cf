// Cross-sections as comma-separated text, for spreadsheets and charting programs.
#pragma once

#include <vector>

#include "toolkit/data/data_set.h"
#include "toolkit/text/lines.h"

namespace vardune::fielddata {

// The columns behind the station and the elevation. A level is written at the points that it
// covers and 0 at the others, so that a chart draws it as a water surface.
struct ExportVariables {
  bool Szf = true;
  bool Attributes = true;
  bool Stages = true;
  bool Velocities = true;
};

Lines SpreadsheetLines(const CommonDataSet& data, const std::vector<int>& section_indices,
                       const ExportVariables& variables);

}  // namespace vardune::fielddata
