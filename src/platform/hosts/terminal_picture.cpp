#include "platform/hosts/terminal_picture.h"

#include <algorithm>
#include <numeric>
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

// The pixels under the cells of a picture, and under their 2 x 4 dots each.
struct DotGrid {
  const Image& Picture;
  int Columns;
  int Rows;

  // The first pixel of a part, of `parts` equal ones, of `length` pixels.
  static int Boundary(int part, int parts, int length) { return part * length / parts; }

  // Under width x height dots from dot (x, y).
  ColorCounts Block(int x, int y, int width, int height) const {
    const auto left = [&](int dot) { return Boundary(dot, 2 * Columns, Picture.Width); };
    const auto top = [&](int dot) { return Boundary(dot, 4 * Rows, Picture.Height); };
    return CountColors(Picture, left(x), top(y), left(x + width), top(y + height));
  }
  ColorCounts Cell(int column, int row) const { return Block(2 * column, 4 * row, 2, 4); }
};

using ColorFlags = std::array<bool, 16>;

DotCell ToDotCell(const DotGrid& grid, int column, int row, int background,
                  const ColorFlags& is_ground) {
  // The bit of the dot in each row and column of a cell, as braille numbers its dots.
  constexpr int kDotBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  // What is left counted is lit. Where two grounds meet in a cell, neither is, so that the
  // letters on them stay.
  ColorCounts lit = grid.Cell(column, row);
  const int pixels = std::accumulate(lit.begin(), lit.end(), 0);
  for (int color = 0; color < 16; ++color) {
    if (color == background || (is_ground[color] && 4 * lit[color] >= pixels)) lit[color] = 0;
  }
  int bits = 0;
  for (int dot_row = 0; dot_row < 4; ++dot_row) {
    for (int dot_column = 0; dot_column < 2; ++dot_column) {
      const ColorCounts dot = grid.Block(2 * column + dot_column, 4 * row + dot_row, 1, 1);
      for (int color = 0; color < 16; ++color) {
        if (lit[color] > 0 && dot[color] > 0) bits |= kDotBits[dot_row][dot_column];
      }
    }
  }
  if (bits == 0) return {U' ', background, background};
  return {static_cast<char32_t>(U'\u2800' + bits), Commonest(lit), background};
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

std::vector<DotCell> ToDots(const Image& image, int columns, int rows) {
  const DotGrid grid{image, columns, rows};
  std::vector<int> backgrounds;
  ColorCounts cells_of{};
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      backgrounds.push_back(Commonest(grid.Cell(column, row)));
      ++cells_of[backgrounds.back()];
    }
  }
  // A ground is the background of many cells: the page, a plot area, a filled bar.
  const int fewest_of_ground = std::max(1, columns * rows / 32);
  ColorFlags is_ground{};
  std::ranges::transform(cells_of, is_ground.begin(),
                         [&](int count) { return count >= fewest_of_ground; });

  std::vector<DotCell> cells;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      cells.push_back(ToDotCell(grid, column, row, backgrounds[cells.size()], is_ground));
    }
  }
  return cells;
}

Image ShrinkImage(const Image& image, int width, int height) {
  std::vector<ColorCounts> blocks;
  ColorCounts blocks_of{};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      blocks.push_back(CountColors(image, x * image.Width / width, y * image.Height / height,
                                   (x + 1) * image.Width / width, (y + 1) * image.Height / height));
      ++blocks_of[Commonest(blocks.back())];
    }
  }
  // A ground is the commonest colour of many blocks: the page, a plot area, a filled bar. A line
  // over any ground keeps its dot.
  const int fewest_of_ground = std::max(1, width * height / 32);
  Image small{width, height, {}, image.Palette};
  for (const ColorCounts& block : blocks) {
    ColorCounts drawn = block;
    for (std::size_t color = 0; color < drawn.size(); ++color) {
      if (blocks_of[color] >= fewest_of_ground) drawn[color] = 0;
    }
    const int color = Commonest(drawn);
    small.Pixels.push_back(drawn[color] > 0 ? color : Commonest(block));
  }
  return small;
}

}  // namespace vardune
