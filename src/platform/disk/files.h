// The one seam to the disk. Every path is a DOS path: "C:\DATA\RIVER.VDK", "\DATA\RIVER.VDK", or
// relative to the working directory C:\. Names match without regard to case, new ones are made in
// upper case, and no path leaves its drive's root. Reading creates nothing; a directory with long
// host names remembers their aliases in a hidden file once a path through one is adopted
// (BindAliases; short_names.h, alias_memory.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/clock.h"
#include "platform/disk/result.h"

namespace vardune {

// The most characters of a path or a file name; a longer one is error 64.
constexpr std::size_t kLongestPath = 64;

// All the bytes of a file.
Result<std::string> ReadFile(std::string_view path);

// A file opened for reading pieces of it, for one that need not fit in memory. It is closed when
// it goes.
class FileReader {
 public:
  static Result<FileReader> Open(std::string_view path);
  FileReader(FileReader&& other) noexcept;
  FileReader& operator=(FileReader&& other) noexcept;
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;
  ~FileReader();

  // Up to `count` bytes from `offset`; fewer at the end of the file.
  Result<std::string> Read(std::int64_t offset, std::size_t count) const;

  // Whether its path no longer leads to the file as it was opened: another file has taken the name,
  // the file is gone, or its size or time of change differ.
  bool HasChanged() const;

 private:
  // What tells one state of a file from another.
  struct Stamp {
    std::uint64_t Device = 0;
    std::uint64_t Node = 0;
    std::int64_t Size = 0;
    std::int64_t Seconds = 0;
    std::int64_t Nanoseconds = 0;

    bool operator==(const Stamp&) const = default;
  };

  FileReader(int number, std::string host, Stamp stamp)
      : number_(number), host_(std::move(host)), stamp_(stamp) {}

  int number_ = -1;
  std::string host_;  // The host path it was opened by.
  Stamp stamp_;
};

// One file of a save: its new contents, or none to remove the file if it exists.
struct FileChange {
  std::string Path;
  std::optional<std::string> Bytes;
  std::optional<DateTime> Modified;  // The date to give the file, when it is not to be now.
};

// Saves files that belong together: all are written and synced under scratch names before any is
// renamed into place. On failure every file is as it was and no scratch file is left.
Status SaveFiles(const std::vector<FileChange>& changes);
Status SaveFile(std::string_view path, std::string_view bytes);

// Saves a file under a name that must not be taken: written and synced under a scratch name, then
// renamed in a way that never replaces a file, also one that another program made a moment before.
// A name that is taken is kAccessDenied, and the file that holds it is left as it is.
Status SaveNewFile(std::string_view path, std::string_view bytes);

// Makes each directory on the way to `path` that it reaches by an alias remember the aliases that
// it gives now, so that a path that is kept (a data path chosen, a study loaded or saved) goes on
// naming what it names today, whatever is added to those directories later. Nothing else does.
// What cannot be remembered is told.
void BindAliases(std::string_view path);

// What the disk must tell the user, such as a memory of aliases that could not be read. The handler
// shows it and returns once the user has seen it; without one it goes to the standard error.
using DiskNoticeHandler = std::function<void(const std::string& text)>;
void SetDiskNoticeHandler(DiskNoticeHandler handler);

// Succeeds also when there is no such file.
Status RemoveFile(std::string_view path);
Status MakeDirectory(std::string_view path);

// True for files only. "NAME.EXE" and "NAME.HLP" in the working directory are looked up beside the
// running program.
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);

// Whether two paths lead to one file, however they are spelt.
bool IsSameFile(std::string_view first, std::string_view second);

struct FileInfo {
  std::string Name;  // 8.3, upper case, without its directory.
  std::int64_t Size = 0;
  DateTime Modified;
  bool IsDirectory = false;
  bool IsReadOnly = false;
};

Result<FileInfo> GetFileInfo(std::string_view path);

// The entries that match a path whose last part may hold * and ?, sorted by name. No match is an
// empty list, not an error.
Result<std::vector<FileInfo>> FindEntries(std::string_view mask);

// The letters of the drives that exist, in order: "C", or "CDE".
std::string DriveLetters();
Result<std::int64_t> DiskFreeSpace(char drive);

// For tests that break the disk on purpose. The hook is asked before each step of a save or a
// removal; any answer but kNone makes that step fail. An empty function mends the disk.
enum class DiskStep { kCreate, kWrite, kSync, kRename, kRemove };
using DiskFaultHook = std::function<ErrorCode(DiskStep step, std::string_view path)>;
void SetDiskFaultHook(DiskFaultHook hook);

}  // namespace vardune
