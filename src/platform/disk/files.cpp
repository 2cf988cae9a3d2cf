/*
 * Reads, lists and measures what DOS paths lead to. Paths are resolved first, by PathToRead where
 * a file beside the program may answer and by HostPathOf or PathToCreate where it may not, and a
 * failure there is handed on. InfoOf turns the host's status into a FileInfo for single files and
 * for listings alike. A FileReader owns one descriptor and the Stamp taken at its opening, which
 * HasChanged compares later.
 */
#include "platform/disk/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "platform/disk/alias_memory.h"
#include "platform/disk/descriptor.h"
#include "platform/disk/host_files.h"
#include "platform/disk/host_paths.h"
#include "platform/disk/short_names.h"

namespace vardune {
namespace {

namespace fs = std::filesystem;

// Far beyond any study; a disk image picked by mistake must not exhaust the memory.
constexpr std::int64_t kLargestFile = std::int64_t{1} << 29;

Result<fs::path> PathToRead(std::string_view path) {
  if (const auto beside = FileBesideProgram(path)) return *beside;
  return HostPathOf(path);
}

// Pipes, sockets and devices are no files of a drive.
Result<FileInfo> InfoOf(const fs::path& host, std::string name) {
  struct stat status {};
  if (stat(host.c_str(), &status) != 0) return ErrorOfHost(errno);
  const bool is_directory = S_ISDIR(status.st_mode);
  if (!is_directory && !S_ISREG(status.st_mode)) return ErrorCode::kAccessDenied;
  // Root passes access() even for a file of mode 0444, so a file without any write bit counts as
  // read-only whatever access() says.
  const bool is_marked_writable = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  const bool is_denied = access(host.c_str(), W_OK) != 0 && errno == EACCES;
  return FileInfo{.Name = std::move(name),
                  .Size = is_directory ? 0 : status.st_size,
                  .Modified = ToDateTime(status.st_mtime),
                  .IsDirectory = is_directory,
                  .IsReadOnly = !is_marked_writable || is_denied};
}

// How the user is told of a directory of a path, as "C:\DATA\".
std::string DosDirectoryOf(std::string_view directory) {
  if (directory == ".") return "C:\\";
  return std::string(directory) + (directory.ends_with('\\') ? "" : "\\");
}

std::string DosNameOf(const fs::path& host, std::string_view path) {
  const auto parts = SplitLastName(path);
  const std::vector<NamedEntry> entries =
      NameEntries(host.parent_path(), DosDirectoryOf(parts ? parts->Directory : "."));
  const auto found = std::ranges::find(entries, host.filename().string(), &NamedEntry::HostName);
  return found == entries.end() ? "" : found->DosName;
}

// FileReader::Stamp is private, so the type comes in as a template argument from FileReader's own
// methods. The values follow the order of its fields.
template <typename Stamp>
Stamp StampOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

bool HasType(const Result<fs::path>& host, fs::file_type type) {
  std::error_code ignored;
  return host && fs::status(*host, ignored).type() == type;
}

}  // namespace

Result<std::string> ReadFile(std::string_view path) {
  const auto host = PathToRead(path);
  if (!host) return host.Error();
  return ReadHostFile(*host, kLargestFile);
}

Result<FileReader> FileReader::Open(std::string_view path) {
  const auto host = PathToRead(path);
  if (!host) return host.Error();
  // Checked before the open, for opening a pipe to read would wait until something opens it for
  // writing.
  const auto info = InfoOf(*host, "");
  if (!info) return info.Error();
  if (info->IsDirectory) return ErrorCode::kAccessDenied;
  const int number = open(host->c_str(), O_RDONLY | O_CLOEXEC);
  if (number < 0) return ErrorOfHost(errno);
  struct stat status {};
  if (fstat(number, &status) != 0) {
    // close may change errno, so the cause is kept first.
    const int error = errno;
    close(number);
    return ErrorOfHost(error);
  }
  return FileReader(number, host->string(), StampOf<Stamp>(status));
}

// The source is left with -1, so that only one of the two readers closes the descriptor.
FileReader::FileReader(FileReader&& other) noexcept
    : number_(std::exchange(other.number_, -1)),
      host_(std::move(other.host_)),
      stamp_(other.stamp_) {}

FileReader& FileReader::operator=(FileReader&& other) noexcept {
  if (this != &other) {
    if (number_ >= 0) close(number_);
    number_ = std::exchange(other.number_, -1);
    host_ = std::move(other.host_);
    stamp_ = other.stamp_;
  }
  return *this;
}

// Asks by path and not by descriptor, which would go on showing the old file after a rename over
// its name. A failed lookup counts as a change.
bool FileReader::HasChanged() const {
  struct stat status {};
  return stat(host_.c_str(), &status) != 0 || StampOf<Stamp>(status) != stamp_;
}

FileReader::~FileReader() {
  if (number_ >= 0) close(number_);
}

// pread takes its own offset and leaves the descriptor's position alone, so pieces can be read in
// any order. It may give less than asked, hence the loop: for 32 bytes from offset 90 of a
// 100-byte file it gives 10, then 0, and the string is cut to 10.
Result<std::string> FileReader::Read(std::int64_t offset, std::size_t count) const {
  std::string bytes(count, '\0');
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = pread(number_, bytes.data() + done, count - done,
                              static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ErrorOfHost(errno);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

// A path that cannot be walked binds nothing. Otherwise a directory is made to remember only when
// the very name that this path uses in it is an entry that NeedsMemory picks.
void BindAliases(std::string_view path) {
  const auto steps = StepsOf(path);
  if (!steps) return;
  for (const PathStep& step : *steps) {
    const std::vector<NamedEntry> entries = NameEntries(step.Directory, step.DosDirectory);
    const auto entry = std::ranges::find(entries, step.Name, &NamedEntry::DosName);
    if (entry != entries.end() && NeedsMemory(*entry)) {
      RememberAliases(step.Directory, step.DosDirectory);
    }
  }
}

Status MakeDirectory(std::string_view path) {
  const auto host = PathToCreate(path);
  if (!host) return host.Error();
  if (mkdir(host->c_str(), S_IRWXU | S_IRWXG | S_IRWXO) == 0) return {};
  return errno == EACCES ? ErrorCode::kDirectoryFull : ErrorOfHost(errno);
}

bool FileExists(std::string_view path) { return HasType(PathToRead(path), fs::file_type::regular); }

bool DirectoryExists(std::string_view path) {
  return HasType(HostPathOf(path), fs::file_type::directory);
}

// Equal host paths are settled first, as equivalent fails when neither file exists yet; it in turn
// finds hard links, whose paths differ.
bool IsSameFile(std::string_view first, std::string_view second) {
  const auto first_host = HostPathOf(first);
  const auto second_host = HostPathOf(second);
  std::error_code ignored;
  return first_host && second_host &&
         (*first_host == *second_host || fs::equivalent(*first_host, *second_host, ignored));
}

Result<FileInfo> GetFileInfo(std::string_view path) {
  const auto host = PathToRead(path);
  if (!host) return host.Error();
  return InfoOf(*host, DosNameOf(*host, path));
}

Result<std::vector<FileInfo>> FindEntries(std::string_view mask) {
  const auto parts = SplitLastName(mask);
  if (!parts) return parts.Error();
  const auto directory = HostPathOf(parts->Directory);
  if (!directory) return directory.Error();
  if (!HasType(directory, fs::file_type::directory)) return ErrorCode::kPathNotFound;

  std::vector<FileInfo> found;
  for (const NamedEntry& entry : NameEntries(*directory, DosDirectoryOf(parts->Directory))) {
    // A long host name typed in full matches as well: "river data.vdk" finds an entry listed as
    // RIVERD~1.VDK.
    if (!MatchesMask(entry.DosName, parts->Name) &&
        FoldCase(entry.HostName) != FoldCase(parts->Name)) {
      continue;
    }
    const fs::path host = *directory / entry.HostName;
    std::error_code ignored;
    // A link that HostPathOf refuses, such as one that leads out of the drive, is not listed. The
    // added backslash may double the one that ends Directory; ParsePath passes over the empty name
    // between them.
    if (fs::is_symlink(host, ignored) && !HostPathOf(parts->Directory + "\\" + entry.DosName)) {
      continue;
    }
    // An entry that is gone since the listing, or is a pipe or a device, is left out and does not
    // fail the search.
    if (const auto info = InfoOf(host, entry.DosName)) found.push_back(*info);
  }
  return found;
}

std::string DriveLetters() {
  std::string letters;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (DriveRoot(letter)) letters += letter;
  }
  return letters;
}

Result<std::int64_t> DiskFreeSpace(char drive) {
  const auto root = HostPathOf(std::string{drive, ':'});
  if (!root) return root.Error();
  std::error_code error;
  const fs::space_info space = fs::space(*root, error);
  if (error) return ErrorOfHost(error.value());
  return static_cast<std::int64_t>(space.available);
}

}  // namespace vardune
