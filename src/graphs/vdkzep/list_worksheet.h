// The worksheet in which the list of result files is put together.
#pragma once

#include "graphs/vdkzep/comparison.h"

namespace vardune::graphs::vdkzep {

// Changes take effect at once; leaving offers to save the list to a file.
void BuildZepList(Comparison& app);

}  // namespace vardune::graphs::vdkzep
