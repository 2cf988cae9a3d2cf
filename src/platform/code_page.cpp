/*
 * Converts text between the suite's one-byte characters and UTF-8 through the table kCodePage: a
 * byte's position gives its code point, and a search gives the byte back. Writing UTF-8 takes any
 * byte, while reading it can fail.
 */
#include "platform/code_page.h"

#include <algorithm>
#include <bit>

namespace vardune {

std::optional<char> FromCodePoint(char32_t point) {
  const std::size_t place = kCodePage.find(point, 1);  // A blank is 32, not NUL.
  if (place == std::u32string_view::npos) return std::nullopt;
  return static_cast<char>(place);
}

std::string ToUtf8(std::string_view text) {
  std::string bytes;
  for (const char character : text) {
    const char32_t point = ToCodePoint(character);
    if (point < 0x80) {
      bytes += character == '\0' ? ' ' : character;
      continue;
    }
    if (point < 0x800) {
      bytes += static_cast<char>(0xC0 | point >> 6);
    } else {
      bytes += static_cast<char>(0xE0 | point >> 12);
      bytes += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    }
    bytes += static_cast<char>(0x80 | (point & 0x3F));
  }
  return bytes;
}

std::optional<std::string> FromUtf8(std::string_view text) {
  std::string characters;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int leading_ones = std::countl_one(lead);
    const std::size_t length = std::max(leading_ones, 1);
    if (leading_ones == 1 || length > 3 || length > text.size()) return std::nullopt;
    // The mask drops the length bits of the lead byte. For é, 0xC3 0xA9, two leading ones give
    // 0x1F and leave 3; shifting by 6 and adding 0x29 makes 0xE9.
    char32_t point = lead & 0x7F >> leading_ones;
    for (const char follower : text.substr(1, length - 1)) point = point << 6 | (follower & 0x3F);
    const std::optional<char> character = FromCodePoint(point);
    // Control characters such as a line feed end here too, since the table holds pictures in their
    // places.
    if (!character) return std::nullopt;
    characters += *character;
    text.remove_prefix(length);
  }
  return characters;
}

}  // namespace vardune
