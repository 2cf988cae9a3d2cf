/*
 * Resolves DOS paths to host paths within a drive's root. ParsePath cuts a path into a drive and
 * upper-case names; Walk then follows them one directory at a time from the canonical root, asking
 * HostNameFor for the host's name and checking after each step that no link has led outside.
 * HostPathOf keeps only where the walk ends, StepsOf collects the directories passed, and
 * PathToCreate changes one error. DriveRoot supplies the roots, from the environment for drives
 * other than C.
 */
#include "platform/disk/host_paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/disk/files.h"
#include "platform/disk/notices.h"
#include "platform/disk/short_names.h"

namespace vardune {
namespace {

namespace fs = std::filesystem;

constexpr char kWorkingDrive = 'C';

struct DosPath {
  char Drive = kWorkingDrive;
  std::vector<std::string> Names;  // From the root down, in upper case, without "." and "..".
};

// For blanks alone find_last_not_of gives npos, which wraps to 0 when 1 is added, so the path
// comes out empty and is refused. The length is measured without the padding.
Result<std::string_view> Unpadded(std::string_view path) {
  path = path.substr(0, path.find_last_not_of(' ') + 1);
  if (path.empty() || path.size() > kLongestPath) return ErrorCode::kBadFileName;
  return path;
}

bool IsForbidden(char character) {
  return static_cast<unsigned char>(character) < ' ' ||
         std::string_view(":*?\"<>|").find(character) != std::string_view::npos;
}

// A leading backslash gives an empty name, which is passed over, so "\DATA" and "DATA" both start
// at the root. "d:\data\..\river.vdk" becomes drive D and the one name RIVER.VDK.
Result<DosPath> ParsePath(std::string_view path) {
  const auto unpadded = Unpadded(path);
  if (!unpadded) return unpadded.Error();
  std::string text = FoldCase(*unpadded);
  DosPath parsed;
  // The drive is cut off before the check for forbidden characters, which would refuse its colon.
  if (text.size() >= 2 && text[1] == ':') {
    parsed.Drive = text[0];
    text.erase(0, 2);
  }
  if (std::ranges::any_of(text, IsForbidden)) return ErrorCode::kBadFileName;
  std::ranges::replace(text, '/', '\\');
  std::istringstream names(text);
  for (std::string name; std::getline(names, name, '\\');) {
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (parsed.Names.empty()) return ErrorCode::kPathNotFound;
      parsed.Names.pop_back();
      continue;
    }
    // Comes after "." and "..", which are allowed; refusing other names with a leading dot keeps
    // files such as kAliasFile out of reach.
    if (name.starts_with('.')) return ErrorCode::kBadFileName;
    if (name.ends_with('.')) name.pop_back();
    parsed.Names.push_back(name);
  }
  return parsed;
}

// Compares whole path components, so /data2 is not inside /data. Both paths must be canonical, or
// a link or ".." could hide the true place.
bool IsInside(const fs::path& path, const fs::path& root) {
  return std::ranges::mismatch(root, path).in1 == root.end();
}

// A study's files are written together: a file of a study whose data file is a link, and that is
// not there itself, lies beside the file that the link leads to, under that file's own name.
std::optional<fs::path> BesideLinkedStudy(const fs::path& directory,
                                          const std::string& dos_directory, const std::string& name,
                                          const std::string& host_name) {
  std::error_code error;
  if (fs::exists(fs::symlink_status(directory / host_name, error))) return std::nullopt;
  const std::string extension(name.find('.') == std::string::npos ? ""
                                                                  : name.substr(name.find('.')));
  // Say RIVER.VDK links to /data/Lake.vdk and RIVER.TXT is asked for: the stem comes from the
  // target, so the result is LAKE.TXT beside it, spelt as HostNameFor gives it.
  for (const NamedEntry& entry : NameEntries(directory, dos_directory)) {
    if (DosStem(entry.DosName) != DosStem(name) || entry.DosName == name) continue;
    const fs::path link = directory / entry.HostName;
    if (!fs::is_symlink(link, error)) continue;
    const fs::path target = fs::canonical(link, error);
    if (error || !fs::is_regular_file(target, error)) continue;
    const std::vector<NamedEntry> beside = NameEntries(target.parent_path(), dos_directory);
    const auto own = std::ranges::find(beside, target.filename().string(), &NamedEntry::HostName);
    if (own == beside.end()) continue;
    const Result<std::string> linked = HostNameFor(
        target.parent_path(), std::string(DosStem(own->DosName)) + extension, dos_directory);
    if (linked) return target.parent_path() / *linked;
  }
  return std::nullopt;
}

void TellLinkOutside(const fs::path& directory, const std::string& dos_path, char drive) {
  TellUserOnce(directory, dos_path + " is a link to a place outside drive " + drive +
                              ":, and such links are not followed. To reach that place, give it a "
                              "drive of its own in VARDUNE_DRIVES, as in D=/data.");
}

// Walks the path, handing each directory on the way and the name that leads on to `step`.
template <typename Step>
Result<fs::path> Walk(std::string_view path, Step step) {
  const auto parsed = ParsePath(path);
  if (!parsed) return parsed.Error();
  const auto drive_root = DriveRoot(parsed->Drive);
  if (!drive_root) return ErrorCode::kInvalidDrive;
  std::error_code error;
  // Links are resolved here because IsInside compares the root with resolved paths. This fails
  // when the root is not there.
  const fs::path root = fs::canonical(*drive_root, error);
  if (error) return ErrorCode::kDriveNotReady;

  fs::path host = root;
  std::string dos_directory = std::string{parsed->Drive, ':', '\\'};
  for (std::size_t index = 0; index < parsed->Names.size(); ++index) {
    const std::string& name = parsed->Names[index];
    if (!fs::is_directory(host, error)) return ErrorCode::kPathNotFound;
    step(host, dos_directory, name);
    const Result<std::string> host_name = HostNameFor(host, name, dos_directory);
    if (!host_name) {
      // The last name keeps HostNameFor's own error, which PathToCreate looks at; a name before it
      // stands for a missing directory.
      return index + 1 == parsed->Names.size() ? host_name.Error() : ErrorCode::kPathNotFound;
    }
    const bool is_last = index + 1 == parsed->Names.size();
    const std::optional<fs::path> beside =
        is_last ? BesideLinkedStudy(host, dos_directory, name, *host_name) : std::nullopt;
    const fs::path unresolved = host / *host_name;
    // weakly_canonical follows links but also accepts a last name that does not exist, which a
    // file to be made needs.
    host = beside ? *beside : fs::weakly_canonical(unresolved, error);
    if (error) return ErrorOfHost(error.value());
    if (!IsInside(host, root)) {
      if (fs::is_symlink(unresolved, error)) {
        TellLinkOutside(unresolved.parent_path(), dos_directory + name, parsed->Drive);
      }
      return ErrorCode::kAccessDenied;
    }
    // Holds the names as the path gave them, not the host's, for it goes into what the user is
    // told.
    dos_directory += name + "\\";
  }
  return host;
}

}  // namespace

