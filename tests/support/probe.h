// The probe program (tests/probe). The test's folder says `add_dependencies(<test> probe)`.
#pragma once

#include <string>

#include "support/folders.h"

namespace vardune {

inline std::string ProbeFile() { return BuildFolder() / "tests/probe/probe"; }

}  // namespace vardune
