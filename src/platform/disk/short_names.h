// The 8.3 names under which a host directory appears. For the platform only.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/result.h"

namespace vardune {

struct NamedEntry {
  std::string DosName;  // Upper case, and unique in its directory.
  std::string HostName;
};

// Aliases by host name, as a directory remembers them (alias_memory.h).
using RememberedAliases = std::map<std::string, std::string>;

// The names of a directory's host entries, sorted by DOS name. A name that does not fit 8.3 gets
// an alias such as LONGNA~1.TXT.
//
// The files that share a host name before their last dot are one study, and share one DOS name
// before the dot: a side file belongs to the study whose host name it shares, and to no other.
// Names that differ only in case are one study where that is unique, that is where none of their
// extensions then stands twice. A study keeps the number that the memory gives it, if no other took
// it first; then 8.3 names are their own; the others get the lowest number that no study has, in
// the order of their names. A study under an 8.3 name of the alias form, as TALLOW~1.VDK, is that
// name like any other; only files of that form that no study of their own holds, and whose
// extensions the aliased study of that name lacks, are taken for side files that an earlier version
// made for it. The memory may also keep an 8.3 name in lower case, such as river.vdk, as RIVER.VDK
// against a RIVER.VDK copied in later.
std::vector<NamedEntry> NamesOf(const std::vector<std::string>& host_names,
                                const RememberedAliases& remembered);

// The host names of a directory but those that begin with a dot, sorted.
std::vector<std::string> HostNamesIn(const std::filesystem::path& directory);

// NamesOf the directory with what it remembers; writes nothing. `dos_directory` names the
// directory in what the user is told of its memory.
std::vector<NamedEntry> NameEntries(const std::filesystem::path& directory,
                                    std::string_view dos_directory);

// The host name that a DOS name stands for in the directory: an entry's DOS name, or failing that
// its whole long host name. A name that is not there but shares its study's DOS stem, as
// LONGNA~1.KWZ beside LONGNA~1.VDK or RIVER.KWZ beside river.vdk, takes the study's host name with
// the new extension. Any other name is itself, but one of the alias form is kFileNotFound: no file
// is ever made under such a name but as a side file of its own study.
Result<std::string> HostNameFor(const std::filesystem::path& directory, const std::string& dos_name,
                                std::string_view dos_directory);

// A host name in upper case that fits 8.3 is its own DOS name; any other can lose its DOS name to
// a file that comes later (a case variant, or one that sorts first) unless it is remembered.
bool IsOwnName(const NamedEntry& entry);

// Name and extension match separately: * stands for the rest of its part, ? for one character or
// for none at the end.
bool MatchesMask(std::string_view dos_name, std::string_view mask);

std::string FoldCase(std::string_view name);

bool FitsEightThree(std::string_view name);

// As TALLOW~1.VDK: an 8.3 name whose part before the dot ends in "~" and a number.
bool HasAliasForm(std::string_view name);

}  // namespace vardune
