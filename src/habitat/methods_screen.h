// The questions, one after another, about how the suitabilities of a cell are combined.
#pragma once

#include "habitat/habitat_app.h"

namespace vardune::habitat {

void EditWuaMethods(HabitatApp& app);

}  // namespace vardune::habitat
