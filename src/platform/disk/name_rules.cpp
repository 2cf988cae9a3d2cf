/*
 * Decides which names fit 8.3, how longer host names are cut down to aliases, and what a mask or
 * an alias matches. Masks and aliases are compared on names that SplitName has cut at the last dot
 * and folded to upper case. AliasStem builds a numbered stem and AliasNumber reads the number
 * back; CanName uses both to test an alias against a host name.
 */
#include "platform/disk/name_rules.h"

#include <algorithm>

namespace vardune {
namespace {

NameParts SplitName(std::string_view name) {
  const NameParts parts = HostParts(name);
  return {FoldCase(parts.Stem), FoldCase(parts.Extension)};
}

bool IsNameCharacter(char character) {
  constexpr std::string_view kPunctuation = "!#$%&'()-@^_`{}~";
  return (character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9') ||
         kPunctuation.find(character) != std::string_view::npos;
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

NameParts HostParts(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {std::string(name), ""};
  return {std::string(name.substr(0, dot)), std::string(name.substr(dot + 1))};
}

// Only ASCII letters change, whatever the locale; the bytes of other UTF-8 letters stay.
std::string FoldCase(std::string_view name) {
  std::string folded(name);
  for (char& character : folded) {
    if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
  }
  return folded;
}

bool PartFits(std::string_view part, std::size_t length) {
  return part.size() <= length && std::ranges::all_of(part, IsNameCharacter);
}

bool FitsEightThree(std::string_view name) {
  const auto [stem, extension] = SplitName(name);
  return !name.ends_with('.') && !stem.empty() && PartFits(stem, kStemLength) &&
         PartFits(extension, kExtensionLength);
}

// The part must be folded already, for a small letter is no name character and would become "_".
std::string Shortened(std::string part, std::size_t length) {
  std::erase_if(part, [](char character) { return character == ' ' || character == '.'; });
  std::ranges::replace_if(
      part, [](char character) { return !IsNameCharacter(character); }, '_');
  return part.substr(0, length);
}

// RIVER DATA gives RIVERD~1 for 1 and RIVER~12 for 12; the min keeps the unsigned subtraction from
// wrapping.
std::string AliasStem(const std::string& folded_stem, int number) {
  const std::string tail = "~" + std::to_string(number);
  return Shortened(folded_stem, kStemLength - std::min(tail.size(), kStemLength)) + tail;
}

std::string DosName(const std::string& stem, const std::string& extension) {
  return extension.empty() ? stem : stem + "." + extension;
}

int AliasNumber(std::string_view name) {
  const std::string_view stem = name.substr(0, name.find('.'));
  const std::size_t tilde = stem.rfind('~');
  if (tilde == std::string_view::npos || tilde + 1 == stem.size() || stem[tilde + 1] == '0') {
    return 0;
  }
  int number = 0;
  for (const char digit : stem.substr(tilde + 1)) {
    // The bound is tested before the next digit is added, so the number reaches 99999999 at most
    // and cannot overflow.
    if (digit < '0' || digit > '9' || number > 9999999) return 0;
    number = number * 10 + (digit - '0');
  }
  return number;
}

std::string_view DosStem(std::string_view dos_name) {
  return dos_name.substr(0, dos_name.find('.'));
}

bool HasAliasForm(std::string_view name) {
  return FitsEightThree(name) && AliasNumber(FoldCase(name)) > 0;
}

bool MatchesMask(std::string_view dos_name, std::string_view mask) {
  const NameParts name = SplitName(dos_name);
  const NameParts wanted = SplitName(mask);
  return PartMatches(name.Stem, wanted.Stem) && PartMatches(name.Extension, wanted.Extension);
}

bool CanName(std::string_view alias, std::string_view host_name) {
  if (!FitsEightThree(alias)) return false;
  const NameParts host = SplitName(host_name);
  const NameParts dos = SplitName(alias);
  if (dos.Extension != host.Extension &&
      dos.Extension != Shortened(host.Extension, kExtensionLength)) {
    return false;
  }
  // RIVERD~1.HTM can name "river data.html": the extension is cut to HTM, and the stem built anew
  // with the alias's own number 1 is the same.
  const int number = AliasNumber(alias);
  return (!host.Stem.empty() && PartFits(host.Stem, kStemLength) && dos.Stem == host.Stem) ||
         (number > 0 && dos.Stem == AliasStem(host.Stem, number));
}

}  // namespace vardune
