// What a directory remembers of the names that it has given: the hidden file kAliasFile, one
// "ALIAS host name" a line. It knows nothing of how a directory is named (short_names.h), only how
// its memory is read, kept and saved. For the platform only.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/name_rules.h"

namespace vardune {

constexpr std::string_view kAliasFile = ".vardune.aliases";

// Where a memory that cannot be read is kept, with ".2", ".3"... when that name is taken.
constexpr std::string_view kUnreadAliasFile = ".vardune.aliases.unread";

// The aliases that `directory` remembers, read with LF or CR LF, a blank or a tab between the
// fields, and blanks at the line ends. A line whose alias is no 8.3 name is left out.
// A memory that cannot be read is moved to kUnreadAliasFile and the user told before this returns
// none; one that is no regular file, or too large, is left as it is, the user told once, and none
// is read. `dos_directory` names the directory in what the user is told.
// Aliases by host name, as a directory remembers them.
using RememberedAliases = std::map<std::string, std::string>;

RememberedAliases ReadAliasMemory(const std::filesystem::path& directory,
                                  std::string_view dos_directory);

// The names that a directory is to remember, worked out from what it remembers now.
using NamesToRemember = std::function<std::vector<NamedEntry>(const RememberedAliases&)>;

// Saves what `names` gives as the memory of the directory, through the one safe save, under a lock
// on the directory held across the reading of its memory, `names` and the save. A memory that
// cannot be read is never written over; one that cannot be saved is told once.
void UpdateAliasMemory(const std::filesystem::path& directory, std::string_view dos_directory,
                       const NamesToRemember& names);

}  // namespace vardune
