// Making a study, giving it another name, and opening its raw readings. Each of these changes the
// names, the path and the data in memory only when it succeeds.
#pragma once

#include <optional>
#include <string>

#include "fielddata/lib/raw_file.h"
#include "toolkit/data/data_set.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/ui.h"

namespace vardune::fielddata {

// File > New: an empty study under a name that the user gives. False when cancelled or not saved.
bool NewDataFile(Ui& ui, CommonDataSet& data, Units units);

// File > Save to new filename, with all the side files. Tells whether the study has a new name.
bool SaveToNewDataFile(Ui& ui, CommonDataSet& data);

// The readings of the loaded study. A missing raw file is announced and made anew, blank; a damaged
// one is reported and left alone, and there is no result.
std::optional<RawSections> OpenRawFile(const Ui& ui, const CommonDataSet& data);

Notice MissingRawFileNotice(const CommonDataSet& data);

}  // namespace vardune::fielddata