Result<fs::path> HostPathOf(std::string_view path) {
  return Walk(path, [](const fs::path&, const std::string&, const std::string&) {});
}

Result<fs::path> PathToCreate(std::string_view path) {
  const auto host = HostPathOf(path);
  if (!host && host.Error() == ErrorCode::kFileNotFound) return ErrorCode::kBadFileName;
  return host;
}

Result<std::vector<PathStep>> StepsOf(std::string_view path) {
  std::vector<PathStep> steps;
  const auto host = Walk(path, [&](const fs::path& directory, const std::string& dos_directory,
                                   const std::string& name) {
    steps.push_back({directory, dos_directory, name});
  });
  if (!host) return host.Error();
  return steps;
}

std::optional<fs::path> FileBesideProgram(std::string_view path) {
  const auto parsed = ParsePath(path);
  // Only a lone name on C qualifies: "VIEW.EXE" and "C:\VIEW.EXE" do, "C:\DATA\VIEW.EXE" does not.
  if (!parsed || parsed->Drive != kWorkingDrive || parsed->Names.size() != 1) return std::nullopt;
  const fs::path name = parsed->Names.front();
  if (name.extension() != ".EXE" && name.extension() != ".HLP") return std::nullopt;

  std::error_code error;
  const fs::path directory = fs::read_symlink("/proc/self/exe", error).parent_path();
  if (error) return std::nullopt;
  // The suite's own files have 8.3 names, so their folder needs no aliases.
  const std::string wanted = name.extension() == ".EXE" ? name.stem() : name;
  // Programs are sought without their extension, so VIEW.EXE finds view, while VIEW.HLP finds
  // view.hlp.
  for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    if (FoldCase(entry->path().filename().string()) != wanted) continue;
    if (fs::is_regular_file(entry->path(), error)) return entry->path();
  }
  return std::nullopt;
}

// Only reads the setting; Walk finds out whether the root is there. With "d=/data:E=/media/usb"
// either case of D gives /data. The first entry for a letter wins, and a root cannot hold a colon,
// which parts the entries.
std::optional<fs::path> DriveRoot(char letter) {
  const std::string prefix = FoldCase(std::string{letter, '='});
  if (prefix[0] == kWorkingDrive) return fs::path(".");
  const char* setting = std::getenv("VARDUNE_DRIVES");
  std::istringstream drives(setting == nullptr ? "" : setting);
  for (std::string drive; std::getline(drives, drive, ':');) {
    if (FoldCase(drive).starts_with(prefix)) return fs::path(drive.substr(prefix.size()));
  }
  return std::nullopt;
}

Result<PathEnd> SplitLastName(std::string_view path) {
  const auto unpadded = Unpadded(path);
  if (!unpadded) return unpadded.Error();
  // Without a separator npos plus 1 wraps to 0. Otherwise the separator stays with the directory:
  // "C:\DATA\*.VDK" gives "C:\DATA\" and "*.VDK", and "D:X" gives "D:" and "X".
  const std::size_t start = unpadded->find_last_of("\\/:") + 1;
  return PathEnd{.Directory = start == 0 ? "." : std::string(unpadded->substr(0, start)),
                 .Name = std::string(unpadded->substr(start))};
}

// The callers here also pass the value of a std::error_code from std::filesystem, which on this
// host is an errno.
ErrorCode ErrorOfHost(int host_error) {
  switch (host_error) {
    case ENOENT:
      return ErrorCode::kFileNotFound;
    case ENOTDIR:
    case ELOOP:
      return ErrorCode::kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EEXIST:
      return ErrorCode::kAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorCode::kDiskFull;
    case EROFS:
      return ErrorCode::kWriteProtected;
    case EMFILE:
    case ENFILE:
      return ErrorCode::kTooManyOpenFiles;
    case ENAMETOOLONG:
      return ErrorCode::kBadFileName;
    case EXDEV:
      return ErrorCode::kNotSameDevice;
    case EBUSY:
    case ETXTBSY:
      return ErrorCode::kSharingViolation;
    case ENODEV:
    case ENXIO:
      return ErrorCode::kDriveNotReady;
    case EIO:
      return ErrorCode::kDeviceError;
    default:
      return ErrorCode::kOther;
  }
}

}  // namespace vardune
