// The reach in profile: thalweg, calibration stages and stages of zero flow, which should all
// fall steadily downstream.
#pragma once

#include <functional>

#include "toolkit/data/study.h"
#include "toolkit/ui/ui.h"

namespace vardune::fielddata {

// They run on a fresh text screen and may change the study; the plot is then drawn again.
struct LongProfileWorksheets {
  std::function<void()> StageDischarge;
  std::function<void()> ReachInformation;
};

// The caller resets the text screen afterwards.
void LongProfilePlot(Ui& ui, const Study& study, const LongProfileWorksheets& worksheets);

}  // namespace vardune::fielddata
