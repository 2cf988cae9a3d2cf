#include "platform/disk/short_names.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <ranges>
#include <set>

#include "platform/disk/host_paths.h"

namespace vardune {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBlanks = " \t";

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
  std::string Bound;     // The stem that the memory binds its files to, if it does.
};

std::string ExtensionOf(std::string_view dos_name) {
  const std::size_t dot = dos_name.find('.');
  return dot == std::string_view::npos ? "" : std::string(dos_name.substr(dot + 1));
}

bool SharesAnExtension(const Group& group, const std::set<std::string>& extensions) {
  return std::ranges::any_of(
      group.Members, [&](const Member& member) { return extensions.contains(member.Extension); });
}

std::set<std::string> ExtensionsOf(const Group& group) {
  std::set<std::string> extensions;
  for (const Member& member : group.Members) extensions.insert(member.Extension);
  return extensions;
}

// Its own 8.3 stem or an alias of its name.
bool IsStemOf(const Group& group, std::string_view stem) {
  const int number = AliasNumber(stem);
  return (group.Plain && stem == group.Folded) ||
         (number > 0 && stem == AliasStem(group.Folded, number));
}

// The stem that the memory binds a member to, or "".
std::string BoundStemOf(const Group& group, const Member& member,
                        const RememberedAliases& remembered) {
  const auto alias = remembered.find(member.HostName);
  if (alias == remembered.end() || ExtensionOf(alias->second) != member.Extension) return "";
  const std::string_view stem = DosStem(alias->second);
  return IsStemOf(group, stem) ? std::string(stem) : "";
}

// The files that the memory binds are a group for each stem that it binds them to. Of the others,
// a file that cannot share its group's stem (an extension that stands twice, or one that does not
// fit beside a stem that does) is a study of its own.
std::vector<Group> SplitOff(Group& group, const RememberedAliases& remembered) {
  std::map<std::string, std::vector<Member>> bound;
  std::set<std::string> extensions;
  std::vector<Member> kept;
  std::vector<Group> own;
  for (Member& member : group.Members) {
    if (const std::string stem = BoundStemOf(group, member, remembered); !stem.empty()) {
      bound[stem].push_back(std::move(member));
      continue;
    }
    const bool fits = !group.Plain || FitsEightThree(member.HostName);
    if (fits && extensions.insert(member.Extension).second) {
      kept.push_back(std::move(member));
      continue;
    }
    member.Extension = Shortened(member.Extension, kExtensionLength);
    own.push_back({.Folded = group.Folded, .Members = {std::move(member)}, .MayMerge = false});
  }
  // The others stay with the stem that binds most of their files, the first on a tie, where none
  // of their extensions is there already.
  auto most = std::ranges::max_element(bound, [](const auto& one, const auto& other) {
    return one.second.size() < other.second.size();
  });
  if (most != bound.end() && std::ranges::any_of(most->second, [&](const Member& member) {
        return extensions.contains(member.Extension);
      })) {
    most = bound.end();
  }
  for (auto place = bound.begin(); place != bound.end(); ++place) {
    if (place == most) {
      group.Bound = place->first;
      std::ranges::move(place->second, std::back_inserter(kept));
      std::ranges::sort(kept, {}, &Member::HostName);
      continue;
    }
    own.push_back({.Folded = group.Folded,
                   .Members = std::move(place->second),
                   .Plain = group.Plain,
                   .Literal = group.Literal,
                   .Bound = place->first});
  }
  group.Members = std::move(kept);
  return own;
}

// The groups of one set are one study when none of their extensions then stands twice.
void MergeSet(std::vector<Group>& groups, std::vector<std::size_t> indices) {
  std::ranges::sort(indices);
  std::set<std::string> extensions;
  std::size_t members = 0;
  for (const std::size_t index : indices) {
    const std::set<std::string> own = ExtensionsOf(groups[index]);
    extensions.insert(own.begin(), own.end());
    members += groups[index].Members.size();
  }
  if (indices.size() < 2 || extensions.size() != members) return;
  Group& first = groups[indices.front()];
  for (const std::size_t index : indices | std::views::drop(1)) {
    first.Members.insert(first.Members.end(), groups[index].Members.begin(),
                         groups[index].Members.end());
    if (first.Bound.empty()) first.Bound = groups[index].Bound;
    groups[index].Members.clear();
  }
  std::ranges::sort(first.Members, {}, &Member::HostName);
}

