// The rules of 8.3 names, apart from any directory: their forms, their case and their aliases.
// For the platform only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vardune {

inline constexpr std::size_t kStemLength = 8;
inline constexpr std::size_t kExtensionLength = 3;

struct NamedEntry {
  std::string DosName;  // Upper case, and unique in its directory.
  std::string HostName;
};

// A host name before and after its last dot, as they stand.
struct NameParts {
  std::string Stem;
  std::string Extension;
};
NameParts HostParts(std::string_view name);

std::string FoldCase(std::string_view name);

bool FitsEightThree(std::string_view name);

// A part of a name that fits `length` characters that a DOS name may hold.
bool PartFits(std::string_view part, std::size_t length);

// A part of a long name made to fit `length`: blanks and dots dropped, other characters that no
// DOS name may hold made "_".
std::string Shortened(std::string part, std::size_t length);

// As LONGNA~1: what the files of one study under a long name share, from its stem in upper case.
std::string AliasStem(const std::string& folded_stem, int number);

std::string DosName(const std::string& stem, const std::string& extension);

// The number of an alias such as LONGNA~12.TXT, or 0.
int AliasNumber(std::string_view name);

// Before the dot of a DOS name.
std::string_view DosStem(std::string_view dos_name);

// As TALLOW~1.VDK: an 8.3 name whose part before the dot ends in "~" and a number.
bool HasAliasForm(std::string_view name);

// Name and extension match separately: * stands for the rest of its part, ? for one character or
// for none at the end.
bool MatchesMask(std::string_view dos_name, std::string_view mask);

// Whether `alias` is a name that the host name could have: its own 8.3 name, or an alias made from
// it. A memory holds no other.
bool CanName(std::string_view alias, std::string_view host_name);

}  // namespace vardune
