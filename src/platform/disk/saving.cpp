// A save goes in two phases. First every new content is written beside its target, and every old
// content gets a second name; nothing a user can see has changed yet. Then the targets are replaced
// one by one, each in a single rename, and the second names allow the way back.
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <set>
#include <span>

#include "platform/disk/descriptor.h"
#include "platform/disk/files.h"
#include "platform/disk/host_paths.h"

namespace vardune {
namespace {

namespace fs = std::filesystem;

// The process number follows. The dot keeps scratch files out of every listing.
constexpr std::string_view kScratchPrefix = ".vardune-";

struct Replacement {
  const FileChange* Change = nullptr;
  fs::path Target;
  fs::path NewContent;
  fs::path OldContent;
  bool Existed = false;
};

DiskFaultHook& FaultHook() {
  static DiskFaultHook hook;
  return hook;
}

// Runs a host call that answers true on success, unless a test has broken this step.
template <typename HostCall>
Status Step(DiskStep step, const Replacement& file, HostCall call) {
  if (FaultHook()) {
    if (const Status fault = FaultHook()(step, file.Change->Path); !fault) return fault;
  }
  return call() ? Status{} : ErrorOfHost(errno);
}

void ClearAbandonedScratch(const fs::path& directory) {
  std::error_code error;
  for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (!name.starts_with(kScratchPrefix)) continue;
    const auto owner = static_cast<pid_t>(std::strtol(&name[kScratchPrefix.size()], nullptr, 10));
    const bool abandoned =
        owner == getpid() || (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH);
    if (abandoned) unlink(entry->path().c_str());
  }
}

Result<std::vector<Replacement>> Plan(const std::vector<FileChange>& changes) {
  std::vector<Replacement> files;
  for (const FileChange& change : changes) {
    const auto target = HostPathOf(change.Path);
    if (!target && !change.Bytes && target.Error() == ErrorCode::kPathNotFound) continue;
    if (!target) return target.Error();
    std::error_code ignored;
    const bool existed = fs::exists(*target, ignored);
    if (existed) {
      const auto info = GetFileInfo(change.Path);
      if (!info || info->IsDirectory) return ErrorCode::kAccessDenied;
      if (info->IsReadOnly) return ErrorCode::kReadOnlyFile;
    } else if (!change.Bytes) {
      continue;
    }
    const std::string scratch =
        std::string(kScratchPrefix) + std::to_string(getpid()) + "-" + std::to_string(files.size());
    files.push_back({.Change = &change,
                     .Target = *target,
                     .NewContent = target->parent_path() / (scratch + ".new"),
                     .OldContent = target->parent_path() / (scratch + ".old"),
                     .Existed = existed});
  }
  return files;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// Not every medium keeps permissions and dates, and that is no reason to fail a save.
void SetAttributes(int descriptor, const Replacement& file) {
  struct stat old {};
  if (stat(file.Target.c_str(), &old) == 0) fchmod(descriptor, old.st_mode & ACCESSPERMS);
  if (file.Change->Modified) {
    const timespec time{.tv_sec = ToHostTime(*file.Change->Modified)};
    const timespec accessed_and_modified[] = {time, time};
    futimens(descriptor, accessed_and_modified);
  }
}

Status WriteNewContent(const Replacement& file) {
  std::optional<Descriptor> scratch;
  Status status = Step(DiskStep::kCreate, file, [&] {
    return static_cast<bool>(scratch.emplace(file.NewContent, O_WRONLY | O_CREAT | O_EXCL));
  });
  if (!status) return status;
  status = Step(DiskStep::kWrite, file,
                [&] { return WriteAll(scratch->Number(), *file.Change->Bytes); });
  if (!status) return status;
  SetAttributes(scratch->Number(), file);
  return Step(DiskStep::kSync, file, [&] { return fsync(scratch->Number()) == 0; });
}

// A memory stick has no hard links; there the old content is copied.
Status KeepOldContent(const Replacement& file) {
  if (link(file.Target.c_str(), file.OldContent.c_str()) == 0) return {};
  std::error_code error;
  fs::copy_file(file.Target, file.OldContent, error);
  return error ? ErrorOfHost(error.value()) : Status{};
}

Status Prepare(std::span<const Replacement> files) {
  for (const Replacement& file : files) {
    Status status = file.Change->Bytes ? WriteNewContent(file) : Status{};
    // Nothing can fail after the last rename, so the last file needs no way back.
    if (status && file.Existed && &file != &files.back()) status = KeepOldContent(file);
    if (!status) return status;
  }
  return {};
}

Status Replace(const Replacement& file) {
  if (!file.Change->Bytes) {
    return Step(DiskStep::kRemove, file, [&] { return unlink(file.Target.c_str()) == 0; });
  }
  return Step(DiskStep::kRename, file,
              [&] { return rename(file.NewContent.c_str(), file.Target.c_str()) == 0; });
}

void RollBack(std::span<const Replacement> replaced) {
  for (const Replacement& file : replaced) {
    if (file.Existed) {
      rename(file.OldContent.c_str(), file.Target.c_str());
    } else {
      unlink(file.Target.c_str());
    }
  }
}

Status ReplaceAll(std::span<const Replacement> files) {
  for (std::size_t done = 0; done < files.size(); ++done) {
    if (const Status status = Replace(files[done]); !status) {
      RollBack(files.first(done));
      return status;
    }
  }
  return {};
}

// Makes the renames outlast a power cut, on the file systems that can.
void SyncDirectory(const fs::path& directory) {
  if (const Descriptor handle(directory, O_RDONLY | O_DIRECTORY); handle) fsync(handle.Number());
}

}  // namespace

Status SaveFiles(const std::vector<FileChange>& changes) {
  const auto files = Plan(changes);
  if (!files) return files.Error();
  std::set<fs::path> directories;
  for (const Replacement& file : *files) directories.insert(file.Target.parent_path());
  for (const fs::path& directory : directories) ClearAbandonedScratch(directory);

  Status status = Prepare(*files);
  if (status) status = ReplaceAll(*files);

  for (const Replacement& file : *files) {
    unlink(file.NewContent.c_str());
    unlink(file.OldContent.c_str());
  }
  for (const fs::path& directory : directories) SyncDirectory(directory);
  return status;
}

Status SaveFile(std::string_view path, std::string_view bytes) {
  return SaveFiles({{.Path = std::string(path), .Bytes = std::string(bytes)}});
}

Status RemoveFile(std::string_view path) { return SaveFiles({{.Path = std::string(path)}}); }

void SetDiskFaultHook(DiskFaultHook hook) { FaultHook() = std::move(hook); }

}  // namespace vardune
