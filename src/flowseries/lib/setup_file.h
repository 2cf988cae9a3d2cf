// The set-up file (.YLK): the WUA block, the settings, the durations, three flags, the name of the
// WUA source, then the flow matrix.
#pragma once

#include <string>
#include <string_view>

#include "flowseries/lib/setup.h"
#include "platform/disk/result.h"

namespace vardune::flowseries {

constexpr std::string_view kSetupExtension = ".YLK";

// kDamagedFile for too few bytes, a number that is not finite, or a count, an orientation or a
// percentile out of range. Orientation 0 is days by 24 months, and a column count out of range is
// the orientation's limit.
Result<SeriesSetup> DecodeSetup(std::string_view bytes);

// kOverflow for a number that is not finite.
Result<std::string> EncodeSetup(const SeriesSetup& setup);

Result<SeriesSetup> ReadSetupFile(std::string_view path);
Status WriteSetupFile(std::string_view path, const SeriesSetup& setup);

}  // namespace vardune::flowseries
