// QUENTAL's menu bar.
#pragma once

#include "flowseries/time_series.h"
#include "toolkit/shell/menu.h"

namespace vardune::flowseries {

MenuBar BuildMenus(TimeSeries& app);

}  // namespace vardune::flowseries
