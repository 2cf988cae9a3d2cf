#include "platform/disk/short_names.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <ranges>
#include <set>

#include "platform/disk/alias_memory.h"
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

// Before and after the last dot, as they stand.
NameParts HostParts(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {std::string(name), ""};
  return {std::string(name.substr(0, dot)), std::string(name.substr(dot + 1))};
}

NameParts SplitName(std::string_view name) {
  const NameParts parts = HostParts(name);
  return {FoldCase(parts.Stem), FoldCase(parts.Extension)};
}

bool IsNameCharacter(char character) {
  constexpr std::string_view kPunctuation = "!#$%&'()-@^_`{}~";
  return (character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9') ||
         kPunctuation.find(character) != std::string_view::npos;
}

bool PartFits(std::string_view part, std::size_t length) {
  return part.size() <= length && std::ranges::all_of(part, IsNameCharacter);
}

bool Fits(std::string_view name) {
  const auto [stem, extension] = SplitName(name);
  return !name.ends_with('.') && !stem.empty() && PartFits(stem, kStemLength) &&
         PartFits(extension, kExtensionLength);
}

std::string Shortened(std::string part, std::size_t length) {
  std::erase_if(part, [](char character) { return character == ' ' || character == '.'; });
  std::ranges::replace_if(
      part, [](char character) { return !IsNameCharacter(character); }, '_');
  return part.substr(0, length);
}

// As LONGNA~1: what the files of one study share.
std::string AliasStem(const std::string& folded_stem, int number) {
  const std::string tail = "~" + std::to_string(number);
  return Shortened(folded_stem, kStemLength - std::min(tail.size(), kStemLength)) + tail;
}

std::string DosName(const std::string& stem, const std::string& extension) {
  return extension.empty() ? stem : stem + "." + extension;
}

// The number of an alias such as LONGNA~12.TXT, or 0.
int NumberOf(std::string_view name) {
  const std::string_view stem = name.substr(0, name.find('.'));
  const std::size_t tilde = stem.rfind('~');
  if (tilde == std::string_view::npos || tilde + 1 == stem.size() || stem[tilde + 1] == '0') {
    return 0;
  }
  int number = 0;
  for (const char digit : stem.substr(tilde + 1)) {
    if (digit < '0' || digit > '9' || number > 9999999) return 0;
    number = number * 10 + (digit - '0');
  }
  return number;
}

std::string_view StemOf(std::string_view dos_name) {
  return dos_name.substr(0, dos_name.find('.'));
}

struct Member {
  std::string HostName;
  std::string Extension;  // As the DOS name has it.
};

// Host files that share their name before the last dot: one study, with one DOS stem.
struct Group {
  std::string Folded;  // The host stem in upper case.
  std::vector<Member> Members;
  bool Plain = false;    // Its 8.3 names are its own.
  bool Literal = false;  // Plain, and of the alias form.
  bool MayMerge = true;  // With the case variants of its stem.
};

bool SharesAnExtension(const Group& group, const std::set<std::string>& extensions) {
  return std::ranges::any_of(
      group.Members, [&](const Member& member) { return extensions.contains(member.Extension); });
}

std::set<std::string> ExtensionsOf(const Group& group) {
  std::set<std::string> extensions;
  for (const Member& member : group.Members) extensions.insert(member.Extension);
  return extensions;
}

// A file that cannot share its group's stem (an extension that stands twice, or one that does not
// fit beside a stem that does) is a study of its own, with an alias.
std::vector<Group> SplitOff(Group& group) {
  std::set<std::string> extensions;
  std::vector<Member> kept;
  std::vector<Group> own;
  for (Member& member : group.Members) {
    const bool fits = !group.Plain || Fits(member.HostName);
    if (fits && extensions.insert(member.Extension).second) {
      kept.push_back(std::move(member));
      continue;
    }
    own.push_back({.Folded = group.Folded,
                   .Members = {{member.HostName, Shortened(member.Extension, kExtensionLength)}},
                   .MayMerge = false});
  }
  group.Members = std::move(kept);
  return own;
}

// Names that differ only in case are one study when none of their extensions then stands twice.
void MergeCaseVariants(std::vector<Group>& groups) {
  std::map<std::string, std::vector<std::size_t>> variants;
  for (std::size_t index = 0; index < groups.size(); ++index) {
    if (groups[index].MayMerge) variants[groups[index].Folded].push_back(index);
  }
  for (const auto& [folded, indices] : variants) {
    std::set<std::string> extensions;
    std::size_t members = 0;
    for (const std::size_t index : indices) {
      const std::set<std::string> own = ExtensionsOf(groups[index]);
      extensions.insert(own.begin(), own.end());
      members += groups[index].Members.size();
    }
    if (indices.size() < 2 || extensions.size() != members) continue;
    Group& first = groups[indices.front()];
    for (const std::size_t index : indices | std::views::drop(1)) {
      first.Members.insert(first.Members.end(), groups[index].Members.begin(),
                           groups[index].Members.end());
      groups[index].Members.clear();
    }
    std::ranges::sort(first.Members, {}, &Member::HostName);
  }
  std::erase_if(groups, [](const Group& group) { return group.Members.empty(); });
}

std::vector<Group> GroupsOf(const std::vector<std::string>& host_names) {
  std::vector<Group> groups;
  std::map<std::string, std::size_t> by_stem;
  for (const std::string& name : host_names) {
    const NameParts parts = HostParts(name);
    const auto [place, added] = by_stem.emplace(parts.Stem, groups.size());
    if (added) {
      const std::string folded = FoldCase(parts.Stem);
      const bool plain = !folded.empty() && PartFits(folded, kStemLength);
      groups.push_back(
          {.Folded = folded, .Plain = plain, .Literal = plain && NumberOf(folded) > 0});
    }
    Group& group = groups[place->second];
    const std::string extension = FoldCase(parts.Extension);
    group.Members.push_back(
        {name, group.Plain ? extension : Shortened(extension, kExtensionLength)});
  }
  std::vector<Group> split;
  for (Group& group : groups) std::ranges::move(SplitOff(group), std::back_inserter(split));
  std::ranges::move(split, std::back_inserter(groups));
  MergeCaseVariants(groups);
  return groups;
}

// Gives each group its DOS stem. Groups that are set aside share the stem of the aliased study
// whose alias they have, where their extensions let them.
class Assignment {
 public:
  Assignment(const std::vector<Group>& groups, const RememberedAliases& remembered,
             const std::vector<bool>& set_aside)
      : groups_(groups), stems_(groups.size()), shared_(groups.size()) {
    for (std::size_t index = 0; index < groups.size(); ++index) {
      if (const auto stem = RememberedStem(groups[index], remembered)) Take(index, *stem);
    }
    for (std::size_t index = 0; index < groups.size(); ++index) {
      if (Free(index) && !set_aside[index] && groups[index].Plain &&
          !extensions_.contains(groups[index].Folded)) {
        Take(index, groups[index].Folded);
      }
    }
    for (std::size_t index = 0; index < groups.size(); ++index) {
      if (Free(index) && !set_aside[index]) Take(index, NewAlias(groups[index].Folded));
    }
    for (std::size_t index = 0; index < groups.size(); ++index) {
      if (Free(index)) Place(index);
    }
  }

  const std::string& StemOf(std::size_t index) const { return stems_[index]; }
  bool IsShared(std::size_t index) const { return shared_[index]; }

 private:
  bool Free(std::size_t index) const { return stems_[index].empty(); }

  void Take(std::size_t index, const std::string& stem) {
    stems_[index] = stem;
    holders_[stem] = index;
    const std::set<std::string> own = ExtensionsOf(groups_[index]);
    extensions_[stem].insert(own.begin(), own.end());
  }

  // The stem that most of the group's files remember, its own 8.3 one or that of the lowest number
  // on a tie, if no other study took it first.
  std::optional<std::string> RememberedStem(const Group& group,
                                            const RememberedAliases& remembered) const {
    std::map<int, int> votes;
    for (const Member& member : group.Members) {
      const auto alias = remembered.find(member.HostName);
      if (alias == remembered.end()) continue;
      const int number = NumberOf(alias->second);
      if (group.Plain && alias->second == DosName(group.Folded, member.Extension)) {
        ++votes[0];
      } else if (number > 0 &&
                 alias->second == DosName(AliasStem(group.Folded, number), member.Extension)) {
        ++votes[number];
      }
    }
    std::optional<std::pair<int, std::string>> best;  // Votes, stem.
    for (const auto& [number, count] : votes) {
      const std::string stem = number == 0 ? group.Folded : AliasStem(group.Folded, number);
      if (extensions_.contains(stem)) continue;
      if (!best || count > best->first) best = {count, stem};
    }
    if (!best) return std::nullopt;
    return best->second;
  }

  // Every number below the last one given to a stem of the same first letters is taken.
  std::string NewAlias(const std::string& folded) {
    int& number = lowest_free_.try_emplace(Shortened(folded, kStemLength), 1).first->second;
    while (extensions_.contains(AliasStem(folded, number))) ++number;
    return AliasStem(folded, number);
  }

  void Place(std::size_t index) {
    const Group& group = groups_[index];
    const auto holder = holders_.find(group.Folded);
    if (holder == holders_.end()) {
      Take(index, group.Folded);
      return;
    }
    const Group& study = groups_[holder->second];
    if (study.Folded != group.Folded && !SharesAnExtension(group, extensions_[group.Folded])) {
      shared_[index] = true;
      Take(index, group.Folded);
      return;
    }
    Take(index, NewAlias(group.Folded));
  }

  const std::vector<Group>& groups_;
  std::vector<std::string> stems_;
  std::vector<bool> shared_;
  std::map<std::string, std::size_t> holders_;               // The first group of each stem.
  std::map<std::string, std::set<std::string>> extensions_;  // In use, by stem.
  std::map<std::string, int> lowest_free_;                   // By the first letters of a stem.
};

}  // namespace

