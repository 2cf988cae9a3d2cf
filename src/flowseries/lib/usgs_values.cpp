#include "flowseries/lib/usgs_values.h"

#include <string>

#include "flowseries/lib/flow_matrix.h"
#include "flowseries/lib/text_fields.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::flowseries {

Result<float, UsgsFaultKind> CellOfValue(std::string_view text) {
  constexpr std::string_view kQualifiers = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (text.find("--") != std::string_view::npos) return kMissingFlow;
  std::string number = UpperCase(text);
  std::erase(number, '"');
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
  return *flow == 0 ? kMeasuredZero : *flow;
}

}  // namespace vardune::flowseries
