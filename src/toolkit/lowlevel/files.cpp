/*
 * Builds listings, counts, copies and drive checks on the platform's file calls and hands failures
 * back as error codes. Both kinds of listing go through ListNames, and the counts are the sizes of
 * those lists.
 */
#include "toolkit/lowlevel/files.h"

#include <cctype>

#include "toolkit/text/paths.h"

namespace vardune {
namespace {

Result<std::vector<std::string>> ListNames(std::string_view mask, bool directories) {
  const auto entries = FindEntries(mask);
  if (!entries) return entries.Error();
  std::vector<std::string> names;
  for (const FileInfo& entry : *entries) {
    if (entry.IsDirectory == directories) names.push_back(entry.Name);
  }
  // A mask that matches only entries of the other kind ends here too, so a successful list is not
  // empty.
  if (names.empty()) return ErrorCode::kFileNotFound;
  return names;
}

char UpperLetter(char drive) {
  // std::toupper is undefined for negative values, which a plain char above 127 may be; hence the
  // cast.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
}

}  // namespace

Result<std::vector<std::string>> ListFiles(std::string_view mask) { return ListNames(mask, false); }

Result<std::vector<std::string>> ListDirectories(std::string_view mask) {
  return ListNames(mask, true);
}

int CountFiles(std::string_view mask) {
  return static_cast<int>(ListFiles(mask).ValueOr({}).size());
}

int CountDirectories(std::string_view mask) {
  return static_cast<int>(ListDirectories(mask).ValueOr({}).size());
}

Result<std::int64_t> GetFileSize(std::string_view path) {
  const auto info = GetFileInfo(path);
  if (!info) return info.Error();
  // A directory is reported as if there were no such file.
  if (info->IsDirectory) return ErrorCode::kFileNotFound;
  return info->Size;
}

Status CopyFile(std::string_view source, std::string_view destination) {
  const auto info = GetFileInfo(source);
  if (!info) return info.Error();
  // Tested after the source is looked up, so a missing source reports its own error.
  if (IsSameFile(source, destination)) return ErrorCode::kAccessDenied;
  // The whole source is read into memory before anything is saved, so a read error leaves the
  // destination untouched.
  const auto bytes = ReadFile(source);
  if (!bytes) return bytes.Error();
  return SaveFiles(
      {{.Path = std::string(destination), .Bytes = *bytes, .Modified = info->Modified}});
}

// Walks up from the current drive and stops at the first missing letter: with C, D and F present
// the result is D.
char LastDriveLetter() {
  char letter = CurrentDriveLetter();
  while (DriveExists(static_cast<char>(letter + 1))) ++letter;
  return letter;
}

bool DriveExists(char drive) {
  return DriveLetters().find(UpperLetter(drive)) != std::string::npos;
}

// The amount of free space is dropped; only whether the query succeeded counts.
Status DriveReady(char drive) { return DiskFreeSpace(drive).Error(); }

char DriveOf(std::string_view path) {
  return HasDrive(path) ? UpperLetter(path[0]) : CurrentDriveLetter();
}

}  // namespace vardune
