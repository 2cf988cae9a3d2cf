// The sample's two crossings with an acoustic-Doppler profiler, for DOP2VDK to import.
#pragma once

#include <filesystem>

namespace vardune::sample {

// Copies DEEPRUN.000 and WEIRPOOL.000 from `source` into the working directory, as DOS text.
void WriteSampleTransects(const std::filesystem::path& source);

}  // namespace vardune::sample
