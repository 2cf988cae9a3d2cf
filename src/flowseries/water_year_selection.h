// The dialogue that chooses the years, months and days of a USGS record to import.
#pragma once

#include <optional>
#include <string>

#include "flowseries/lib/usgs_import.h"
#include "toolkit/ui/ui.h"

namespace vardune::flowseries {

// None after Esc. A selection always holds a year and a month.
std::optional<UsgsSelection> SelectWaterYears(Ui& ui, const std::string& path,
                                              const UsgsRecord& record);

}  // namespace vardune::flowseries
