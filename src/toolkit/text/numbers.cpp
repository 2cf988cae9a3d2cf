/*
 * Converts between numbers and their text, and rounds numbers. PlainText turns a value into digits
 * through ToDecimal and chooses between plain and exponent form. In the other direction
 * NumberLength decides how much of a text is a number and ValueOf converts just that part; the
 * readers differ in what they do with blanks, commas, leftover characters and values beyond a
 * float. RoundToDecimals joins both directions by rounding in decimal text and reading the result
 * back.
 */
#include "toolkit/text/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "toolkit/text/decimal.h"
#include "toolkit/text/texts.h"

namespace vardune {
namespace {

constexpr double kLargestSingle = std::numeric_limits<float>::max();

std::string Joined(const FixedDigits& digits) {
  return digits.Fraction.empty() ? digits.Whole : digits.Whole + '.' + digits.Fraction;
}

std::string PlainText(double value, int significant_digits, char exponent_letter) {
  if (!std::isfinite(value)) return " %";
  if (value == 0) return " 0";
  const Decimal number = ToDecimal(value, significant_digits);
  const std::string sign = number.Negative ? "-" : " ";
  // For 12.5 the digits are "125" and PointPlace is 2, which leaves 1 decimal. For 1500 they are
  // "15" and 4, and the difference of -2 is raised to 0.
  const int decimals = std::max(0, Count(number.Digits) - number.PointPlace);
  // Plain form needs both sides of the point to fit the digit limit. With seven digits 1.5E+08 has
  // PointPlace 9 and takes an exponent of 8, while .0000012 needs exactly 7 decimals and stays
  // plain.
  if (number.PointPlace <= significant_digits && decimals <= significant_digits) {
    return sign + Joined(RoundDecimal(number, decimals));
  }
  const int exponent = number.PointPlace - 1;
  return sign + Joined({number.Digits.substr(0, 1), number.Digits.substr(1)}) + exponent_letter +
         (exponent < 0 ? '-' : '+') + (std::abs(exponent) < 10 ? "0" : "") +
         std::to_string(std::abs(exponent));
}

// The length of the number with which `text` begins; 0 when it has no digit.
std::size_t NumberLength(std::string_view text) {
  std::size_t end = 0;
  const auto take = [&](std::string_view set) {
    const bool found = end < text.size() && set.find(text[end]) != std::string_view::npos;
    if (found) ++end;
    return found;
  };
  const auto take_digits = [&] {
    const std::size_t start = end;
    end = std::min(text.find_first_not_of("0123456789", end), text.size());
    return end > start;
  };
  take("+-");
  const bool whole = take_digits();
  const bool fraction = take(".") && take_digits();
  if (!whole && !fraction) return 0;
  const std::size_t mantissa_end = end;
  if (!take("EeDd")) return end;
  take("+-");
  // An exponent letter without digits is not part of the number: "12E" and "12E+" both have length
  // 2.
  return take_digits() ? end : mantissa_end;
}

// NumberText writes the exponent of a double with "D", which strtod does not know. Callers pass
// only text that NumberLength has measured, so words such as "INF" and hexadecimal forms never
// reach strtod. An empty text gives 0.
double ValueOf(std::string number) {
  std::ranges::replace_if(
      number, [](char letter) { return letter == 'D' || letter == 'd'; }, 'E');
  return std::strtod(number.c_str(), nullptr);
}

// Infinite when it is too large for a double.
double UncutLeadingNumber(std::string_view text) {
  std::string packed(text);
  // Blanks go before the measuring, so those inside a number do not end it: "1 2.5 m" reads as
  // 12.5, and "10 20" as 1020.
  std::erase_if(packed, [](char character) { return character == ' ' || character == '\t'; });
  packed.resize(NumberLength(packed));
  return ValueOf(packed);
}

}  // namespace

std::string NumberText(float value) { return PlainText(value, kSingleDigits, 'E'); }
std::string NumberText(double value) { return PlainText(value, kDoubleDigits, 'D'); }
std::string NumberText(int value) { return NumberText(static_cast<long>(value)); }
std::string NumberText(long value) { return (value < 0 ? "" : " ") + IntToText(value); }
std::string IntToText(long value) { return std::to_string(value); }

std::string NumberListText(std::span<const int> numbers) {
  std::string text;
  for (const int number : numbers) {
    if (!text.empty()) text += ',';
    text += NumberText(number);
  }
  return text;
}

double LeadingNumber(std::string_view text) {
  return std::clamp(UncutLeadingNumber(text), -kLargestSingle, kLargestSingle);
}

// A text without a number gives 0 here, not nullopt.
std::optional<double> LeadingNumberIfSingle(std::string_view text) {
  const double value = UncutLeadingNumber(text);
  if (std::abs(value) > kLargestSingle) return std::nullopt;
  return value;
}

std::optional<double> ParseNumber(std::string_view text) {
  const std::string trimmed = TrimText(text);
  // The measured length must cover the whole text, which rules out "7x8", and "12 5" with its
  // blank inside.
  if (trimmed.empty() || NumberLength(trimmed) != trimmed.size()) return std::nullopt;
  const double value = ValueOf(trimmed);
  if (std::abs(value) > kLargestSingle) return std::nullopt;
  return value;
}

bool HasOnlyThousandsCommas(std::string_view number) {
  const auto is_digit = [&](std::size_t at) {
    return at < number.size() && number[at] >= '0' && number[at] <= '9';
  };
  // The digits before the first comma are a group of one to three, the first of them not 0.
  const std::size_t first = number.find(',');
  if (first != std::string_view::npos) {
    std::size_t start = first;
    while (start > 0 && is_digit(start - 1)) --start;
    // Refuses "1234,567" with four digits in front and "0,500" with a leading 0. A comma at the
    // very start passes here and is refused in the loop below.
    if (first - start > 3 || number[start] == '0') return false;
  }
  for (std::size_t at = 0; (at = number.find(',', at)) != std::string_view::npos; ++at) {
    const std::size_t after = at + 4;
    // The three digit tests come first: once they hold, `after` is at most size(), so
    // number[after] is read only within the text.
    const bool three_digits =
        is_digit(at + 1) && is_digit(at + 2) && is_digit(at + 3) &&
        (after == number.size() || number[after] == ',' || number[after] == '.');
    const bool point_before = number.substr(0, at).find('.') != std::string_view::npos;
    if (at == 0 || !is_digit(at - 1) || !three_digits || point_before) return false;
  }
  return true;
}

std::optional<double> ParseTypedNumber(std::string_view text) {
  // Blanks at the ends are the field's; one inside would join two numbers into one.
  std::string number(TrimText(text));
  if (number.find_first_of(" \t") != std::string::npos) return std::nullopt;
  if (!HasOnlyThousandsCommas(number)) return std::nullopt;
  // The commas may go only after the check above; without it "12,5" would read as 125.
  std::erase(number, ',');
  return ParseNumber(number);
}

int NearestInt(double value) {
  // NaN passes through clamp unchanged, and converting it to int is undefined. The clamp does the
  // same service for values outside the range of int.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(std::nearbyint(value), std::numeric_limits<int>::min(),
                                             std::numeric_limits<int>::max()));
}

