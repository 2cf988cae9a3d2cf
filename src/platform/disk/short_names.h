// The 8.3 names under which a host directory appears. For the platform only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vardune {

struct NamedEntry {
  std::string DosName;  // Upper case, and unique in its directory.
  std::string HostName;
};

// Sorted by DOS name; host names that begin with a dot are left out. A name that does not fit gets
// an alias such as LONGNA~1.TXT. Its number goes by the name without its extension, so the files of
// one study share it.
std::vector<NamedEntry> NameEntries(const std::filesystem::path& directory);

// Name and extension match separately: * stands for the rest of its part, ? for one character or
// for none at the end.
bool MatchesMask(std::string_view dos_name, std::string_view mask);

std::string FoldCase(std::string_view name);

}  // namespace vardune
