/*
 * Takes DOS paths apart, puts them together and checks them, purely as text. NameStart sets the
 * one boundary between directory and file name on which the splitting functions and
 * IsValidFileName rest.
 */
#include "toolkit/text/paths.h"

#include <algorithm>

#include "platform/disk/files.h"
#include "toolkit/text/texts.h"

namespace vardune {
namespace {

constexpr auto kNowhere = std::string_view::npos;
constexpr std::size_t kLongestName = 12;  // 8.3

// Without a separator find_last_of gives npos, and adding 1 wraps it to 0, so the whole path is
// the name. In "C:RIVER.VDK" the directory is "C:".
std::size_t NameStart(std::string_view path) { return path.find_last_of("\\:") + 1; }

}  // namespace

std::string DirectoryOf(std::string_view path) {
  return std::string(path.substr(0, NameStart(path)));
}

std::string FileNameOf(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string BaseNameOf(std::string_view path) {
  const std::string name = FileNameOf(path);
  // Cuts at the first dot of the name, so WithExtension replaces all that follows it: "A.B.C" with
  // ".VDK" becomes "A.VDK".
  return name.substr(0, name.find('.'));
}

bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

std::string WithExtension(std::string_view path, std::string_view extension) {
  return DirectoryOf(path).append(BaseNameOf(path)).append(extension);
}

std::string ExtensionMask(std::string_view extension) { return "*" + std::string(extension); }

std::string WithTrailingBackslash(std::string_view directory) {
  return std::string(directory) + (directory.empty() || directory.ends_with('\\') ? "" : "\\");
}

bool LeavesRoomForAName(std::string_view directory) {
  return WithTrailingBackslash(directory).size() + kLongestName <= kLongestPath;
}

bool IsValidFileName(std::string_view name) {
  // The codes are compared as unsigned char; as signed ones, characters above 7Fh would be
  // negative and be refused as control characters.
  if (name.size() > kLongestPath || name.find_first_of("\"/[]*?|<>+=;,") != kNowhere ||
      name.find("\\\\") != kNowhere ||
      std::ranges::any_of(name, [](unsigned char code) { return code <= ' '; })) {
    return false;
  }
  if (HasDrive(name)) {
    const char drive = UpperCase(name).front();
    if (drive < 'A' || drive > 'Z') return false;
    name.remove_prefix(2);
  }
  const std::string file = FileNameOf(name);
  // With the drive gone, a further colon always falls into the directory part, so testing that
  // part refuses "DATA:X" as well as "..\X".
  return !file.empty() && !file.starts_with('.') && CountCharsInSet(file, ".") <= 1 &&
         CountCharsInSet(DirectoryOf(name), ".:") == 0;
}

}  // namespace vardune
