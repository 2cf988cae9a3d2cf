// The surveyed and calibrated reach of the sample.
#pragma once

#include <filesystem>

#include "toolkit/data/study.h"

namespace vardune::sample {

// From meters.txt and study.txt in `source`, writes VARDUNE.MTR and SAMPLE.VDK, .KWZ and .YPD into
// the working directory. Returns the study, for the files that build on it.
Study WriteSampleStudy(const std::filesystem::path& source);

}  // namespace vardune::sample
