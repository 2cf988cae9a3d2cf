/*
 * Writes and reads fixed-layout binary fields, low byte first. The two classes mirror each other,
 * so one layout run through both must visit the same fields in the same order and widths. Errors
 * are only remembered in a flag, to be asked for at the end.
 */
#include "toolkit/text/records.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "toolkit/text/texts.h"

namespace vardune {

void RecordWriter::Unsigned(std::uint32_t value, int width) {
  for (int byte = 0; byte < width; ++byte) bytes_ += static_cast<char>(value >> (8 * byte));
}

void RecordWriter::Single(float value) {
  // The four bytes are still written, so the fields behind keep their places.
  if (!std::isfinite(value)) all_finite_ = false;
  Unsigned(std::bit_cast<std::uint32_t>(value), 4);
}

void RecordWriter::Singles(std::span<const float> values) {
  for (const float value : values) Single(value);
}

void RecordWriter::Text(std::string_view text, std::size_t width) {
  if (text.empty()) {
    Skip(width);
  } else {
    bytes_ += FitText(text, static_cast<int>(width));
  }
}

std::string_view RecordReader::Take(std::size_t count) {
  if (count > rest_.size()) {
    ok_ = false;
    // Dropping the rest makes later reads of one byte or more fail too, instead of picking up
    // bytes from the wrong field.
    rest_ = {};
    return {};
  }
  const std::string_view taken = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return taken;
}

std::uint32_t RecordReader::Unsigned(int width) {
  std::uint32_t value = 0;
  int shift = 0;
  // The bytes must be unsigned: a signed 80h would spread ones over the higher bits.
  for (const unsigned char byte : Take(width)) {
    value |= std::uint32_t{byte} << shift;
    shift += 8;
  }
  return value;
}

void RecordReader::Single(float& value) {
  value = std::bit_cast<float>(Unsigned(4));
  if (!std::isfinite(value)) {
    ok_ = false;
    value = 0;
  }
}

void RecordReader::Singles(std::span<float> values) {
  for (float& value : values) Single(value);
}

void RecordReader::Text(std::string& text, std::size_t width) {
  text = Take(width);
  // Must come before the replacement, after which a never-filled field would look like one of
  // blanks.
  if (text.find_first_not_of('\0') == std::string::npos) text.clear();
  std::ranges::replace(text, '\0', ' ');
}

}  // namespace vardune
