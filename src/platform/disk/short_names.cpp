#include "platform/disk/short_names.h"

#include <algorithm>
#include <map>

#include "platform/disk/host_paths.h"

namespace vardune {
namespace {

constexpr std::size_t kStemLength = 8;
constexpr std::size_t kExtensionLength = 3;
constexpr std::size_t kAliasPrefixLength = 6;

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

std::string Alias(const NameParts& parts, int number) {
  const std::string tail = "~" + std::to_string(number);
  const std::string extension = Shortened(parts.Extension, kExtensionLength);
  return Shortened(parts.Stem, kStemLength - tail.size()) + tail +
         (extension.empty() ? "" : "." + extension);
}

std::vector<std::string> HostNames(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    std::string name = entry->path().filename();
    if (!name.starts_with('.')) names.push_back(std::move(name));
  }
  std::ranges::sort(names);
  return names;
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

std::vector<NamedEntry> NameEntries(const std::filesystem::path& directory) {
  FinishInterruptedSaves(directory);  // So that every name is found as that save left it.
  std::map<std::string, std::string> host_names;  // By DOS name.
  std::vector<std::string> misfits;
  for (const std::string& name : HostNames(directory)) {
    if (!Fits(name) || !host_names.emplace(FoldCase(name), name).second) misfits.push_back(name);
  }

  std::map<std::string, int> stem_numbers;
  std::map<std::string, int> prefix_counts;
  for (const std::string& name : misfits) {
    const NameParts parts = SplitName(name);
    int& stem_number = stem_numbers[parts.Stem];
    int& prefix_count = prefix_counts[Shortened(parts.Stem, kAliasPrefixLength)];
    if (stem_number == 0) stem_number = ++prefix_count;
    int number = stem_number;
    while (!host_names.emplace(Alias(parts, number), name).second) number = ++prefix_count;
  }

  std::vector<NamedEntry> entries;
  for (const auto& [dos_name, host_name] : host_names) entries.push_back({dos_name, host_name});
  return entries;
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
