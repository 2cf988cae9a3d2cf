// Where the project and its build are.
#pragma once

#include <filesystem>

namespace vardune {

std::filesystem::path BuildFolder();
std::filesystem::path SourceFolder();

}  // namespace vardune
