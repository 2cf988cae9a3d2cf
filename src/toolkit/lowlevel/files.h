// Listing, measuring and copying files, and probing drives. Nothing here prompts or ends the
// program. Reading, saving, FileExists, MakeDirectory and DiskFreeSpace come with the platform's
// header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/files.h"

namespace vardune {

// The sorted 8.3 names that match a mask such as "C:\DATA\*.VDK". No match is error 53.
Result<std::vector<std::string>> ListFiles(std::string_view mask);
Result<std::vector<std::string>> ListDirectories(std::string_view mask);

// 0 also when the search fails.
int CountFiles(std::string_view mask);
int CountDirectories(std::string_view mask);

Result<std::int64_t> GetFileSize(std::string_view path);

// The copy keeps the source's date and time. Copying a file onto itself is error 75.
Status CopyFile(std::string_view source, std::string_view destination);

// The programs never leave their working directory, the root of drive C.
constexpr char CurrentDriveLetter() { return 'C'; }

// Of the drives that follow the current one without a gap.
char LastDriveLetter();

// A drive exists when it has a letter, and is ready when its medium is there too (else error 71).
bool DriveExists(char drive);
Status DriveReady(char drive);

// The drive that a path names, in upper case, or else the current one.
char DriveOf(std::string_view path);

}  // namespace vardune
