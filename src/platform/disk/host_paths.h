// From DOS paths to the host's. For the platform only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/disk/result.h"
#include "platform/disk/short_names.h"

namespace vardune {

// Where a DOS path leads. Its directories must exist; its last name need not, and is then in upper
// case. The result is inside the drive's root, also when links are followed. A path that goes by
// an alias makes its directory remember its aliases, unless it is only looked through.
Result<std::filesystem::path> HostPathOf(std::string_view path, AliasUse use = AliasUse::kRemember);

// The program for "NAME.EXE" or the help text for "NAME.HLP", when it is beside the running
// program.
std::optional<std::filesystem::path> FileBesideProgram(std::string_view path);

// C is the current directory; the others come from VARDUNE_DRIVES, as in "D=/data:E=/media/usb".
std::optional<std::filesystem::path> DriveRoot(char letter);

// A path cut before its last name, which comes without the padding of a fixed field.
struct PathEnd {
  std::string Directory;  // Never empty.
  std::string Name;
};

Result<PathEnd> SplitLastName(std::string_view path);

// Makes the renames of a save of several files into this directory that a killed program left
// unfinished, and removes the rest of its scratch files; see saving.cpp. Whatever lists a directory
// calls it first.
void FinishInterruptedSaves(const std::filesystem::path& directory);

// The suite's number for an errno.
ErrorCode ErrorOfHost(int host_error);

}  // namespace vardune
