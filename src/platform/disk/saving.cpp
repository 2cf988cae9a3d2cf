// A save goes in two phases. First every new content is written beside its target, and every old
// content gets a second name; nothing a user can see has changed yet. Then the targets are replaced
// one by one, each in a single rename, and the second names allow the way back.
//
// A save of several files also writes a journal of its renames beside the first target, once every
// new content is on the disk. A program killed among the renames leaves the journal, and the next
// one to use that directory finishes them: the files are the old ones or the new ones, never a
// mixture. It also clears away the other scratch files of a killed program.
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <set>
#include <span>

#include "platform/disk/descriptor.h"
#include "platform/disk/files.h"
#include "platform/disk/host_files.h"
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

constexpr std::string_view kJournalExtension = ".jnl";
constexpr std::string_view kJournalEnd = "end";

pid_t OwnerOf(const fs::path& scratch) {
  return static_cast<pid_t>(
      std::strtol(&scratch.filename().c_str()[kScratchPrefix.size()], nullptr, 10));
}

// The scratch files of this process, or of one that has ended. None of them is in use.
std::vector<fs::path> AbandonedScratch(const fs::path& directory) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    if (!entry->path().filename().string().starts_with(kScratchPrefix)) continue;
    const pid_t owner = OwnerOf(entry->path());
    if (owner == getpid() || (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH)) {
      files.push_back(entry->path());
    }
  }
  return files;
}

// The journal holds, for each target, its name and the name of its new content (empty when it is
// removed), each ended by a zero byte, and then kJournalEnd. Without the end it is unfinished, and
// no rename has been made. The names are of the journal's own directory, so that a journal found
// there can do no more than its writer could.
std::string JournalText(std::span<const Replacement> files) {
  std::string text;
  for (const Replacement& file : files) {
    text += file.Target.filename().string() + '\0';
    if (file.Change->Bytes) text += file.NewContent.filename().string();
    text += '\0';
  }
  return text + std::string(kJournalEnd) + '\0';
}

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Far more than the names of any save.
constexpr std::int64_t kLargestJournal = std::int64_t{1} << 20;

void FinishRenames(const fs::path& journal) {
  const std::string text = ReadHostFile(journal, kLargestJournal).ValueOr("");
  std::vector<std::string> names;
  for (std::size_t start = 0, end = 0; (end = text.find('\0', start)) != std::string::npos;
       start = end + 1) {
    names.push_back(text.substr(start, end - start));
  }
  if (names.empty() || names.back() != kJournalEnd || names.size() % 2 != 1) return;
  const fs::path directory = journal.parent_path();
  for (std::size_t target = 0; target + 1 < names.size(); target += 2) {
    const std::string& new_content = names[target + 1];
    if (!IsPlainName(names[target]) || names[target].starts_with(kScratchPrefix)) continue;
    if (new_content.empty()) {
      unlink((directory / names[target]).c_str());
    } else if (IsPlainName(new_content) && new_content.starts_with(kScratchPrefix)) {
      rename((directory / new_content).c_str(), (directory / names[target]).c_str());
    }
  }
}

void ClearAbandonedScratch(const fs::path& directory) {
  FinishInterruptedSaves(directory);
  for (const fs::path& file : AbandonedScratch(directory)) unlink(file.c_str());
}

// Only a regular file that may be written is replaced.
Status CheckReplaceable(const fs::path& target) {
  struct stat status {};
  if (stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return ErrorCode::kAccessDenied;
  }
  const bool is_marked_writable = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  const bool is_denied = access(target.c_str(), W_OK) != 0 && errno == EACCES;
  return is_marked_writable && !is_denied ? Status{} : ErrorCode::kReadOnlyFile;
}

// Adds the replacement of one target, unless there is nothing to do.
Status PlanOne(const FileChange& change, const fs::path& target, std::vector<Replacement>& files) {
  std::error_code ignored;
  const bool existed = fs::exists(fs::symlink_status(target, ignored));
  if (existed) {
    if (const Status replaceable = CheckReplaceable(target); !replaceable) return replaceable;
  } else if (!change.Bytes) {
    return {};
  }
  const std::string scratch =
      std::string(kScratchPrefix) + std::to_string(getpid()) + "-" + std::to_string(files.size());
  files.push_back({.Change = &change,
                   .Target = target,
                   .NewContent = target.parent_path() / (scratch + ".new"),
                   .OldContent = target.parent_path() / (scratch + ".old"),
                   .Existed = existed});
  return {};
}

