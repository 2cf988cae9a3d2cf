// The cross-section data file (.VDK): a header, 50 cross-section records, then each section's
// points in turn.
#pragma once

#include <string>
#include <string_view>

#include "platform/disk/result.h"
#include "toolkit/data/study.h"

namespace vardune {

constexpr std::string_view kDataFileExtension = ".VDK";

// The two counts of the header are clamped. Any other count or index out of range, a number that
// is not finite, or a length other than the one that the counts give is kDamagedFile.
Result<Study> DecodeStudy(std::string_view bytes);

// Refuses a study that could not be read back: kOverflow for a number that is not finite,
// kSubscriptOutOfRange for a count or an index.
Result<std::string> EncodeStudy(const Study& study);

// Also recounts the calibration sets.
Result<Study> ReadStudy(std::string_view path);
Status WriteStudy(std::string_view path, const Study& study);

}  // namespace vardune
