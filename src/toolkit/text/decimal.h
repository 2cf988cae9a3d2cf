// A number as the decimal digits that its plain text shows; what all the formatters work on.
#pragma once

#include <string>

namespace vardune {

// The value is 0.Digits x 10^PointPlace.
struct Decimal {
  bool Negative = false;
  std::string Digits;  // No zeros at either end; empty for 0.
  int PointPlace = 0;
};

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 16;

// `value` must be finite.
Decimal ToDecimal(double value, int significant_digits);

struct FixedDigits {
  std::string Whole;  // Empty below 1.
  std::string Fraction;
};

// The magnitude, rounded half up to `decimals` places.
FixedDigits RoundDecimal(const Decimal& number, int decimals);

}  // namespace vardune
