// From DOS paths to the host's. For the platform only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/result.h"
#include "platform/disk/short_names.h"

namespace vardune {

// Where a DOS path leads. Its directories must exist; its last name need not, and is then in upper
// case. The result is inside the drive's root, also when links are followed. Nothing is written:
// only BindAliases (files.h) makes a directory remember. A last name of the alias form that no
// entry or study of its directory has is kFileNotFound.
Result<std::filesystem::path> HostPathOf(std::string_view path);

// The same for a file or directory to be made: there such a name is kBadFileName, for the programs
// never make a host file under a name of the alias form that is not its study's own.
Result<std::filesystem::path> PathToCreate(std::string_view path);

// Each directory on the way to a DOS path, with the DOS name that leads on from it, as in "C:",
// "DATA" and then "C:\DATA", "RIVER.VDK". The directories must exist.
struct PathStep {
  std::filesystem::path Directory;
  std::string DosDirectory;
  std::string Name;
};
Result<std::vector<PathStep>> StepsOf(std::string_view path);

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
