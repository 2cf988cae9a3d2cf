// The picture of the regression graph. Its world is log10 of flow and of stage - SZF.
#pragma once

#include <vector>

#include "toolkit/data/study.h"
#include "toolkit/graph/plot.h"
#include "toolkit/graph/section_group.h"

namespace vardune::models::vdkreg {

enum class LineType { kNone, kData, kRegression, kBoth };

struct RegressionView {
  std::vector<int> Group;  // numbers of cross-sections that have a fit
  bool Single = false;
  int Current = 0;  // index in the group
  LineType Lines = LineType::kData;
  SectionLabels Labels = SectionLabels::kNames;
  bool WideScale = false;
  bool Dual = false;  // with the relation through the calculated flows

  std::vector<int> Displayed() const { return Single ? std::vector{Group[Current]} : Group; }
};

WorldPoint SetPoint(const CrossSectionRecord& section, int set_number);

// With its margins.
Extent RegressionWindow(const Study& study, const RegressionView& view);

// The points are drawn as the study has them now, the regression lines as last fitted.
Plot DrawRegression(const GraphPage& page, const Study& study, const RegressionView& view,
                    const Extent& window);

}  // namespace vardune::models::vdkreg
