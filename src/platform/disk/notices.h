// What the disk tells the user, through the handler that the program set (files.h). For the
// platform only.
#pragma once

#include <filesystem>
#include <string>

namespace vardune {

// The handler is called at once; the caller holds no lock while it waits for the user.
void TellUser(const std::string& text);

// The same, but only the first time that this process tells that text of that directory.
void TellUserOnce(const std::filesystem::path& directory, const std::string& text);

}  // namespace vardune
