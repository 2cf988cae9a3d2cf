// The 8.3 names under which a host directory appears: the naming of a folder, above the rules of
// names (name_rules.h) and the folder's memory (alias_memory.h). For the platform only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/alias_memory.h"
#include "platform/disk/name_rules.h"
#include "platform/disk/result.h"

namespace vardune {

// The names of a directory's host entries, sorted by DOS name. A name that does not fit 8.3 gets
// an alias such as LONGNA~1.TXT.
//
// What the memory binds is fixed: a host file that it names keeps that name, and a name that it
// gives a host file that has gone is kept for that file, so that no other takes it. Only the files
// that no bound name holds are numbered. The files that share a host name before their last dot
// are one study, and share one DOS name before the dot: a side file belongs to the study whose host
// name it shares, and to no other, and joins its study's bound stem where its name there is free.
// Names that differ only in case are one study where that is unique, that is where none of their
// extensions then stands twice. Of the others, 8.3 names are their own where no bound name holds
// their stem; the rest get the lowest number that no study has, in the order of their names. A
// study under an 8.3 name of the alias form, as TALLOW~1.VDK, is that name like any other; only
// files of that form that no study of their own holds, and whose extensions the aliased study of
// that name lacks, are taken for side files that an earlier version made for it. The memory may
// also keep an 8.3 name in lower case, such as river.vdk, as RIVER.VDK against a RIVER.VDK copied
// in later.
std::vector<NamedEntry> NamesOf(const std::vector<std::string>& host_names,
                                const RememberedAliases& remembered);

// The names that a memory binds to host files that are not among `host_names`, sorted by DOS name:
// each stays theirs. A line for a name with blanks around it that the trimmed name stands for too
// is left to that.
std::vector<NamedEntry> NamesOfGoneFiles(const std::vector<std::string>& host_names,
                                         const RememberedAliases& remembered);

// What a directory with these names is to remember so that each goes on naming what it names now:
// every alias, every 8.3 name of the alias form, and the names of files that have gone.
std::vector<NamedEntry> NamesToKeep(const std::vector<std::string>& host_names,
                                    const RememberedAliases& remembered);

// The host names of a directory but those that begin with a dot, sorted.
std::vector<std::string> HostNamesIn(const std::filesystem::path& directory);

// NamesOf the directory with what it remembers; writes nothing. `dos_directory` names the
// directory in what the user is told of its memory.
std::vector<NamedEntry> NameEntries(const std::filesystem::path& directory,
                                    std::string_view dos_directory);

// The host name that a DOS name stands for in the directory: an entry's DOS name, or failing that
// its whole long host name, or the host file that the memory binds it to, which is then made anew.
// A name that is not there but shares its study's DOS stem, as LONGNA~1.KWZ beside LONGNA~1.VDK or
// RIVER.KWZ beside river.vdk, takes the study's host name with the new extension. Any other name is
// itself, but one of the alias form is kFileNotFound: no file is ever made under such a name but as
// a side file of its own study.
Result<std::string> HostNameFor(const std::filesystem::path& directory, const std::string& dos_name,
                                std::string_view dos_directory);

// Makes the directory remember NamesToKeep of what it shows now, under a lock on the directory
// held across the reading of its memory, its listing and the save of its memory. A memory that
// cannot be saved is told once.
void RememberAliases(const std::filesystem::path& directory, std::string_view dos_directory);

// A host name in upper case that fits 8.3 is its own DOS name.
bool IsOwnName(const NamedEntry& entry);

// Whether the directory must remember this entry for it to keep its name: one that is not its own,
// or one of the alias form, which an aliased study could otherwise take for its side file.
bool NeedsMemory(const NamedEntry& entry);

}  // namespace vardune
