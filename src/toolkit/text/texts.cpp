/*
 * Builds trimmed, padded, cut, cleaned and dated copies of texts, and counts or locates characters
 * in them. The functions share no state and leave their input untouched; they may be called in any
 * order. Padding runs through Blanks to Repeat, whose clamp lets the callers subtract lengths
 * without checking the sign.
 */
#include "toolkit/text/texts.h"

#include <algorithm>
#include <array>

namespace vardune {
namespace {

constexpr auto kNowhere = std::string_view::npos;

}  // namespace

std::string Repeat(char character, int count) {
  // PadRight and PadLeft pass a negative count when the text is wider than the field; unclamped it
  // would turn into a huge size and throw.
  std::string text(std::max(count, 0), character);
  return text;
}

std::string Blanks(int count) { return Repeat(' ', count); }

std::string TrimText(std::string_view text) {
  std::string plain(text);
  // NULs go first, so that blanks hidden behind a NUL at either end are trimmed too.
  std::ranges::replace(plain, '\0', ' ');
  return TrimLeft(TrimRight(plain));
}

std::string TrimLeft(std::string_view text) {
  // A text of blanks only finds npos, which substr would reject with an exception; the minimum
  // turns it into the empty tail.
  return std::string(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string TrimRight(std::string_view text) {
  // For a text of blanks only, npos + 1 wraps round to 0 and the result is empty.
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string PadRight(std::string_view text, int width) {
  return std::string(text) + Blanks(width - Count(text));
}

std::string PadLeft(std::string_view text, int width) {
  return Blanks(width - Count(text)).append(text);
}

std::string FitText(std::string_view text, int width) {
  // A negative width would convert to a huge length and cut nothing.
  return PadRight(text.substr(0, std::max(width, 0)), width);
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& letter : upper) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return upper;
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

bool EqualsNoCase(std::string_view first, std::string_view second) {
  return UpperCase(first) == UpperCase(second);
}

std::string StripBlanks(std::string_view text) {
  std::string stripped;
  bool quoted = false;
  for (const char character : text) {
    // The quote switches the state before the test below and is itself kept. Behind a quote that
    // is never closed, all blanks stay.
    if (character == '"') quoted = !quoted;
    if (quoted || character != ' ') stripped += character;
  }
  return stripped;
}

std::vector<std::string> SplitFields(std::string_view text, std::string_view delimiters) {
  // The first field exists from the start, so back() is valid and an empty text gives one empty
  // field. "A,,B" cut at commas gives "A", "" and "B".
  std::vector<std::string> fields(1);
  for (const char character : text) {
    if (delimiters.find(character) == kNowhere) {
      fields.back() += character;
    } else {
      fields.emplace_back();
    }
  }
  return fields;
}

std::string CleanFileName(std::string_view name) {
  constexpr std::string_view kForbidden = ".-=();, +:><*?\\/\"";
  std::string clean(name);
  std::erase_if(clean, [&](char each) { return each == 0 || kForbidden.find(each) != kNowhere; });
  return clean;
}

std::string CleanText(std::string_view text, int max_length) {
  // The cut comes before the cleaning, so characters removed below still count towards max_length.
  std::string clean(text.substr(0, std::max(max_length, 0)));
  // Taken as unsigned, the codes from 128 up are not mistaken for negative ones below 32.
  std::erase_if(clean, [](unsigned char code) { return code < 32 || code == 127 || code == 255; });
  return clean;
}

int CountOccurrences(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return 0;
  const auto matches = [](char found, char wanted) { return wanted == '?' || found == wanted; };
  for (int count = 0;; ++count) {
    const auto match = std::ranges::search(text, pattern, matches);
    if (match.empty()) return count;
    // Going on behind the whole match keeps matches from overlapping: "AAA" holds "AA" once.
    text.remove_prefix(match.end() - text.begin());
  }
}

int CountCharsInSet(std::string_view text, std::string_view set) {
  int count = 0;
  for (const char wanted : set) count += static_cast<int>(std::ranges::count(text, wanted));
  return count;
}

int FindClosingParen(std::string_view text) {
  int depth = 0;
  for (int index = 0; index < Count(text); ++index) {
    if (text[index] == '(') ++depth;
    // In "(A(B)C)" the depth falls to 1 at position 5 and to 0 at 7, so 7 is returned.
    if (text[index] == ')' && --depth == 0) return index + 1;
  }
  return 0;
}

std::string InPrintZones(std::initializer_list<std::string_view> items) {
  constexpr int kZoneWidth = 14;
  std::string line;
  for (const std::string_view& item : items) {
    // An item of 5 characters gets 9 blanks. One of exactly 14 gets 14 more, so neighbours never
    // touch.
    if (&item != items.begin()) line += Blanks(kZoneWidth - Count(line) % kZoneWidth);
    line += item;
  }
  return line;
}

std::string TwoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

std::string MonthAbbreviation(int month) {
  constexpr std::array kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  // A month outside 1 to 12 makes at() throw std::out_of_range.
  return kMonths.at(month - 1);
}

std::string DateTimeStamp(const DateTime& when) {
  // Hours 0 and 12 both show as 12, and 17 shows as 5.
  const int hour = when.Hour % 12 == 0 ? 12 : when.Hour % 12;
  return MonthAbbreviation(when.Month) + (" " + TwoDigits(when.Day)) + ", " +
         std::to_string(when.Year) + " - " + std::to_string(hour) + ":" + TwoDigits(when.Minute) +
         (when.Hour < 12 ? " a.m." : " p.m.");
}

std::string DateText(const DateTime& when) {
  return TwoDigits(when.Month) + "-" + TwoDigits(when.Day) + "-" + std::to_string(when.Year);
}

}  // namespace vardune
