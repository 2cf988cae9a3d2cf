// The configuration as the programs use it.
#pragma once

#include <optional>

#include "toolkit/data/config_file.h"
#include "toolkit/ui/ui.h"

namespace vardune {

// A missing or damaged file, or one that names no path, is written anew with the defaults for this
// display. A path too long to work in is given as it stands, for the program to refuse.
SuiteConfig ReadConfig(const Ui& ui);

// Stores the data path and the scheme. A program without units of its own keeps the stored ones.
void WriteConfig(const Ui& ui, std::optional<Units> units = std::nullopt);

// Saves the file. When that fails, a box says so and why, and the program goes on with the
// settings that it has. Tells whether the file was saved.
bool StoreConfig(const Ui& ui, const SuiteConfig& config);

}  // namespace vardune
