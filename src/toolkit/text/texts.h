// Small tools for texts. Every text in the suite is in code page 437, one byte a character.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/clock.h"

namespace vardune {

// Starts a new line inside the text of a box.
constexpr char kLineBreak = '\xFE';
constexpr char kRuleCharacter = '\xC4';
constexpr char kFormFeed = '\f';

// The length of a text or the size of a container, as an int.
template <typename Container>
constexpr int Count(const Container& container) {
  return static_cast<int>(std::size(container));
}

// `count` copies of a character; none for a count below 1.
std::string Repeat(char character, int count);
std::string Blanks(int count);

// NULs become blanks, then the blanks at both ends go.
std::string TrimText(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// These two never cut; FitText cuts or pads on the right to exactly `width`.
std::string PadRight(std::string_view text, int width);
std::string PadLeft(std::string_view text, int width);
std::string FitText(std::string_view text, int width);

// a..z as A..Z, and the reverse.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool EqualsNoCase(std::string_view first, std::string_view second);

// Without its blanks, except those between double quotes.
std::string StripBlanks(std::string_view text);

// Cut at every character of `delimiters`; two in a row give an empty piece.
std::vector<std::string> SplitFields(std::string_view text, std::string_view delimiters);

// Without the characters that a base name must not hold.
std::string CleanFileName(std::string_view name);

// Cut to `max_length`, then without control characters.
std::string CleanText(std::string_view text, int max_length);

// Occurrences that do not overlap; "?" in the pattern matches any character.
int CountOccurrences(std::string_view text, std::string_view pattern);
int CountCharsInSet(std::string_view text, std::string_view set);

// The position, from 1, of the ")" that closes the first "("; 0 when there is none.
int FindClosingParen(std::string_view text);

// The items side by side, each but the last padded to the start of the next 14-column zone.
std::string InPrintZones(std::initializer_list<std::string_view> items);

// "05" for 5; a number of two digits or more as it is.
std::string TwoDigits(int number);

// "JAN" for 1 to "DEC" for 12.
std::string MonthAbbreviation(int month);

// "JAN 05, 2026 - 5:30 p.m." and "01-05-2026".
std::string DateTimeStamp(const DateTime& when = CurrentDateTime());
std::string DateText(const DateTime& when = CurrentDateTime());

}  // namespace vardune
