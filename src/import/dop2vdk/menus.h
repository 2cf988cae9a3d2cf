// DOP2VDK's menu bar.
#pragma once

#include "fielddata/field_data.h"
#include "import/dop2vdk/file_choice.h"
#include "toolkit/shell/menu.h"

namespace vardune::import {

MenuBar BuildMenus(fielddata::FieldData& app, AdcpSource& source);

}  // namespace vardune::import
