// What a save left on the drive, and a disk that fails on purpose.
#pragma once

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/disk/files.h"
#include "support/scratch_drive.h"

namespace vardune {

// Every file on the drive by its host name, the scratch files of a save among them.
using Files = std::map<std::string, std::string>;

inline Files FilesOn(const ScratchDrive& drive) {
  // Listing each directory through the seam finishes what a killed save left.
  (void)FindEntries("*.*");
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(drive.Root())) {
    if (entry.is_directory()) {
      (void)FindEntries(std::filesystem::relative(entry.path(), drive.Root()).string() + "\\*.*");
    }
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(drive.Root())) {
    if (entry.is_regular_file()) {
      const std::string name = std::filesystem::relative(entry.path(), drive.Root());
      files[name] = drive.Read(name);
    }
  }
  return files;
}

inline Files Visible(Files files) {
  std::erase_if(files, [](const auto& file) {
    return file.first.find("/.") != std::string::npos || file.first.starts_with('.');
  });
  return files;
}

// Which files of a save count: all, unless a test follows only some.
using PathFilter = std::function<bool(std::string_view path)>;

// Each step of a save that goes well.
inline int StepsOf(const std::function<void()>& save, const PathFilter& counts = {}) {
  int steps = 0;
  SetDiskFaultHook([&](DiskStep, std::string_view path) {
    if (!counts || counts(path)) ++steps;
    return ErrorCode::kNone;
  });
  save();
  SetDiskFaultHook({});
  return steps;
}

// Fails the disk at that step alone: 0 is the first.
inline void FailDiskAtStep(int failing_step, const PathFilter& counts = {}) {
  SetDiskFaultHook([=, steps_left = failing_step](DiskStep, std::string_view path) mutable {
    if (counts && !counts(path)) return ErrorCode::kNone;
    return steps_left-- == 0 ? ErrorCode::kDiskFull : ErrorCode::kNone;
  });
}

// Ends the process at that step, as a power cut or a kill would, with kKilledStatus.
constexpr int kKilledStatus = 9;
inline void DieAtStep(int dying_step) {
  SetDiskFaultHook([steps_left = dying_step](DiskStep, std::string_view) mutable {
    if (steps_left-- == 0) std::_Exit(kKilledStatus);
    return ErrorCode::kNone;
  });
}

// "results of a run" as "resultsofarun", for a table's test names.
inline std::string TestNameOf(std::string_view name) {
  std::string letters;
  for (const char letter : name) {
    if (std::isalnum(static_cast<unsigned char>(letter))) letters += letter;
  }
  return letters;
}

}  // namespace vardune
