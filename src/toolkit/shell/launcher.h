// The bar from which one main program starts another, and the way out of the suite.
#pragma once

#include <optional>

#include "toolkit/data/data_set.h"
#include "toolkit/data/handoff_file.h"
#include "toolkit/ui/ui.h"

namespace vardune {

// Opens on the running program, and returns unless another one is started. The hand-off, if one is
// given, is written first; without one, a hand-off file that is already there stays as it is.
void LauncherBar(const Ui& ui, const std::optional<SuiteHandoff>& handoff = std::nullopt);

// The same, handing over the loaded study if there is one.
void LauncherBar(const Ui& ui, const CommonDataSet& data);

// Removes every hand-off file and shows the closing banner with the maker's lines.
[[noreturn]] void LeaveSuite(const Ui& ui);

}  // namespace vardune
