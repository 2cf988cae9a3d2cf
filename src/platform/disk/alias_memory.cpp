#include "platform/disk/alias_memory.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "platform/disk/descriptor.h"
#include "platform/disk/host_files.h"
#include "platform/disk/notices.h"

namespace vardune {
namespace {

namespace fs = std::filesystem;

// Some thousands of lines; a device or a disk image picked up by mistake is never read whole.
constexpr std::int64_t kLargestMemory = std::int64_t{1} << 22;

constexpr std::string_view kSeparators = " \t";

// Two programs in one folder take their turns at its memory. A file system that has no locks
// leaves them to chance, as before.
class DirectoryLock {
 public:
  explicit DirectoryLock(const fs::path& directory) : handle_(directory, O_RDONLY | O_DIRECTORY) {
    while (handle_ && flock(handle_.Number(), LOCK_EX) != 0 && errno == EINTR) {
    }
  }

 private:
  Descriptor handle_;  // Closing it lets go.
};

enum class State { kNone, kRead, kUnreadable, kNotAFile, kTooLarge };

struct Memory {
  State Kind = State::kNone;
  std::string Text;
  RememberedAliases Aliases;
};

std::string_view WithoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(kSeparators);
  return end == std::string_view::npos ? "" : text.substr(0, end + 1);
}

// False for a line without its two fields, or for bytes that are no text.
bool Parse(std::string_view text, RememberedAliases& aliases) {
  if (text.find('\0') != std::string_view::npos) return false;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // As a Windows editor saves it.
  RememberedAliases trimmed;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (WithoutTrailingBlanks(line).empty()) continue;
    const std::size_t separator = line.find_first_of(kSeparators);
    if (separator == std::string_view::npos) return false;
    const std::string alias = FoldCase(line.substr(0, separator));
    const std::string_view host_name = line.substr(separator + 1);
    if (!FitsEightThree(alias)) continue;  // No 8.3 name that a study could use.
    aliases.emplace(std::string(host_name), alias);
    const std::size_t start = host_name.find_first_not_of(kSeparators);
    if (start != std::string_view::npos) {
      trimmed.emplace(std::string(WithoutTrailingBlanks(host_name.substr(start))), alias);
    }
  }
  // The names as written come first; then, for an edited copy, the names without the blanks
  // around them.
  aliases.merge(trimmed);
  return true;
}

Memory Inspect(const fs::path& directory) {
  const fs::path file = directory / kAliasFile;
  Result<std::string> text = ReadHostFile(file, kLargestMemory);
  if (!text) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0 && errno == ENOENT) return {};
    const bool is_file = stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    if (!is_file) return {.Kind = State::kNotAFile};
    return {.Kind = status.st_size > kLargestMemory ? State::kTooLarge : State::kUnreadable};
  }
  Memory memory{.Kind = State::kRead, .Text = *std::move(text)};
  if (!Parse(memory.Text, memory.Aliases)) return {.Kind = State::kUnreadable};
  return memory;
}

// With the lock held. The name under which the memory is kept, if it could be moved.
std::optional<std::string> KeepAside(const fs::path& directory) {
  if (Inspect(directory).Kind != State::kUnreadable) return std::nullopt;  // Another did it.
  for (int number = 1; number < 1000; ++number) {
    const std::string name =
        std::string(kUnreadAliasFile) + (number == 1 ? "" : "." + std::to_string(number));
    struct stat status {};
    if (lstat((directory / name).c_str(), &status) == 0 || errno != ENOENT) continue;
    if (rename((directory / kAliasFile).c_str(), (directory / name).c_str()) != 0) break;
    if (const Descriptor handle(directory, O_RDONLY | O_DIRECTORY); handle) {
      fsync(handle.Number());
    }
    return name;
  }
  return std::nullopt;
}

std::string MayShowOtherwise(std::string_view dos_directory) {
  return "Files with long names in " + std::string(dos_directory) +
         " may now show under other 8.3 names.";
}

void TellUnreadable(const fs::path& directory, std::string_view dos_directory) {
  std::optional<std::string> kept;
  {
    const DirectoryLock lock(directory);
    kept = KeepAside(directory);
  }
  const std::string unread =
      "The aliases that " + std::string(dos_directory) + " remembers cannot be read. ";
  if (kept) {
    TellUser(unread + "They are kept in " + *kept + ". " + MayShowOtherwise(dos_directory));
  } else if (Inspect(directory).Kind == State::kUnreadable) {
    TellUserOnce(directory, unread + MayShowOtherwise(dos_directory));
  }
}

void TellNotAFile(const fs::path& directory, std::string_view dos_directory, State kind) {
  const std::string why = kind == State::kTooLarge
                              ? " is too large to be a memory of aliases (more than " +
                                    std::to_string(kLargestMemory >> 20) + " MB)"
                              : " is not a file that can be read";
  TellUserOnce(directory, std::string(dos_directory) + std::string(kAliasFile) + why +
                              ", and is left as it is. " + MayShowOtherwise(dos_directory));
}

// A name with a line break in it cannot be written down, and keeps its alias only while nothing
// comes before it.
std::string TextOf(const std::vector<NamedEntry>& entries) {
  std::string text;
  for (const NamedEntry& entry : entries) {
    if (entry.HostName.find_first_of("\r\n") != std::string::npos) continue;
    text += entry.DosName + " " + entry.HostName + "\n";
  }
  return text;
}

}  // namespace

RememberedAliases ReadAliasMemory(const fs::path& directory, std::string_view dos_directory) {
  Memory memory = Inspect(directory);
  if (memory.Kind == State::kUnreadable) TellUnreadable(directory, dos_directory);
  if (memory.Kind == State::kNotAFile || memory.Kind == State::kTooLarge) {
    TellNotAFile(directory, dos_directory, memory.Kind);
  }
  return std::move(memory.Aliases);
}

void UpdateAliasMemory(const fs::path& directory, std::string_view dos_directory,
                       const NamesToRemember& names) {
  Status saved;
  {
    const DirectoryLock lock(directory);
    const Memory memory = Inspect(directory);
    // One that cannot be read was told of when it was read, and is never written over.
    if (memory.Kind != State::kRead && memory.Kind != State::kNone) return;
    const std::string text = TextOf(names(memory.Aliases));
    if (text == memory.Text) return;
    saved = SaveHostFile(directory / kAliasFile,
                         text.empty() ? std::nullopt : std::optional<std::string>(text),
                         std::string(dos_directory) + std::string(kAliasFile));
  }
  if (!saved) {
    TellUserOnce(directory, std::string(dos_directory) +
                                " cannot remember the aliases of its long names" + " (error " +
                                std::to_string(static_cast<int>(saved.Error())) +
                                "). They may name other files once files are added there.");
  }
}

}  // namespace vardune
