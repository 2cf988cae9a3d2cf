// Finding the meter file that belongs to a study, and telling the user when it will not do.
#pragma once

#include <optional>

#include "fielddata/lib/meter_file.h"
#include "toolkit/data/data_set.h"
#include "toolkit/ui/ui.h"

namespace vardune::fielddata {

// Gives a study without a meter file the suite's own, which is a change.
void DefaultMeterFileName(CommonDataSet& data);

// A missing file leads to the offer of another, which becomes the study's once it has been read.
// None when no file was loaded; the user has been told.
std::optional<MeterTable> LoadMeterFile(const Ui& ui, CommonDataSet& data);

// Tells that a meter's formula could not be worked out.
void ShowFormulaError(const Ui& ui);

}  // namespace vardune::fielddata
