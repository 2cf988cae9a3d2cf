// Where the build is, with the programs and the sample study.
#pragma once

#include <filesystem>

namespace vardune {

std::filesystem::path BuildFolder();

}  // namespace vardune
