/*
 * Writes numbers into fields of fixed width, by two routes that share ReadMask and Spell. The
 * FormatWithMask and FormatField functions go through FormatInRoom, which keeps to the width of
 * the mask and cuts a number that is too long. FormatPicture walks a picture, measures each field
 * with FieldLength and hands it to PictureField, where a number that is too wide is written whole
 * and makes the line longer. In both, the number becomes a Decimal first, so that rounding works
 * on its decimal digits and not on the binary value.
 */
#include "toolkit/text/masks.h"

#include <algorithm>
#include <cmath>

#include "toolkit/text/decimal.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune {
namespace {

constexpr auto kNowhere = std::string_view::npos;

struct Mask {
  int Width = 0;
  int Decimals = 0;
  bool HasPoint = false;
  bool HasWholePlaces = false;
  bool Grouped = false;
  bool PlusSign = false;
  bool Dollar = false;
  char Fill = ' ';
};

// Exactly one comma turns grouping on, and separators then go in at each thousand, wherever the
// mask has its comma. Only "#" behind the point count as decimals, while each character counts
// towards the width.
Mask ReadMask(std::string_view text) {
  const std::size_t point = text.find('.');
  return {
      .Width = Count(text),
      .Decimals = point == kNowhere ? 0 : CountCharsInSet(text.substr(point), "#"),
      .HasPoint = point != kNowhere,
      .HasWholePlaces = text.substr(0, point).find_first_of("#,") != kNowhere,
      .Grouped = std::ranges::count(text, ',') == 1,
      .PlusSign = text.starts_with('+'),
      .Dollar = text.find('$') != kNowhere,
      .Fill = text.find("**") != kNowhere ? '*' : ' ',
  };
}

// The number as the mask shows it, without the fill.
std::string Spell(const Decimal& number, const Mask& mask) {
  auto [whole, fraction] = RoundDecimal(number, mask.Decimals);
  // A value below 1 has no whole digits: 0.5 becomes "0.50" in "#.##" but ".50" in ".##", which
  // has no place in front of the point.
  if (whole.empty() && mask.HasWholePlaces) whole = "0";
  if (mask.Grouped) {
    // Works from the right, so that an insertion does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (int place = Count(whole) - 3; place > 0; place -= 3) whole.insert(place, 1, ',');
  }
  std::string text = number.Negative ? "-" : mask.PlusSign ? "+" : "";
  if (mask.Dollar) text += '$';
  return text + whole + (mask.HasPoint ? "." : "") + fraction;
}

// `room` is how many of the field's positions the number may take.
std::string FormatInRoom(const Decimal& number, const Mask& mask, int room) {
  std::string text = Spell(number, mask);
  if (Count(text) > room) {
    // Without room there is not even a place for the "%".
    if (room < 1) return Repeat(mask.Fill, mask.Width);
    // FormatWithMask(100, "###.##") has a room of 5 for the 6 characters "100.00": the last 4 are
    // kept behind the "%", and one fill character in front gives " %0.00".
    text = '%' + text.substr(Count(text) - std::max(mask.Width - 2, 0));
    text.resize(std::min(Count(text), mask.Width));
  }
  return Repeat(mask.Fill, mask.Width - Count(text)) + text;
}

std::string PictureNumber(double value, int significant_digits, std::string_view field) {
  if (!std::isfinite(value)) return Repeat('%', Count(field));
  const Mask mask = ReadMask(field);
  Decimal number = ToDecimal(value, significant_digits);
  const FixedDigits shown = RoundDecimal(number, mask.Decimals);
  // A negative number that rounds to zero loses its sign: -0.001 in "##.##" is " 0.00", not
  // "-0.00".
  if ((shown.Whole + shown.Fraction).find_first_not_of('0') == kNowhere) number.Negative = false;
  std::string text = Spell(number, mask);
  // The zero before the point is given up before the number counts as too wide: -0.5 in "#.#"
  // becomes "-.5".
  if (Count(text) > mask.Width && text.starts_with("-0.")) text.erase(1, 1);
  return Count(text) > mask.Width ? '%' + text : PadLeft(text, mask.Width);
}

std::string PictureField(std::string_view field, const PictureValue& value) {
  if (const auto* text = std::get_if<std::string_view>(&value.Held)) {
    return FitText(*text, Count(field));
  }
  // A float keeps its own case because seven digits bring 0.1F back as .1; sixteen would show the
  // digits that widening it to double exposes.
  if (const auto* single = std::get_if<float>(&value.Held)) {
    return PictureNumber(*single, kSingleDigits, field);
  }
  return PictureNumber(std::get<double>(value.Held), kDoubleDigits, field);
}

// The length of the field with which `rest` begins; 0 when it begins with a plain character.
std::size_t FieldLength(std::string_view rest) {
  if (rest.starts_with('\\')) {
    // A backslash that no other one closes is a plain character.
    const std::size_t closing = rest.find('\\', 1);
    return closing == kNowhere ? 0 : closing + 1;
  }
  if (!rest.starts_with('#') && !rest.starts_with(".#")) return 0;
  std::size_t end = rest.find_first_not_of('#');
  // Takes in one point and the "#" behind it. In "##.#.#" the field ends before the second point,
  // and ".#" is a field of its own.
  if (end != kNowhere && rest[end] == '.') end = rest.find_first_not_of('#', end + 1);
  return std::min(end, rest.size());
}

}  // namespace

std::string FormatWithMask(float value, std::string_view mask) {
  if (!std::isfinite(value)) return Repeat('%', Count(mask));
  return FormatInRoom(ToDecimal(value, kSingleDigits), ReadMask(mask), Count(mask) - 1);
}

std::string FormatWithMask(std::string_view number_text, std::string_view mask) {
  // Fifteen digits give back exactly what the text held.
  const Decimal number = ToDecimal(LeadingNumber(number_text), kDoubleDigits - 1);
  return FormatInRoom(number, ReadMask(mask), Count(mask) - 1);
}

std::string FormatField(float value, std::string_view mask) {
  if (!std::isfinite(value)) return Repeat('%', Count(mask));
  return FormatInRoom(ToDecimal(value, kSingleDigits), ReadMask(mask), Count(mask));
}

bool FitsField(float value, std::string_view mask) {
  // Spell never writes a "%", so one in the result can only mean that the number was cut or not
  // finite.
  return FormatField(value, mask).find('%') == kNowhere;
}

std::string ShortNumber(float value, std::string_view mask) {
  return TrimLeft(FitsField(value, mask) ? FormatField(value, mask) : NumberText(value));
}

std::string FormatPicture(std::string_view picture, std::initializer_list<PictureValue> values) {
  std::string line;
  const auto* value = values.begin();
  for (std::string_view rest = picture; !rest.empty();) {
    const std::size_t length = FieldLength(rest);
    if (length == 0) {
      line += rest.front();
      rest.remove_prefix(1);
    } else {
      if (value == values.end()) break;
      line += PictureField(rest.substr(0, length), *value++);
      rest.remove_prefix(length);
    }
    // Goes round again only if a value has been used; otherwise a picture without fields would
    // repeat for ever while values are left.
    if (rest.empty() && value != values.begin() && value != values.end()) rest = picture;
  }
  return line;
}

std::string TextPicture(int width) { return width < 2 ? "\\" : '\\' + Blanks(width - 2) + '\\'; }

}  // namespace vardune
