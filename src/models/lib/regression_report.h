// The information file of the log-log stage-discharge fits.
#pragma once

#include "toolkit/data/data_set.h"
#include "toolkit/text/lines.h"

namespace vardune::models {

// The stored fits of every cross-section with their error statistics, relations and predictions.
Lines RegressionReport(const CommonDataSet& data);

}  // namespace vardune::models
