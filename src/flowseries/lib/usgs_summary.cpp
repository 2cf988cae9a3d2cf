/*
 * Compares the figures printed under a table's months with what its daily flows give. CheckSummary
 * gathers count, sum and extremes by calendar month, each with the rounding it may carry, and
 * returns a fault for the first printed figure that lies farther off than rounding and float
 * precision explain. The two functions before it tell summary lines by their first word and pick
 * out the labels that can be compared.
 */
#include "flowseries/lib/usgs_summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "flowseries/lib/flow_matrix.h"
#include "flowseries/lib/text_fields.h"
#include "flowseries/lib/usgs_values.h"

namespace vardune::flowseries {
namespace {

// A label added here needs a branch in CheckSummary, whose last branch treats whatever is left as
// MIN.
constexpr std::array<std::string_view, 4> kChecked = {"TOTAL", "MEAN", "MAX", "MIN"};
constexpr std::array<std::string_view, 4> kOthers = {"MED", "AC-FT", "CFSM", "IN."};

std::string_view FirstWord(std::string_view upper) {
  // Without a blank, find gives npos and the minimum takes the whole text. A line that begins with
  // a blank gives an empty word, which matches no label.
  return upper.substr(0, std::min(upper.find(' '), upper.size()));
}

// What the flows of one month give.
struct MonthFigures {
  int Count = 0;
  double Sum = 0;
  double SumRounding = 0;
  // The infinities let the first flow replace both extremes, even a flow of 0; they remain when
  // Count is 0.
  double Most = -std::numeric_limits<double>::infinity();
  double MostRounding = 0;
  double Least = std::numeric_limits<double>::infinity();
  double LeastRounding = 0;
};

// A number that the table printed, with the rounding of it; none for a blank or a dash.
struct Printed {
  double Value = 0;
  double Rounding = 0;
};

std::optional<Printed> PrintedFlow(std::string_view text) {
  const Result<float, UsgsFaultKind> cell = CellOfValue(text);
  if (!cell || *cell == kMissingFlow || IsGapCode(*cell)) return std::nullopt;
  return Printed{FlowOfCell(*cell), HalfPrintedUnit(text)};
}

// A total is printed to its last digit.
double HalfLastPlace(std::string_view text) {
  // "1234" gives 0.5 and "12.50" gives 0.005. Only digits are counted, so a mark after them
  // changes nothing.
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return 0.5;
  const auto decimals = std::ranges::count_if(
      text.substr(point + 1), [](char digit) { return digit >= '0' && digit <= '9'; });
  return 0.5 * std::pow(10.0, -static_cast<double>(decimals));
}

std::array<MonthFigures, kMonthsInYear> FiguresOf(std::span<const PlacedDay> days) {
  std::array<MonthFigures, kMonthsInYear> months{};
  for (const PlacedDay& day : days) {
    for (const auto& [month, text] : day.Values) {
      const std::optional<Printed> flow = PrintedFlow(text);
      if (!flow) continue;
      MonthFigures& figures = months[month - 1];
      ++figures.Count;
      figures.Sum += flow->Value;
      // Roundings add up because all may lean the same way: thirty flows with 0.5 each can move a
      // sum by 15.
      figures.SumRounding += flow->Rounding;
      if (flow->Value > figures.Most) {
        figures.Most = flow->Value;
        figures.MostRounding = flow->Rounding;
      }
      if (flow->Value < figures.Least) {
        figures.Least = flow->Value;
        figures.LeastRounding = flow->Rounding;
      }
    }
  }
  return months;
}

}  // namespace

bool IsSummaryLine(std::string_view upper) {
  const std::string_view word = FirstWord(upper);
  return std::ranges::find(kChecked, word) != kChecked.end() ||
         std::ranges::find(kOthers, word) != kOthers.end();
}

std::string_view CheckedSummary(std::string_view upper) {
  const auto found = std::ranges::find(kChecked, FirstWord(upper));
  // The view returned points into kChecked and not into the line, so it outlives the text passed
  // in.
  return found == kChecked.end() ? std::string_view() : *found;
}

std::optional<UsgsFault> CheckSummary(std::span<const PlacedDay> days, const PlacedDay& summary,
                                      std::string_view label, int water_year) {
  const std::array<MonthFigures, kMonthsInYear> months = FiguresOf(days);
  // Floats hold a flow to about seven digits.
  constexpr double kFloatShare = 1e-6;
  // Only months with a printed figure are compared; a blank or a dash passes, whatever the flows
  // are.
  for (const auto& [month, text] : summary.Values) {
    const std::optional<Printed> stated = PrintedFlow(text);
    if (!stated) continue;
    const MonthFigures& figures = months[month - 1];
    double found = 0;
    double rounding = 0;
    if (label == "TOTAL") {
      // A month without flows has the sum 0, so a printed total of 0 agrees and one of 50 does
      // not.
      found = figures.Sum;
      rounding = figures.SumRounding + HalfLastPlace(text);
    } else if (figures.Count == 0) {
      found = 0;
      // The negative allowance refuses any stated figure, even 0, because 0 is greater than -1.
      rounding = -1;  // A mean or an extreme of no flows at all.
    } else if (label == "MEAN") {
      found = figures.Sum / figures.Count;
      rounding = figures.SumRounding / figures.Count + stated->Rounding;
    } else if (label == "MAX") {
      found = figures.Most;
      rounding = figures.MostRounding + stated->Rounding;
    } else {
      found = figures.Least;
      rounding = figures.LeastRounding + stated->Rounding;
    }
    const double slack = kFloatShare * std::max(std::abs(found), std::abs(stated->Value));
    if (std::abs(found - stated->Value) > rounding + slack) {
      return UsgsFault{.Kind = UsgsFaultKind::kSummaryDisagrees,
                       .Line = summary.Line,
                       .WaterYear = water_year,
                       .Month = month,
                       .Summary = std::string(label),
                       .Stated = stated->Value,
                       .Found = found};
    }
  }
  return std::nullopt;
}

}  // namespace vardune::flowseries
