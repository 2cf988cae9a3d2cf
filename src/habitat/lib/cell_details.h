// Every cell of one step of a run, as text, so that a result can be followed by hand.
#pragma once

#include <span>

#include "habitat/lib/wua_run.h"
#include "toolkit/text/lines.h"

namespace vardune::habitat {

Lines CellDetailsBlock(const RunInputs& inputs, const RatedSection& step,
                       std::span<const CellRecord> cells);

// About how many numbers the blocks of a whole run hold.
long EstimateCellDetailNumbers(const RunInputs& inputs);

}  // namespace vardune::habitat
