#include "platform/disk/short_names.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/disk/descriptor.h"
#include "platform/disk/host_paths.h"

namespace vardune {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kStemLength = 8;
constexpr std::size_t kExtensionLength = 3;

struct NameParts {
  std::string Stem;
  std::string Extension;
};

NameParts SplitName(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {FoldCase(name), ""};
  return {FoldCase(name.substr(0, dot)), FoldCase(name.substr(dot + 1))};
}

bool IsNameCharacter(char character) {
  constexpr std::string_view kPunctuation = "!#$%&'()-@^_`{}~";
  return (character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9') ||
         kPunctuation.find(character) != std::string_view::npos;
}

bool Fits(std::string_view name) {
  const auto [stem, extension] = SplitName(name);
  return !name.ends_with('.') && stem.size() <= kStemLength &&
         extension.size() <= kExtensionLength &&
         std::ranges::all_of(stem + extension, IsNameCharacter);
}

std::string Shortened(std::string part, std::size_t length) {
  std::erase_if(part, [](char character) { return character == ' ' || character == '.'; });
  std::ranges::replace_if(
      part, [](char character) { return !IsNameCharacter(character); }, '_');
  return part.substr(0, length);
}

// As LONGNA~1: what the files of one study share.
std::string AliasStem(const NameParts& parts, int number) {
  const std::string tail = "~" + std::to_string(number);
  return Shortened(parts.Stem, kStemLength - tail.size()) + tail;
}

std::string Alias(const NameParts& parts, int number) {
  const std::string extension = Shortened(parts.Extension, kExtensionLength);
  return AliasStem(parts, number) + (extension.empty() ? "" : "." + extension);
}

// The number of an alias such as LONGNA~12.TXT, or 0.
int NumberOf(std::string_view alias) {
  const std::string_view stem = alias.substr(0, alias.find('.'));
  const std::size_t tilde = stem.rfind('~');
  if (tilde == std::string_view::npos || tilde + 1 == stem.size()) return 0;
  int number = 0;
  for (const char digit : stem.substr(tilde + 1)) {
    if (digit < '0' || digit > '9' || number > 9999999) return 0;
    number = number * 10 + (digit - '0');
  }
  return number;
}

std::string HostStem(const std::string& host_name) {
  return host_name.substr(0, host_name.rfind('.'));
}

std::vector<std::string> HostNames(const fs::path& directory) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    std::string name = entry->path().filename();
    if (!name.starts_with('.')) names.push_back(std::move(name));
  }
  std::ranges::sort(names);
  return names;
}

// The DOS names of one directory, handed out in turn.
class Naming {
 public:
  explicit Naming(const std::map<std::string, std::string>& remembered) : remembered_(remembered) {}

  void Name(const std::vector<std::string>& host_names) {
    std::vector<std::string> unnamed;
    for (const std::string& name : host_names) {
      const auto alias = remembered_.find(name);
      if (alias == remembered_.end() || !Keep(name, alias->second)) unnamed.push_back(name);
    }
    std::vector<std::string> misfits;
    for (const std::string& name : unnamed) {
      if (!Fits(name) || !host_names_.emplace(FoldCase(name), name).second) {
        misfits.push_back(name);
      }
    }
    for (const std::string& name : misfits) Give(name);
  }

  std::vector<NamedEntry> Entries() const {
    std::vector<NamedEntry> entries;
    for (const auto& [dos_name, host_name] : host_names_) entries.push_back({dos_name, host_name});
    return entries;
  }

 private:
  // An alias given before stays with its file, even against a file copied in later under that
  // very name. Only a memory that was tampered with could give it twice.
  bool Keep(const std::string& host_name, const std::string& alias) {
    const NameParts parts = SplitName(host_name);
    const int number = NumberOf(alias);
    if (number == 0 || Alias(parts, number) != alias || host_names_.contains(alias)) return false;
    const auto study = studies_.find(AliasStem(parts, number));
    if (study != studies_.end() && study->second != parts.Stem) return false;
    Record(host_name, parts, number);
    return true;
  }

  // The number of the name's study when its alias is free, else the lowest that no other study
  // has. A number goes by the order of the names only where none was given before.
  void Give(const std::string& host_name) {
    const NameParts parts = SplitName(host_name);
    const auto own = numbers_.find(parts.Stem);
    if (own != numbers_.end() && !host_names_.contains(Alias(parts, own->second))) {
      Record(host_name, parts, own->second);
      return;
    }
    int number = 1;
    while (studies_.contains(AliasStem(parts, number)) ||
           host_names_.contains(Alias(parts, number))) {
      ++number;
    }
    Record(host_name, parts, number);
  }

  void Record(const std::string& host_name, const NameParts& parts, int number) {
    host_names_.emplace(Alias(parts, number), host_name);
    studies_.emplace(AliasStem(parts, number), parts.Stem);
    numbers_.emplace(parts.Stem, number);
  }

  const std::map<std::string, std::string>& remembered_;  // Aliases by host name.
  std::map<std::string, std::string> host_names_;         // By DOS name.
  std::map<std::string, std::string> studies_;            // The folded host stem, by alias stem.
  std::map<std::string, int> numbers_;  // The study's number, by folded host stem.
};

std::vector<NamedEntry> NamesOf(const std::vector<std::string>& host_names,
                                const std::map<std::string, std::string>& remembered) {
  Naming naming(remembered);
  naming.Name(host_names);
  return naming.Entries();
}

