// Numbers as plain text, and plain text as numbers.
#pragma once

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vardune {

// A blank or "-", then the shortest text of up to seven digits (sixteen for a double):
// " 12.5", " .5", "-3", " 1.5E+08".
std::string NumberText(float value);
std::string NumberText(double value);
std::string NumberText(int value);
std::string NumberText(long value);

// The numbers of a list of cross-sections or rows as NumberText gives them, comma-separated:
// " 2, 3".
std::string NumberListText(std::span<const int> numbers);

// A number as it stands in running output, with a blank behind it as well: " 12.5 ".
template <typename Number>
std::string SpacedNumber(Number value) {
  return NumberText(value) + ' ';
}

// Without the leading blank: "12", "-3".
std::string IntToText(long value);

// The number with which a text begins, blanks ignored; 0 when there is none. Always finite: what
// exceeds the range of a float is cut to it.
double LeadingNumber(std::string_view text);

// The same number, or none when it exceeds the range of a float: for a file in which such a number
// is a fault rather than a value to cut.
std::optional<double> LeadingNumberIfSingle(std::string_view text);

// The number that is the whole of a text but for blanks around it, if it fits a float.
std::optional<double> ParseNumber(std::string_view text);

// Whether every comma of a number groups thousands: a digit before it, three digits after it up to
// the next comma, the point or the end, and no point before it, and before the first comma one to
// three digits that do not begin with 0. "1,234.5" and "12,345,678" have thousands commas only;
// "12,5", "1,23", "1.234,5", "1234,567" and "0,500" do not. The one rule for commas in the suite.
bool HasOnlyThousandsCommas(std::string_view number);

// What a user typed as a number: the whole text, blanks ignored as LeadingNumber ignores them, with
// commas that group thousands. None for anything else ("12,5", "7x8", "3-4", "--5", "1.2.3", a
// blank text), or beyond a float.
std::optional<double> ParseTypedNumber(std::string_view text);

// The nearest integer, halves to the even one. Saturates at the ends of the range; NaN gives 0.
int NearestInt(double value);

// `digits` outside 1..6 are taken as 6.
float RoundSignificant(float x, int digits);

// Rounds the seven-digit text half up, as a worksheet shows it. 0 decimals are taken as 1.
float RoundToDecimals(float x, int decimals);
float RoundTo2Decimals(float x);

// 0 for x <= 0.
float SafeLog10(float x);

// 0 for a NaN or an infinity, which must reach no file, report or graph.
inline float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0; }

// The x at which the line through (x1, y1) and (x2, y2) reaches y; x1 when it is upright or flat.
float InterpolateLinear(float x1, float y1, float x2, float y2, float y);

}  // namespace vardune
