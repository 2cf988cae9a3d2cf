// The suitability curves of the sample, and a habitat job that is ready to run.
#pragma once

#include <filesystem>

#include "toolkit/data/study.h"

namespace vardune::sample {

// From curves.csv in `source`, writes SAMPLE.CSV, .QMP and .XFN into the working directory.
void WriteSampleHabitat(const std::filesystem::path& source, const Study& study);

}  // namespace vardune::sample