float RoundSignificant(float x, int digits) {
  if (digits < 1 || digits > 6) digits = 6;
  if (!std::isfinite(x) || std::abs(x) <= 1e-39) return 0;
  // Scales x so that the wanted digits stand before the point: 1234.5 with 2 digits has a factor
  // of 0.01, becomes 12.345, then 12, then 1200. At most 6 digits keep the scaled value well
  // inside an int.
  const double factor = std::pow(10.0, digits - 1 - std::floor(std::log10(std::abs(double{x}))));
  return static_cast<float>(NearestInt(x * factor) / factor);
}

float RoundToDecimals(float x, int decimals) {
  if (!std::isfinite(x)) return x;
  // Rounding the seven-digit text makes 1.005 come out as 1.01 even where the float lies just
  // below 1.005.
  const FixedDigits digits = RoundDecimal(ToDecimal(x, kSingleDigits), std::max(decimals, 1));
  const auto magnitude = static_cast<float>(LeadingNumber(Joined(digits)));
  // The sign comes back only for a magnitude above 0, so -0.001 at 2 decimals gives 0 and not -0.
  return x < 0 && magnitude > 0 ? -magnitude : magnitude;
}

float RoundTo2Decimals(float x) { return RoundToDecimals(x, 2); }

float SafeLog10(float x) { return x > 0 ? std::log10(x) : 0; }

float InterpolateLinear(float x1, float y1, float x2, float y2, float y) {
  if (std::abs(x2 - x1) < 0.0001F) return x1;
  const float slope = (y2 - y1) / (x2 - x1);
  if (std::abs(slope) < 0.000001F) return x1;
  // From (0, 0) to (10, 5) the slope is 0.5, and y = 2 gives 10 + (2 - 5) / 0.5 = 4. A y outside
  // y1 to y2 is extrapolated.
  return x2 + (y - y2) / slope;
}

}  // namespace vardune