Result<std::vector<Replacement>> Plan(const std::vector<FileChange>& changes) {
  std::vector<Replacement> files;
  for (const FileChange& change : changes) {
    const auto target = change.Bytes ? PathToCreate(change.Path) : HostPathOf(change.Path);
    if (!target && !change.Bytes &&
        (target.Error() == ErrorCode::kPathNotFound ||
         target.Error() == ErrorCode::kFileNotFound)) {
      continue;
    }
    if (!target) return target.Error();
    if (const Status planned = PlanOne(change, *target, files); !planned) return planned.Error();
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

// Makes the renames outlast a power cut, on the file systems that can.
void SyncDirectory(const fs::path& directory) {
  if (const Descriptor handle(directory, O_RDONLY | O_DIRECTORY); handle) fsync(handle.Number());
}

fs::path JournalOf(std::span<const Replacement> files) {
  return files.front().Target.parent_path() /
         (std::string(kScratchPrefix) + std::to_string(getpid()) + std::string(kJournalExtension));
}

// One rename is never half done, so a save of one file needs no journal. The files of a save in
// several directories have none either.
bool NeedsJournal(std::span<const Replacement> files) {
  return files.size() > 1 && std::ranges::all_of(files, [&](const Replacement& file) {
           return file.Target.parent_path() == files.front().Target.parent_path();
         });
}

Status WriteJournal(std::span<const Replacement> files) {
  if (!NeedsJournal(files)) return {};
  const fs::path journal = JournalOf(files);
  std::optional<Descriptor> handle;
  Status status = Step(DiskStep::kCreate, files.front(), [&] {
    return static_cast<bool>(handle.emplace(journal, O_WRONLY | O_CREAT | O_EXCL));
  });
  if (status) {
    status = Step(DiskStep::kWrite, files.front(),
                  [&] { return WriteAll(handle->Number(), JournalText(files)); });
  }
  if (status) {
    status = Step(DiskStep::kSync, files.front(), [&] { return fsync(handle->Number()) == 0; });
  }
  if (status) SyncDirectory(journal.parent_path());
  return status;
}

// Before going back, so that no later program finishes a save that this one undid.
void RemoveJournal(std::span<const Replacement> files) {
  if (!NeedsJournal(files)) return;
  unlink(JournalOf(files).c_str());
  SyncDirectory(files.front().Target.parent_path());
}

Status ReplaceAll(std::span<const Replacement> files) {
  for (std::size_t done = 0; done < files.size(); ++done) {
    if (const Status status = Replace(files[done]); !status) {
      RemoveJournal(files);
      RollBack(files.first(done));
      return status;
    }
  }
  RemoveJournal(files);
  return {};
}

Status Commit(const std::vector<Replacement>& files) {
  std::set<fs::path> directories;
  for (const Replacement& file : files) directories.insert(file.Target.parent_path());
  for (const fs::path& directory : directories) ClearAbandonedScratch(directory);

  Status status = Prepare(files);
  if (status) status = WriteJournal(files);
  if (status) status = ReplaceAll(files);

  if (NeedsJournal(files)) unlink(JournalOf(files).c_str());  // One that was not written whole.
  for (const Replacement& file : files) {
    unlink(file.NewContent.c_str());
    unlink(file.OldContent.c_str());
  }
  for (const fs::path& directory : directories) SyncDirectory(directory);
  return status;
}

}  // namespace

Status SaveFiles(const std::vector<FileChange>& changes) {
  const auto files = Plan(changes);
  if (!files) return files.Error();
  return Commit(*files);
}

Status SaveHostFile(const fs::path& file, const std::optional<std::string>& bytes,
                    std::string_view name) {
  const FileChange change{.Path = std::string(name), .Bytes = bytes};
  std::vector<Replacement> files;
  if (const Status planned = PlanOne(change, file, files); !planned) return planned;
  return Commit(files);
}

Status SaveFile(std::string_view path, std::string_view bytes) {
  return SaveFiles({{.Path = std::string(path), .Bytes = std::string(bytes)}});
}

namespace {

// A file system without a rename that never replaces has hard links, which never replace either.
bool RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  return link(from.c_str(), to.c_str()) == 0;
}

}  // namespace

Status SaveNewFile(std::string_view path, std::string_view bytes) {
  const auto target = PathToCreate(path);
  if (!target) return target.Error();
  std::error_code ignored;
  if (fs::exists(fs::symlink_status(*target, ignored))) return ErrorCode::kAccessDenied;
  const FileChange change{.Path = std::string(path), .Bytes = std::string(bytes)};
  std::vector<Replacement> files;
  if (const Status planned = PlanOne(change, *target, files); !planned) return planned;
  const Replacement& file = files.front();
  ClearAbandonedScratch(target->parent_path());
  Status status = WriteNewContent(file);
  if (status) {
    status = Step(DiskStep::kRename, file,
                  [&] { return RenameWithoutReplacing(file.NewContent, file.Target); });
  }
  unlink(file.NewContent.c_str());
  SyncDirectory(target->parent_path());
  return status;
}

Status RemoveFile(std::string_view path) { return SaveFiles({{.Path = std::string(path)}}); }

// Only another process can have been killed. What this one left is of a save that it has undone or
// finished already, and goes at its next save.
void FinishInterruptedSaves(const std::filesystem::path& directory) {
  std::vector<fs::path> files = AbandonedScratch(directory);
  std::erase_if(files, [](const fs::path& file) { return OwnerOf(file) == getpid(); });
  if (files.empty()) return;
  for (const fs::path& file : files) {
    if (file.extension() == kJournalExtension) FinishRenames(file);
  }
  // The new contents that no journal named were never to be kept, and the old ones can no longer
  // be put back.
  for (const fs::path& file : files) unlink(file.c_str());
  SyncDirectory(directory);
}

void SetDiskFaultHook(DiskFaultHook hook) { FaultHook() = std::move(hook); }

}  // namespace vardune
