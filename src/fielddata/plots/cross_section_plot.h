// The cross-sections one by one, with the water levels and velocities of their measured sets.
#pragma once

#include "toolkit/data/study.h"
#include "toolkit/ui/ui.h"

namespace vardune::fielddata {

// Kept by the program, so that the plot opens where it was left.
struct SectionPlotPosition {
  int SectionNumber = 1;
  int SetNumber = 0;  // 0: all sets.
};

// The import program's reduced form has no A key and no information panel.
enum class SectionPlotForm { kFull, kReduced };

// The caller resets the text screen afterwards.
void CrossSectionPlot(const Ui& ui, const Study& study, SectionPlotPosition& position,
                      SectionPlotForm form = SectionPlotForm::kFull);

}  // namespace vardune::fielddata
