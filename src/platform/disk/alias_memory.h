// What a directory remembers of the aliases that it has given (short_names.h): the hidden file
// kAliasFile, one "ALIAS host name" a line. For the platform only.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/disk/short_names.h"

namespace vardune {

constexpr std::string_view kAliasFile = ".vardune.aliases";

// Where a memory that cannot be read is kept, with ".2", ".3"... when that name is taken.
constexpr std::string_view kUnreadAliasFile = ".vardune.aliases.unread";

// The aliases that `directory` remembers, read with LF or CR LF, a blank or a tab between the
// fields, and blanks at the line ends. A line whose alias is no 8.3 name is left out.
// A memory that cannot be read is moved to kUnreadAliasFile and the user told before this returns
// none; one that is no regular file, or too large, is left as it is, the user told once, and none
// is read. `dos_directory` names the directory in what the user is told.
RememberedAliases ReadAliasMemory(const std::filesystem::path& directory,
                                  std::string_view dos_directory);

// Makes the directory remember the aliases that it gives now: under a lock on the directory, held
// across the reading of its memory, its listing and the save of its memory through the one safe
// save. A memory that cannot be saved is told once.
void RememberAliases(const std::filesystem::path& directory, std::string_view dos_directory);

}  // namespace vardune
