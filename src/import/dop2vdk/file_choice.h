// Choosing the profiler files to import.
#pragma once

#include <string>

#include "toolkit/data/data_set.h"
#include "toolkit/text/lines.h"
#include "toolkit/ui/ui.h"

namespace vardune::import {

// Kept by the program, so that a second import starts where the first one left off.
struct AdcpSource {
  std::string Path;  // Empty: the data path.
  std::string Mask = "*.000";
};

// The names, in source.Path, in the order in which they are to be appended to the study; never
// more than it has room for. None when the user cancelled.
Lines SelectAdcpFiles(const Ui& ui, const CommonDataSet& data, AdcpSource& source);

}  // namespace vardune::import
