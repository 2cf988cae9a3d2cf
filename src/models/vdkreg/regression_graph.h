// The log-log graph of stage against flow, from which all else in VDKREG is reached.
#pragma once

#include "models/common/model_app.h"

namespace vardune::models::vdkreg {

struct GraphEnd {
  bool Shown = false;  // false when no cross-section had a fit to show
  // Esc at a failed fit left the later cross-sections unfitted and unnamed.
  bool FittingCut = false;
};

// Fits every cross-section first. The caller resets the text screen, fits again and saves.
GraphEnd RegressionGraph(ModelApp& app);

}  // namespace vardune::models::vdkreg
