/*
 * Cleans and splits single lines of a text table and turns the number at the head of a field into
 * a float. No state is kept between calls, and characters are compared as unsigned, so bytes above
 * 0x7F do not count as control characters.
 */
#include "flowseries/lib/text_fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::flowseries {

std::string CleanTextLine(std::string_view line) {
  std::string clean;
  for (const char character : line) {
    if (character == ' ' || character == '\t') {
      // A blank is added only where the text does not end with one, so a tab and two blanks shrink
      // to one; TrimText takes what is left at the ends.
      if (!clean.ends_with(' ')) clean += ' ';
    } else if (static_cast<unsigned char>(character) > ' ') {
      clean += character;
    }
  }
  return TrimText(clean);
}

std::vector<std::string> WordsOf(std::string_view line) {
  std::vector<std::string> words;
  bool in_word = false;
  for (const char character : line) {
    const bool blank = character == ' ' || character == '\t' || character == '\r';
    // The piece is begun before its first character is added, so words.back() never meets an empty
    // list.
    if (!blank && !in_word) words.emplace_back();
    if (!blank) words.back() += character;
    in_word = !blank;
  }
  return words;
}

bool IsControlCharacter(char character) {
  const auto code = static_cast<unsigned char>(character);
  return (code < ' ' && character != '\t') || code == 0x7F;
}

bool HoldsControlCharacter(std::string_view text) {
  return std::ranges::any_of(text, IsControlCharacter);
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kMark)) bytes.remove_prefix(kMark.size());
  return bytes;
}

std::optional<float> LeadingFlow(std::string_view text) {
  const std::optional<double> number = LeadingNumberIfSingle(text);
  if (!number) return std::nullopt;
  const double size = std::abs(*number);
  if (size >= std::numeric_limits<float>::max()) return std::nullopt;
  // min() is the smallest normal float, about 1.2e-38: 1e-40 is refused, while 0 itself passes.
  if (size > 0 && size < std::numeric_limits<float>::min()) return std::nullopt;
  return static_cast<float>(*number);
}

}  // namespace vardune::flowseries
