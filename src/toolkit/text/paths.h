// DOS paths as text; nothing here touches the disk.
#pragma once

#include <string>
#include <string_view>

namespace vardune {

// The most characters of a file name before its dot.
constexpr int kBaseNameLength = 8;

// Of "C:\DATA\RIVER.VDK": "C:\DATA\", "RIVER.VDK" and "RIVER".
std::string DirectoryOf(std::string_view path);
std::string FileNameOf(std::string_view path);
std::string BaseNameOf(std::string_view path);

// Whether the path begins with a drive, as "C:" and "C:\DATA" do.
bool HasDrive(std::string_view path);

// `extension` comes with its dot.
std::string WithExtension(std::string_view path, std::string_view extension);

// "*.VDK" for ".VDK": the mask of every file with that extension.
std::string ExtensionMask(std::string_view extension);

// An empty directory stays empty.
std::string WithTrailingBackslash(std::string_view directory);

// Whether every 8.3 name fits after the directory and its backslash in a full name of at most
// kLongestPath characters: a data path may have 52.
bool LeavesRoomForAName(std::string_view directory);

// Whether a text can name a file, with or without drive and directories.
bool IsValidFileName(std::string_view name);

}  // namespace vardune