std::vector<NamedEntry> NamesOf(const std::vector<std::string>& host_names,
                                const RememberedAliases& remembered) {
  const std::vector<Group> groups = GroupsOf(host_names);
  // First every 8.3 name of the alias form is set aside, to find those that an aliased study can
  // take as its side files; the others are names of their own like any 8.3 name.
  std::vector<bool> set_aside;
  for (const Group& group : groups) set_aside.push_back(group.Literal);
  if (std::ranges::find(set_aside, true) != set_aside.end()) {
    const Assignment trial(groups, remembered, set_aside);
    for (std::size_t index = 0; index < groups.size(); ++index) {
      set_aside[index] = set_aside[index] && trial.IsShared(index);
    }
  }
  const Assignment assignment(groups, remembered, set_aside);

  std::map<std::string, std::string> names;
  for (std::size_t index = 0; index < groups.size(); ++index) {
    for (const Member& member : groups[index].Members) {
      names.emplace(DosName(assignment.StemOf(index), member.Extension), member.HostName);
    }
  }
  std::vector<NamedEntry> entries;
  for (auto& [dos_name, host_name] : names) entries.push_back({dos_name, host_name});
  return entries;
}

std::vector<std::string> HostNamesIn(const fs::path& directory) {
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

std::vector<NamedEntry> NameEntries(const fs::path& directory, std::string_view dos_directory) {
  FinishInterruptedSaves(directory);  // So that every name is found as that save left it.
  const RememberedAliases remembered = ReadAliasMemory(directory, dos_directory);
  return NamesOf(HostNamesIn(directory), remembered);
}

Result<std::string> HostNameFor(const fs::path& directory, const std::string& dos_name,
                                std::string_view dos_directory) {
  FinishInterruptedSaves(directory);
  const RememberedAliases remembered = ReadAliasMemory(directory, dos_directory);
  const std::vector<std::string> host_names = HostNamesIn(directory);
  const std::vector<NamedEntry> entries = NamesOf(host_names, remembered);
  auto found = std::ranges::find(entries, dos_name, &NamedEntry::DosName);
  // A long name may be typed whole. An 8.3 host name is reached only by its DOS name, which is
  // another's when it had to take an alias.
  if (found == entries.end()) {
    found = std::ranges::find_if(entries, [&](const NamedEntry& entry) {
      return !Fits(entry.HostName) && FoldCase(entry.HostName) == dos_name;
    });
  }
  if (found != entries.end()) return found->HostName;

  // A new file of a study takes the study's host name, its own before any name of the alias form
  // that an earlier version gave one of its side files, so that no study that comes later under
  // another case or name can take it.
  const std::size_t dot = dos_name.find('.');
  const std::string extension = dot == std::string::npos ? "" : dos_name.substr(dot);
  std::vector<std::string> candidates;
  for (const NamedEntry& entry : entries) {
    if (StemOf(entry.DosName) != StemOf(dos_name)) continue;
    const std::string candidate = HostParts(entry.HostName).Stem + extension;
    const auto place = HasAliasForm(FoldCase(candidate)) ? candidates.end() : candidates.begin();
    candidates.insert(place, candidate);
  }
  for (const std::string& candidate : candidates) {
    if (std::ranges::binary_search(host_names, candidate)) continue;
    std::vector<std::string> with_candidate = host_names;
    with_candidate.insert(std::ranges::upper_bound(with_candidate, candidate), candidate);
    const std::vector<NamedEntry> named = NamesOf(with_candidate, remembered);
    const auto place = std::ranges::find(named, dos_name, &NamedEntry::DosName);
    if (place != named.end() && place->HostName == candidate) return candidate;
  }
  if (HasAliasForm(dos_name)) return ErrorCode::kFileNotFound;
  return dos_name;
}

bool IsOwnName(const NamedEntry& entry) { return entry.DosName == entry.HostName; }

bool FitsEightThree(std::string_view name) { return Fits(name); }

bool HasAliasForm(std::string_view name) { return Fits(name) && NumberOf(FoldCase(name)) > 0; }

namespace {

bool PartMatches(std::string_view part, std::string_view mask) {
  for (std::size_t index = 0; index < mask.size(); ++index) {
    if (mask[index] == '*') return true;
    if (mask[index] == '?') continue;
    if (index >= part.size() || part[index] != mask[index]) return false;
  }
  return part.size() <= mask.size();
}

}  // namespace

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