// Names that differ only in case are one study where that is unique, those that the memory binds
// to one stem with those that it does not bind; where it binds them to several, those of each stem.
void MergeCaseVariants(std::vector<Group>& groups) {
  std::map<std::string, std::map<std::string, std::vector<std::size_t>>> variants;
  for (std::size_t index = 0; index < groups.size(); ++index) {
    const Group& group = groups[index];
    if (group.MayMerge) variants[group.Folded][group.Bound].push_back(index);
  }
  for (auto& [folded, by_stem] : variants) {
    if (by_stem.size() == 2 && by_stem.contains("")) {
      std::vector<std::size_t> all = by_stem.begin()->second;
      all.insert(all.end(), by_stem.rbegin()->second.begin(), by_stem.rbegin()->second.end());
      MergeSet(groups, all);
      continue;
    }
    for (const auto& [stem, indices] : by_stem) MergeSet(groups, indices);
  }
  std::erase_if(groups, [](const Group& group) { return group.Members.empty(); });
}

std::vector<Group> GroupsOf(const std::vector<std::string>& host_names,
                            const RememberedAliases& remembered) {
  std::vector<Group> groups;
  std::map<std::string, std::size_t> by_stem;
  for (const std::string& name : host_names) {
    const NameParts parts = HostParts(name);
    const auto [place, added] = by_stem.emplace(parts.Stem, groups.size());
    if (added) {
      const std::string folded = FoldCase(parts.Stem);
      const bool plain = !folded.empty() && PartFits(folded, kStemLength);
      groups.push_back(
          {.Folded = folded, .Plain = plain, .Literal = plain && AliasNumber(folded) > 0});
    }
    Group& group = groups[place->second];
    const std::string extension = FoldCase(parts.Extension);
    group.Members.push_back(
        {name, group.Plain ? extension : Shortened(extension, kExtensionLength)});
  }
  std::vector<Group> split;
  for (Group& group : groups) {
    std::ranges::move(SplitOff(group, remembered), std::back_inserter(split));
  }
  std::ranges::move(split, std::back_inserter(groups));
  std::erase_if(groups, [](const Group& group) { return group.Members.empty(); });
  MergeCaseVariants(groups);
  return groups;
}

std::string Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return "";
  return std::string(text.substr(start, text.find_last_not_of(kBlanks) - start + 1));
}

// The names that the memory gives host files that are not there, by DOS name.
std::map<std::string, std::string> GoneNames(const std::vector<std::string>& host_names,
                                             const RememberedAliases& remembered) {
  const std::set<std::string> present(host_names.begin(), host_names.end());
  std::set<std::string> held;  // The names that host files that are there are bound to.
  for (const auto& [host_name, alias] : remembered) {
    if (present.contains(host_name)) held.insert(alias);
  }
  std::map<std::string, std::string> gone;
  for (const auto& [host_name, alias] : remembered) {
    if (present.contains(host_name) || held.contains(alias) || !CanName(alias, host_name)) continue;
    // The memory reads a name with blanks around it trimmed too; the name as written wins.
    const auto [place, added] = gone.emplace(alias, host_name);
    if (!added && Trimmed(host_name) != host_name) place->second = host_name;
  }
  return gone;
}

