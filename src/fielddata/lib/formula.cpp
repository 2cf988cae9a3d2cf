/*
 * Evaluates a rating formula while reading it, by recursive descent. Each level of binding has a
 * method that calls the next tighter one, from Sum through Product, Power and SignedValue to
 * Value, which returns to Sum for a parenthesis. They share the unread text, which shrinks from
 * the front, and a failure flag that is looked at only at the end. The arithmetic is in double,
 * the result a float.
 */
#include "fielddata/lib/formula.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "toolkit/text/texts.h"

namespace vardune::fielddata {
namespace {

// It bounds the depth of the parentheses as well.
constexpr std::size_t kLongestFormula = 255;

struct Function {
  std::string_view Name;
  double (*Apply)(double);
};

constexpr Function kFunctions[] = {
    {"SIN", [](double x) { return std::sin(x); }},  {"COS", [](double x) { return std::cos(x); }},
    {"TAN", [](double x) { return std::tan(x); }},  {"ATN", [](double x) { return std::atan(x); }},
    {"LOG", [](double x) { return std::log(x); }},  {"EXP", [](double x) { return std::exp(x); }},
    {"SQR", [](double x) { return std::sqrt(x); }},
};

// Reads and evaluates in one pass. After a failure it runs on with zeros until the text gives out.
class Evaluator {
 public:
  Evaluator(std::string_view text, float revolutions, float seconds)
      : rest_(text), revolutions_(revolutions), seconds_(seconds) {}

  std::optional<float> Evaluate() {
    const double value = Sum();
    // Text left over is an error too: 2R stops after the 2, as no multiplication is implied.
    if (failed_ || !rest_.empty()) return std::nullopt;
    return static_cast<float>(value);
  }

 private:
  double Sum() {
    double sum = Product();
    // The sign is only looked at here, so that Sign can fold a whole run: 3--2 gives 5.
    while (rest_.starts_with('+') || rest_.starts_with('-')) {
      const double sign = Sign();
      sum = Checked(sum + sign * Product());
    }
    return sum;
  }

  double Product() {
    double product = Power();
    while (true) {
      if (Accept('*')) {
        product = Checked(product * Power());
      } else if (Accept('/')) {
        product = Checked(product / Power());
      } else if (Accept('\\')) {
        // Halves round to the even number in the default rounding mode: 7.5\2 is 8 / 2 = 4, and
        // 7\2 is 3.
        product = Checked(std::trunc(std::nearbyint(product) / std::nearbyint(Power())));
      } else {
        return product;
      }
    }
  }

  double Power() {
    // A sign belongs to its operand on both sides, so 2^-1 is 0.5; 2^3^2 is 8^2 = 64.
    double power = SignedValue();
    while (Accept('^')) power = Checked(std::pow(power, SignedValue()));
    return power;
  }

  double SignedValue() {
    const double sign = Sign();
    return sign * Value();
  }

  double Sign() {
    double sign = 1;
    while (true) {
      if (Accept('-')) {
        sign = -sign;
      } else if (!Accept('+')) {
        return sign;
      }
    }
  }

  double Value() {
    if (Accept('(')) {
      const double inner = Sum();
      return Accept(')') ? inner : Fail();
    }
    // Functions are tried before the single letters, or the T of TAN would be taken as the time.
    for (const Function& function : kFunctions) {
      if (!EqualsNoCase(rest_.substr(0, function.Name.size()), function.Name)) continue;
      rest_.remove_prefix(function.Name.size());
      // The T of a mistyped SQRT is not the time.
      if (rest_.starts_with('T') || rest_.starts_with('R')) return Fail();
      return Checked(function.Apply(SignedValue()));
    }
    if (Accept('R')) return revolutions_;
    if (Accept('T')) return seconds_;
    return Number();
  }

  double Number() {
    std::string text = UpperCase(rest_);
    // from_chars would also take a minus, INF or NAN, which are no numbers in this language.
    if (text.find_first_of("0123456789.") != 0) return Fail();
    // D marks an exponent as E does: 1.5D2 is 150. The swap keeps the length, so the end found in
    // the copy holds for rest_.
    for (char& character : text) {
      if (character == 'D') character = 'E';
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{}) return Fail();
    rest_.remove_prefix(end - text.data());
    return Checked(number);
  }

  bool Accept(char character) {
    if (!rest_.starts_with(character)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Every invalid operation ends in a NaN or an infinity, and neither passes this test.
  double Checked(double value) {
    return std::abs(value) <= std::numeric_limits<float>::max() ? value : Fail();
  }

  double Fail() {
    failed_ = true;
    return 0;
  }

  std::string_view rest_;
  float revolutions_;
  float seconds_;
  bool failed_ = false;
};

}  // namespace

std::optional<float> EvaluateFormula(std::string_view formula, float revolutions, float seconds) {
  const std::string text = StripBlanks(formula);
  if (text.empty()) return 0.0f;
  if (text.size() > kLongestFormula) return std::nullopt;
  return Evaluator(text, revolutions, seconds).Evaluate();
}

}  // namespace vardune::fielddata
