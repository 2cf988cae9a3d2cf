/*
 * Turns the printed text of a table cell into a flow, a marker for a missing value or gap code, or
 * a fault, and tells how far rounding may have moved a printed number. CellOfValue strips the text
 * step by step before it judges it; HalfPrintedUnit looks at the digits alone.
 */
#include "flowseries/lib/usgs_values.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "flowseries/lib/flow_matrix.h"
#include "flowseries/lib/text_fields.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::flowseries {
namespace {

bool IsDigit(char character) { return std::isdigit(static_cast<unsigned char>(character)) != 0; }

}  // namespace

Result<float, UsgsFaultKind> CellOfValue(std::string_view text) {
  constexpr std::string_view kQualifiers = "ABCDEFGHIJKLMNOPQRSTUVWXYZ*# ";
  if (text.find("--") != std::string_view::npos) return kMissingFlow;
  std::string number = UpperCase(TrimText(text));
  std::erase(number, '"');
  // A cell of qualifiers alone, such as "ICE", holds no other character, so this erase takes it
  // all; the next one then starts at npos + 1, which is 0, and the empty text is a missing flow.
  number.erase(0, number.find_first_not_of(kQualifiers));
  number.erase(number.find_last_not_of(kQualifiers) + 1);
  if (number.empty()) return kMissingFlow;
  if (!HasOnlyThousandsCommas(number)) return UsgsFaultKind::kDecimalComma;
  std::erase(number, ',');
  const std::optional<double> value = ParseNumber(number);
  const std::optional<float> flow = LeadingFlow(number);
  if (!flow) return UsgsFaultKind::kBeyondSingle;
  if (!value) {
    // "1O5" for 105 is a flow mistyped, not a word.
    const bool digits = number.find_first_of("0123456789") != std::string::npos;
    return digits ? Result<float, UsgsFaultKind>(UsgsFaultKind::kNotANumber) : kMissingFlow;
  }
  if (*flow < 0) return kTableGapCode;
  return *flow == 0 ? kMeasuredZero : *flow;
}

double HalfPrintedUnit(std::string_view number) {
  const std::size_t point = number.find('.');
  const std::string_view whole = number.substr(0, point);
  const auto digits = static_cast<int>(std::ranges::count_if(whole, IsDigit));
  const int decimals =
      point == std::string_view::npos
          ? 0
          : static_cast<int>(std::ranges::count_if(number.substr(point + 1), IsDigit));
  // The zero of "0.125" is no significant digit: its three decimals give the place -3 and half a
  // unit of 0.0005, where digits - 3 would give -2 and 0.005.
  const bool leading_zero = digits == 1 && whole.find_first_of("123456789") == std::string::npos;
  const int kept_place = std::max(-decimals, leading_zero ? -decimals : digits - 3);
  return 0.5 * std::pow(10.0, kept_place);
}

}  // namespace vardune::flowseries
