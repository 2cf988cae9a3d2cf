#include "platform/hosts/terminal_picture.h"

#include <algorithm>
#include <ranges>

namespace vardune {
namespace {

using Components = std::array<int, 3>;
using ColorCounts = std::array<int, 16>;

constexpr int kFirstOfCube = 16;
constexpr int kFirstGray = 232;

// Red, green and blue (0..255) of a terminal's colour number.
Components ComponentsOf(int number) {
  if (number < kFirstOfCube) {
    const auto level = [number](int bit) {
      return (number & bit ? 170 : 0) + (number & 8 ? 85 : 0);
    };
    return {level(1), level(2), level(4)};
  }
  if (number < kFirstGray) {
    constexpr int kLevels[] = {0, 95, 135, 175, 215, 255};
    const int place = number - kFirstOfCube;
    return {kLevels[place / 36], kLevels[place / 6 % 6], kLevels[place % 6]};
  }
  const int gray = 8 + 10 * (number - kFirstGray);
  return {gray, gray, gray};
}

ColorCounts CountColors(const Image& image, int left, int top, int right, int bottom) {
  ColorCounts counts{};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) ++counts[image.Pixels[y * image.Width + x]];
  }
  return counts;
}

int Commonest(const ColorCounts& counts) {
  return std::ranges::max_element(counts) - counts.begin();
}

}  // namespace

int TerminalColor(Rgb color, bool has_256_colors) {
  const auto distance = [color](int number) {
    const auto [red, green, blue] = ComponentsOf(number);
    const auto square = [](int difference) { return difference * difference; };
    return square(red - FullRange(color.Red)) + square(green - FullRange(color.Green)) +
           square(blue - FullRange(color.Blue));
  };
  // Users restyle the first sixteen, so the fixed ones are better where there are any.
  const auto numbers =
      has_256_colors ? std::views::iota(kFirstOfCube, 256) : std::views::iota(0, kFirstOfCube);
  return std::ranges::min(numbers, {}, distance);
}

Image ShrinkImage(const Image& image, int width, int height) {
  const int background = Commonest(CountColors(image, 0, 0, image.Width, image.Height));
  Image small{width, height, {}, image.Palette};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      ColorCounts counts =
          CountColors(image, x * image.Width / width, y * image.Height / height,
                      (x + 1) * image.Width / width, (y + 1) * image.Height / height);
      counts[background] = 0;
      const int color = Commonest(counts);
      small.Pixels.push_back(counts[color] > 0 ? color : background);
    }
  }
  return small;
}

}  // namespace vardune
