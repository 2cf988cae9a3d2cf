// The 8.3 names under which a host directory appears. For the platform only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vardune {

// Whether a name is looked up to be used, or only on the way to a listing.
enum class AliasUse { kRemember, kLookThrough };

struct NamedEntry {
  std::string DosName;  // Upper case, and unique in its directory.
  std::string HostName;
};

// Sorted by DOS name; host names that begin with a dot are left out. A name that does not fit gets
// an alias such as LONGNA~1.TXT. Its number goes by the name without its extension, so the files of
// one study share it. An alias, once used, stays with its host file for as long as that file
// exists: the directory remembers it in kAliasFile, whatever is added to it or removed later.
// Listing a directory writes nothing into it, unless it remembers already or holds a file named
// after an alias.
std::vector<NamedEntry> NameEntries(const std::filesystem::path& directory);

// The host name that a DOS name stands for in the directory: an entry's DOS name, or failing that
// its whole host name. A name that is not there but has the alias of a study in the directory, as
// LONGNA~1.KWZ beside LONGNA~1.VDK, is that study's long name with the new extension; any other
// name is itself. Going by an alias makes the directory remember its aliases, unless it is only
// looked through.
std::string HostNameFor(const std::filesystem::path& directory, const std::string& dos_name,
                        AliasUse use = AliasUse::kRemember);

// Where a directory keeps the aliases that it has given, one "ALIAS host name" a line.
constexpr std::string_view kAliasFile = ".vardune.aliases";

// Name and extension match separately: * stands for the rest of its part, ? for one character or
// for none at the end.
bool MatchesMask(std::string_view dos_name, std::string_view mask);

std::string FoldCase(std::string_view name);

}  // namespace vardune
