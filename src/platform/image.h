// A picture of at most sixteen colours, and its PNG file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"

namespace vardune {

struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // Row after row, indices 0..15.
  std::array<Rgb, 16> Palette;
};

// A colour component 0..63 as 0..255.
constexpr std::uint8_t FullRange(std::uint8_t component) { return (component & 63) * 255 / 63; }

// Eight bits each of red, green and blue. Empty when there is no memory for it.
std::string EncodePng(const Image& image);

}  // namespace vardune
