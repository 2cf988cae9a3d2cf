// Numbers in fixed-width fields. All of these round the number's plain text half up, and show a
// value that is not finite as a field of "%".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace vardune {

// A mask is an optional "+", an optional "$$", "**" or "**$", then "#", "," and one ".". The result
// is as long as the mask. Its leftmost position always holds the fill character; a number that
// would need it comes out as " %" and its last characters, and a mask of one character gives the
// fill character alone.
std::string FormatWithMask(float value, std::string_view mask);
std::string FormatWithMask(std::string_view number_text, std::string_view mask);

// FormatWithMask for fields, table cells and report columns: a number that needs the leftmost
// position uses it (100 in "###.###", 7 in "#").
std::string FormatField(float value, std::string_view mask);

// Whether FormatField shows the number in full.
bool FitsField(float value, std::string_view mask);

// FormatField without the blanks in front; a number too large for the mask is written plain.
std::string ShortNumber(float value, std::string_view mask);

// One number or text for a picture.
struct PictureValue {
  PictureValue(float value) : Held(value) {}
  PictureValue(double value) : Held(value) {}
  PictureValue(int value) : Held(static_cast<double>(value)) {}
  PictureValue(long value) : Held(static_cast<double>(value)) {}
  PictureValue(std::size_t value) : Held(static_cast<double>(value)) {}
  PictureValue(std::string_view text) : Held(text) {}
  PictureValue(const std::string& text) : Held(std::string_view(text)) {}
  PictureValue(const char* text) : Held(std::string_view(text)) {}

  std::variant<float, double, std::string_view> Held;
};

// A report line: FormatPicture("### \\    \\ ###.##", {number, name, level}).
// A run of "#" with at most one "." takes a number, right-aligned; one that is too wide is written
// whole behind a "%". A run from one backslash to the next takes a text, left-aligned, cut or
// padded. Other characters stand as they are. The picture is used again while values are left, and
// ends at the first field for which there is none.
std::string FormatPicture(std::string_view picture, std::initializer_list<PictureValue> values);

// The picture of a text field: a backslash, blanks, a backslash.
std::string TextPicture(int width);

}  // namespace vardune
