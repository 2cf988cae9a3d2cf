#include "platform/printed_page.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace vardune {
namespace {

constexpr char kEscape = '\x1B';
constexpr std::string_view kLaserRow = "\x1B*b";   // Then a decimal count, W, and the bytes.
constexpr std::string_view kMatrixBand = "\x1BK";  // Then a 16-bit count and the bytes.

// The suite prints nothing larger; a text that only looks like graphics must not fill the memory.
constexpr std::size_t kLargestSide = 4096;

using DotRows = std::vector<std::vector<std::uint8_t>>;

std::string_view Take(std::string_view& rest, std::size_t count) {
  const std::string_view taken = rest.substr(0, count);
  rest.remove_prefix(taken.size());
  return taken;
}

void TakeLaserRow(std::string_view& rest, DotRows& rows) {
  std::size_t count = 0;
  Take(rest, std::from_chars(rest.data(), rest.data() + rest.size(), count).ptr - rest.data());
  if (Take(rest, 1) != "W") return;
  std::vector<std::uint8_t>& row = rows.emplace_back();
  for (const char dots : Take(rest, count)) {
    for (int bit = 7; bit >= 0; --bit) row.push_back(dots >> bit & 1);
  }
}

// Each byte is one column of the print head, its highest bit the top pin.
void TakeMatrixBand(std::string_view& rest, DotRows& rows) {
  const std::string_view count = Take(rest, 2);
  if (count.size() < 2) return;
  const std::string_view columns =
      Take(rest, static_cast<std::uint8_t>(count[0]) + 256 * static_cast<std::uint8_t>(count[1]));
  for (int bit = 7; bit >= 0; --bit) {
    std::vector<std::uint8_t>& row = rows.emplace_back();
    for (const char dots : columns) row.push_back(dots >> bit & 1);
  }
}

DotRows DecodeRows(std::string_view rest) {
  DotRows rows;
  for (Take(rest, rest.find(kEscape)); !rest.empty(); Take(rest, rest.find(kEscape))) {
    if (rest.starts_with(kLaserRow)) {
      Take(rest, kLaserRow.size());
      TakeLaserRow(rest, rows);
    } else if (Take(rest, kMatrixBand.size()) == kMatrixBand) {
      TakeMatrixBand(rest, rows);
    }
  }
  return rows;
}

}  // namespace

std::optional<Image> DecodePrintedPage(std::string_view job) {
  DotRows rows = DecodeRows(job);
  std::size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.size());
  if (width == 0 || std::max(width, rows.size()) > kLargestSide) return std::nullopt;
  Image page{static_cast<int>(width), static_cast<int>(rows.size()), {}, {Rgb{63, 63, 63}}};
  for (auto& row : rows) {
    row.resize(width);
    page.Pixels.insert(page.Pixels.end(), row.begin(), row.end());
  }
  return page;
}

}  // namespace vardune
