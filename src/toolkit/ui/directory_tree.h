// Choosing a directory from the tree of a drive.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/ui/ui.h"

namespace vardune {

// The tree of the path's drive, opened on the path. The result has its trailing backslash;
// there is none after Esc.
std::optional<std::string> ChooseDirectory(const Ui& ui, std::string_view path);

// The program's field help topic for F1 in the tree.
constexpr int kDirectoryTreeTopic = 999;

}  // namespace vardune
