/*
 * Scales a palette image into the largest centred 4:3 area of a window and fills the rest with the
 * border colour. Each image row is stretched to the area's width once, and the window's rows are
 * then copied or mixed from those. Both directions share one rule for pixels that straddle two
 * image pixels.
 */
#include "platform/hosts/window_picture.h"

#include <algorithm>

namespace vardune {
namespace {

constexpr int kWhole = 256;

// A window pixel lies on image pixel `First`, and with `Share` / kWhole of itself on the next.
struct Cover {
  int First;
  int Share;
};

Cover CoverOf(int pixel, int window_count, int image_count) {
  // With 2 image pixels over 3 window pixels, pixel 1 starts in image pixel 0 and has 1 of its 2
  // units beyond it, so Share is 128. On the last image pixel Share is 0, so callers must read
  // First + 1 only when Share is not 0.
  const int first = pixel * image_count / window_count;
  const int beyond = (pixel + 1) * image_count - (first + 1) * window_count;
  return {first, std::max(beyond, 0) * kWhole / image_count};
}

std::uint32_t Packed(Rgb color) {
  return FullRange(color.Red) << 16 | FullRange(color.Green) << 8 | FullRange(color.Blue);
}

std::uint32_t Blend(std::uint32_t first, std::uint32_t second, int share) {
  // Red and blue fit in one product: the weights add up to 256, so blue cannot carry into red, and
  // the mask drops the fractions.
  const auto mix = [&](std::uint32_t mask) {
    return ((first & mask) * (kWhole - share) + (second & mask) * share) / kWhole & mask;
  };
  return mix(0xFF00FF) | mix(0x00FF00);
}

// The image's rows, each stretched to `width`.
std::vector<std::uint32_t> StretchRows(const Image& image, int width) {
  std::array<std::uint32_t, 16> colors;
  std::ranges::transform(image.Palette, colors.begin(), Packed);
  std::vector<Cover> covers;
  for (int x = 0; x < width; ++x) covers.push_back(CoverOf(x, width, image.Width));
  std::vector<std::uint32_t> rows(width * image.Height);
  std::uint32_t* next = rows.data();
  for (int y = 0; y < image.Height; ++y) {
    const std::uint8_t* row = &image.Pixels[y * image.Width];
    for (const auto [first, share] : covers) {
      const std::uint32_t color = colors[row[first]];
      *next++ = share == 0 ? color : Blend(color, colors[row[first + 1]], share);
    }
  }
  return rows;
}

}  // namespace

PixelArea ScreenArea(int width, int height) {
  // A window of 1920 x 1080 gives an area of 1440 x 1080 at Left 240. The minimum of 1 keeps
  // CoverOf from dividing by zero.
  const int area_width = std::max(std::min(width, height * 4 / 3), 1);
  const int area_height = std::max(std::min(height, width * 3 / 4), 1);
  return {(width - area_width) / 2, (height - area_height) / 2, area_width, area_height};
}

std::vector<std::uint32_t> FillWindow(const Image& image, Rgb border, int width, int height) {
  const PixelArea area = ScreenArea(width, height);
  const std::vector<std::uint32_t> rows = StretchRows(image, area.Width);
  std::vector<std::uint32_t> window(width * height, Packed(border));
  for (int y = 0; y < area.Height; ++y) {
    const Cover cover = CoverOf(y, area.Height, image.Height);
    const std::uint32_t* upper = &rows[cover.First * area.Width];
    const std::uint32_t* lower = upper + area.Width;
    std::uint32_t* target = &window[(area.Top + y) * width + area.Left];
    if (cover.Share == 0) {
      std::copy(upper, lower, target);
    } else {
      for (int x = 0; x < area.Width; ++x) target[x] = Blend(upper[x], lower[x], cover.Share);
    }
  }
  return window;
}

}  // namespace vardune
