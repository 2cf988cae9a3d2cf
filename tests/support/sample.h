// The sample study in a test. The test's folder says `add_dependencies(<test> programs)`.
#pragma once

#include <string_view>

#include "support/scratch_drive.h"

namespace vardune {

constexpr std::string_view kSampleDataFile = "C:\\SAMPLE.VDK";

// Puts SAMPLE.VDK and every other file of the built sample into the root of the drive.
void CopySample(const ScratchDrive& drive);

// Leaves a suite hand-off file, so that the next program starts with C:\<base_name>.VDK loaded.
// `position` is the file's fourth line, such as "2,1,3".
void HandOver(const ScratchDrive& drive, std::string_view base_name = "SAMPLE",
              std::string_view position = "");

}  // namespace vardune