// The files that the memory binds keep their names; the others of a study join its bound stem
// where their names there are free, and are a study of their own where they are not. A study whose
// files have all gone keeps its stem for those that come back.
class Binding {
 public:
  Binding(std::vector<Group> groups, const RememberedAliases& remembered,
          const std::map<std::string, std::string>& gone) {
    std::multimap<std::string, std::string> gone_stems;  // DOS stems, by host stem.
    for (const auto& [alias, host_name] : gone) {
      gone_stems.emplace(HostParts(host_name).Stem, std::string(DosStem(alias)));
    }
    std::set<std::string> used;
    std::vector<std::vector<Member>> unbound(groups.size());
    for (std::size_t index = 0; index < groups.size(); ++index) {
      Group& group = groups[index];
      if (group.Bound.empty()) group.Bound = StemOfGone(group, gone_stems);
      if (group.Bound.empty()) continue;
      std::vector<Member> bound;
      for (Member& member : group.Members) {
        const std::string stem = BoundStemOf(group, member, remembered);
        if (!stem.empty() && stem == group.Bound &&
            used.insert(DosName(stem, member.Extension)).second) {
          bound.push_back(std::move(member));
        } else {
          unbound[index].push_back(std::move(member));
        }
      }
      group.Members = std::move(bound);
    }
    for (const auto& [alias, host_name] : gone) used.insert(alias);

    // The new files of a study stay together: beside its bound ones, or as a study of their own.
    std::vector<Group> own;
    for (std::size_t index = 0; index < groups.size(); ++index) {
      Group& group = groups[index];
      std::vector<Member>& members = unbound[index];
      if (group.Bound.empty() || members.empty()) continue;
      const bool fit = std::ranges::none_of(members, [&](const Member& member) {
        return used.contains(DosName(group.Bound, member.Extension));
      });
      if (!fit) {
        own.push_back({.Folded = group.Folded, .Members = std::move(members), .MayMerge = false});
        continue;
      }
      for (Member& member : members) {
        used.insert(DosName(group.Bound, member.Extension));
        group.Members.push_back(std::move(member));
      }
      std::ranges::sort(group.Members, {}, &Member::HostName);
    }
    std::ranges::move(own, std::back_inserter(groups));
    for (Group& group : groups) {
      if (!group.Members.empty()) groups_.push_back(std::move(group));
    }
  }

  // Each with its bound stem, or "" for one to be named.
  const std::vector<Group>& Groups() const { return groups_; }

 private:
  // The stem that the memory gives the study's files that have gone, that of the lowest number
  // where it gives several.
  static std::string StemOfGone(const Group& group,
                                const std::multimap<std::string, std::string>& gone_stems) {
    std::set<std::string> host_stems;
    for (const Member& member : group.Members) host_stems.insert(HostParts(member.HostName).Stem);
    std::optional<std::pair<int, std::string>> best;
    for (const std::string& host_stem : host_stems) {
      const auto [first, last] = gone_stems.equal_range(host_stem);
      for (auto place = first; place != last; ++place) {
        if (!IsStemOf(group, place->second)) continue;
        const int number = place->second == group.Folded ? 0 : AliasNumber(place->second);
        if (!best || number < best->first) best = {number, place->second};
      }
    }
    return best ? best->second : "";
  }

  std::vector<Group> groups_;
};

// Gives each group that has none its DOS stem. Groups that are set aside share the stem of the
// aliased study whose alias they have, where their extensions let them.
class Assignment {
 public:
  Assignment(const Binding& binding, const std::map<std::string, std::string>& gone,
             const std::vector<bool>& set_aside)
      : groups_(binding.Groups()), stems_(groups_.size()), shared_(groups_.size()) {
    for (const auto& [alias, host_name] : gone) {
      extensions_[std::string(DosStem(alias))].insert(ExtensionOf(alias));
    }
    for (std::size_t index = 0; index < groups_.size(); ++index) {
      if (!groups_[index].Bound.empty()) Take(index, groups_[index].Bound);
    }
    for (std::size_t index = 0; index < groups_.size(); ++index) {
      if (Free(index) && !set_aside[index] && groups_[index].Plain && IsFreeFor(index)) {
        Take(index, groups_[index].Folded);
      }
    }
    for (std::size_t index = 0; index < groups_.size(); ++index) {
      if (Free(index) && !set_aside[index]) Take(index, NewAlias(groups_[index].Folded));
    }
    for (std::size_t index = 0; index < groups_.size(); ++index) {
      if (Free(index)) Place(index);
    }
  }

  const std::string& StemOf(std::size_t index) const { return stems_[index]; }
  bool IsShared(std::size_t index) const { return shared_[index]; }

 private:
  bool Free(std::size_t index) const { return stems_[index].empty(); }

  // Its own stem, where no extension of its files is in use there.
  bool IsFreeFor(std::size_t index) const {
    const auto in_use = extensions_.find(groups_[index].Folded);
    return in_use == extensions_.end() || !SharesAnExtension(groups_[index], in_use->second);
  }

