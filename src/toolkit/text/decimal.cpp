/*
 * Turns a double into decimal digits and rounds those digits as text, halves upward in magnitude.
 * Rounding therefore works on the significant digits that ToDecimal kept, not on the binary value.
 */
#include "toolkit/text/decimal.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vardune {
namespace {

void AddOne(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  // All digits were nines, or there were none: "99" becomes "100", and "" becomes "1".
  digits.insert(0, 1, '1');
}

}  // namespace

Decimal ToDecimal(double value, int significant_digits) {
  if (value == 0) return {};
  std::array<char, 40> buffer{};
  std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, std::abs(value),
                std::chars_format::scientific, significant_digits - 1);
  const std::string text = buffer.data();  // "d.ddde+xx"
  const std::size_t exponent_at = text.find('e');
  std::string digits = text.substr(0, exponent_at);
  std::erase(digits, '.');
  digits.erase(digits.find_last_not_of('0') + 1);
  // 123.45 is written as 1.2345e+02, which gives the digits 12345 and the point after the third.
  return {value < 0, digits, std::stoi(text.substr(exponent_at + 1)) + 1};
}

FixedDigits RoundDecimal(const Decimal& number, int decimals) {
  const int kept = number.PointPlace + decimals;
  std::string digits;
  if (kept >= 0 && !number.Digits.empty()) {
    digits = number.Digits;
    // One digit beyond the kept ones decides the rounding: 0.996 to 2 decimals keeps "99", the 6
    // rounds it to "100", and the result is "1" and "00".
    digits.resize(kept + 1, '0');
    const bool round_up = digits.back() >= '5';
    digits.pop_back();
    if (round_up) AddOne(digits);
  }
  const auto places = static_cast<std::size_t>(decimals);
  if (digits.size() < places) digits.insert(0, places - digits.size(), '0');
  const std::size_t whole = digits.size() - places;
  return {digits.substr(0, whole), digits.substr(whole)};
}

}  // namespace vardune