std::string ReadText(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> AliasesIn(std::string_view text) {
  std::map<std::string, std::string> aliases;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    const std::size_t blank = line.find(' ');
    if (blank != std::string::npos) aliases.emplace(line.substr(blank + 1), line.substr(0, blank));
  }
  return aliases;
}

// A name with a line break in it cannot be written down; it keeps its alias only while nothing
// comes before it.
std::string TextOf(const std::vector<NamedEntry>& entries) {
  std::string text;
  for (const NamedEntry& entry : entries) {
    if (entry.DosName == FoldCase(entry.HostName)) continue;
    if (entry.HostName.find_first_of("\r\n") != std::string::npos) continue;
    text += entry.DosName + " " + entry.HostName + "\n";
  }
  return text;
}

// Written whole under a scratch name, which a save clears away when a killed program left it, and
// renamed into place. A directory that cannot be written to gives its aliases afresh each time.
void Remember(const fs::path& directory, const std::string& text) {
  const fs::path file = directory / kAliasFile;
  if (text.empty()) {
    unlink(file.c_str());
    return;
  }
  const fs::path scratch = directory / (".vardune-" + std::to_string(getpid()) + "-aliases.new");
  bool written = false;
  if (const Descriptor handle(scratch, O_WRONLY | O_CREAT | O_TRUNC); handle) {
    written =
        write(handle.Number(), text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        fsync(handle.Number()) == 0;
  }
  if (!written || rename(scratch.c_str(), file.c_str()) != 0) {
    unlink(scratch.c_str());
    return;
  }
  if (const Descriptor handle(directory, O_RDONLY | O_DIRECTORY); handle) fsync(handle.Number());
}

void KeepAliases(const fs::path& directory, const std::vector<NamedEntry>& entries) {
  if (const std::string text = TextOf(entries); text != ReadText(directory / kAliasFile)) {
    Remember(directory, text);
  }
}

bool IsAlias(const NamedEntry& entry) { return entry.DosName != FoldCase(entry.HostName); }

std::string_view StemOf(std::string_view dos_name) {
  return dos_name.substr(0, dos_name.find('.'));
}

// A side file that an earlier version made under its study's alias, as a host file TALLOW~1.KWZ.
bool HoldsFileNamedAfterAnAlias(const std::vector<NamedEntry>& entries) {
  return std::ranges::any_of(entries, [&](const NamedEntry& file) {
    return !IsAlias(file) && NumberOf(file.DosName) != 0 &&
           std::ranges::any_of(entries, [&](const NamedEntry& study) {
             return IsAlias(study) && StemOf(study.DosName) == StemOf(file.DosName);
           });
  });
}

bool PartMatches(std::string_view part, std::string_view mask) {
  for (std::size_t index = 0; index < mask.size(); ++index) {
    if (mask[index] == '*') return true;
    if (mask[index] == '?') continue;
    if (index >= part.size() || part[index] != mask[index]) return false;
  }
  return part.size() <= mask.size();
}

}  // namespace

std::vector<NamedEntry> NameEntries(const fs::path& directory) {
  FinishInterruptedSaves(directory);  // So that every name is found as that save left it.
  const std::string remembered = ReadText(directory / kAliasFile);
  std::vector<NamedEntry> entries = NamesOf(HostNames(directory), AliasesIn(remembered));
  if (!remembered.empty() || HoldsFileNamedAfterAnAlias(entries)) KeepAliases(directory, entries);
  return entries;
}

std::string HostNameFor(const fs::path& directory, const std::string& dos_name, AliasUse use) {
  const std::vector<NamedEntry> entries = NameEntries(directory);
  auto found = std::ranges::find(entries, dos_name, &NamedEntry::DosName);
  if (found == entries.end()) {
    found = std::ranges::find(entries, dos_name,
                              [](const NamedEntry& entry) { return FoldCase(entry.HostName); });
  }
  if (found != entries.end()) {
    if (IsAlias(*found) && use == AliasUse::kRemember) KeepAliases(directory, entries);
    return found->HostName;
  }
  if (NumberOf(dos_name) == 0) return dos_name;

  // A new file of an aliased study takes the study's long name, so that it cannot be taken for
  // another's when the aliases of the directory are given afresh.
  const std::size_t dot = dos_name.find('.');
  const std::string stem = dos_name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : dos_name.substr(dot);
  std::vector<std::string> host_names = HostNames(directory);
  const auto remembered = AliasesIn(ReadText(directory / kAliasFile));
  for (const NamedEntry& entry : entries) {
    if (StemOf(entry.DosName) != stem || !IsAlias(entry)) continue;
    const std::string candidate = HostStem(entry.HostName) + extension;
    if (std::ranges::binary_search(host_names, candidate)) continue;
    std::vector<std::string> with_candidate = host_names;
    with_candidate.insert(std::ranges::upper_bound(with_candidate, candidate), candidate);
    const std::vector<NamedEntry> named = NamesOf(with_candidate, remembered);
    const auto place = std::ranges::find(named, dos_name, &NamedEntry::DosName);
    if (place != named.end() && place->HostName == candidate) {
      if (use == AliasUse::kRemember) KeepAliases(directory, entries);
      return candidate;
    }
  }
  return dos_name;
}

bool MatchesMask(std::string_view dos_name, std::string_view mask) {
  const NameParts name = SplitName(dos_name);
  const NameParts wanted = SplitName(mask);
  return PartMatches(name.Stem, wanted.Stem) && PartMatches(name.Extension, wanted.Extension);
}

std::string FoldCase(std::string_view name) {
  std::string folded(name);
  for (char& character : folded) {
    if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
  }
  return folded;
}

}  // namespace vardune
