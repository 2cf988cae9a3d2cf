// The editor that inserts, deletes and copies whole cross-sections: all of VDKFXS, and an entry of
// DOP2VDK's Edit menu.
#pragma once

#include "fielddata/lib/raw_file.h"
#include "toolkit/data/data_set.h"
#include "toolkit/ui/ui.h"

namespace vardune::import {

// Each confirmed change is saved at once, with the side files. Returns when the user leaves, or
// after telling of a full disk or a failure, which changes nothing.
void EditXsOrder(const Ui& ui, CommonDataSet& data, fielddata::RawSections& raw);

}  // namespace vardune::import