  void Take(std::size_t index, const std::string& stem) {
    stems_[index] = stem;
    holders_[stem] = index;
    const std::set<std::string> own = ExtensionsOf(groups_[index]);
    extensions_[stem].insert(own.begin(), own.end());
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
    if (holder == holders_.end() && !extensions_.contains(group.Folded)) {
      Take(index, group.Folded);
      return;
    }
    if (holder != holders_.end()) {
      const Group& study = groups_[holder->second];
      if (study.Folded != group.Folded && !SharesAnExtension(group, extensions_[group.Folded])) {
        shared_[index] = true;
        Take(index, group.Folded);
        return;
      }
    }
    Take(index, NewAlias(group.Folded));
  }

  const std::vector<Group>& groups_;
  std::vector<std::string> stems_;
  std::vector<bool> shared_;
  std::map<std::string, std::size_t> holders_;               // The last group of each stem.
  std::map<std::string, std::set<std::string>> extensions_;  // In use, by stem.
  std::map<std::string, int> lowest_free_;                   // By the first letters of a stem.
};

}  // namespace

std::vector<NamedEntry> NamesOf(const std::vector<std::string>& host_names,
                                const RememberedAliases& remembered) {
  const std::map<std::string, std::string> gone = GoneNames(host_names, remembered);
  const Binding binding(GroupsOf(host_names, remembered), remembered, gone);
  const std::vector<Group>& groups = binding.Groups();
  // First every 8.3 name of the alias form that nothing binds is set aside, to find those that an
  // aliased study can take as its side files; the others are names of their own like any 8.3 name.
  std::vector<bool> set_aside;
  for (std::size_t index = 0; index < groups.size(); ++index) {
    set_aside.push_back(groups[index].Literal && groups[index].Bound.empty());
  }
  if (std::ranges::find(set_aside, true) != set_aside.end()) {
    const Assignment trial(binding, gone, set_aside);
    for (std::size_t index = 0; index < groups.size(); ++index) {
      set_aside[index] = set_aside[index] && trial.IsShared(index);
    }
  }
  const Assignment assignment(binding, gone, set_aside);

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

std::vector<NamedEntry> NamesOfGoneFiles(const std::vector<std::string>& host_names,
                                         const RememberedAliases& remembered) {
  std::vector<NamedEntry> entries;
  for (const auto& [alias, host_name] : GoneNames(host_names, remembered)) {
    entries.push_back({alias, host_name});
  }
  return entries;
}

std::vector<NamedEntry> NamesToKeep(const std::vector<std::string>& host_names,
                                    const RememberedAliases& remembered) {
  std::vector<NamedEntry> kept;
  std::ranges::copy_if(NamesOf(host_names, remembered), std::back_inserter(kept), NeedsMemory);
  std::ranges::move(NamesOfGoneFiles(host_names, remembered), std::back_inserter(kept));
  std::ranges::sort(kept, {}, &NamedEntry::DosName);
  return kept;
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
      return !FitsEightThree(entry.HostName) && FoldCase(entry.HostName) == dos_name;
    });
  }
  if (found != entries.end()) return found->HostName;
  // A bound name whose file has gone is that file's, and makes it anew.
  const std::vector<NamedEntry> gone = NamesOfGoneFiles(host_names, remembered);
  found = std::ranges::find(gone, dos_name, &NamedEntry::DosName);
  if (found != gone.end()) return found->HostName;

  // A new file of a study takes the study's host name, its own before any name of the alias form
  // that an earlier version gave one of its side files, so that no study that comes later under
  // another case or name can take it.
  const std::string extension = ExtensionOf(dos_name).empty() ? "" : "." + ExtensionOf(dos_name);
  std::vector<std::string> candidates;
  for (const std::vector<NamedEntry>* names : {&entries, &gone}) {
    for (const NamedEntry& entry : *names) {
      if (DosStem(entry.DosName) != DosStem(dos_name)) continue;
      const std::string candidate = HostParts(entry.HostName).Stem + extension;
      const auto place = HasAliasForm(candidate) ? candidates.end() : candidates.begin();
      candidates.insert(place, candidate);
    }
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

void RememberAliases(const fs::path& directory, std::string_view dos_directory) {
  UpdateAliasMemory(directory, dos_directory, [&](const RememberedAliases& remembered) {
    FinishInterruptedSaves(directory);
    return NamesToKeep(HostNamesIn(directory), remembered);
  });
}

bool IsOwnName(const NamedEntry& entry) { return entry.DosName == entry.HostName; }

bool NeedsMemory(const NamedEntry& entry) {
  return !IsOwnName(entry) || HasAliasForm(entry.HostName);
}

}  // namespace vardune
