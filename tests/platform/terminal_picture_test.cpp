#include "platform/hosts/terminal_picture.h"

#include <gmock/gmock.h>

namespace vardune {
namespace {

constexpr int kBlack = 0;
constexpr int kGreen = 2;
constexpr int kRed = 4;
constexpr int kWhite = 15;

Image Filled(int width, int height, int color) {
  return {width, height, std::vector<std::uint8_t>(width * height, color), {}};
}

void Light(Image& image, int x, int y, int color) { image.Pixels[y * image.Width + x] = color; }

std::u32string CharactersOf(const std::vector<DotCell>& dots) {
  std::u32string characters;
  for (const DotCell& cell : dots) characters += cell.Character;
  return characters;
}

// Two cells of 2 x 4 dots, each dot 2 x 2 pixels: the dots are numbered as braille numbers them,
// down the left column (1, 2, 3, 7) and then the right (4, 5, 6, 8).
TEST(TerminalDots, AnyLitPixelSetsItsDot) {
  Image image = Filled(8, 8, kBlack);
  Light(image, 0, 0, kRed);  // Dot 1 of the left cell.
  Light(image, 3, 7, kRed);  // Dot 8 of the left cell.
  Light(image, 5, 3, kRed);  // Dot 2 of the right cell.
  Light(image, 7, 5, kRed);  // Dot 6 of the right cell.
  EXPECT_EQ(CharactersOf(ToDots(image, 2, 1)), U"\u2881\u2822");
  EXPECT_EQ(CharactersOf(ToDots(Filled(8, 8, kWhite), 2, 1)), U"  ");
}

// A cell shows most of its lit pixels' colour on its own commonest colour: the right one lies in a
// black plot area on a white page, with one red pixel of a curve.
TEST(TerminalDots, ACellTakesTheColoursOfItsGroundAndOfMostOfItsLitPixels) {
  Image image = Filled(8, 8, kWhite);
  for (const int x : {0, 1, 2}) Light(image, x, 0, kRed);
  Light(image, 3, 7, kGreen);
  for (int y = 0; y < 8; ++y) {
    for (int x = 4; x < 8; ++x) Light(image, x, y, kBlack);
  }
  Light(image, 4, 0, kRed);
  const std::vector<DotCell> dots = ToDots(image, 2, 1);
  EXPECT_EQ(CharactersOf(dots), U"\u2889\u2801");
  EXPECT_EQ(dots[0].Color, kRed);
  EXPECT_EQ(dots[0].Background, kWhite);
  EXPECT_EQ(dots[1].Color, kRed);
  EXPECT_EQ(dots[1].Background, kBlack);
}

// Two cells of 8 x 16 pixels, dots of 4 x 4. Black is a ground, the background of the right cell.
TEST(TerminalDots, AGroundIsNotLitWhereItFillsPartOfACellButALineOfItIs) {
  Image image = Filled(16, 16, kBlack);
  // The left cell: the page above and the edge of a plot area below, with a red letter on it.
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 8; ++x) Light(image, x, y, kWhite);
  }
  Light(image, 2, 12, kRed);
  std::vector<DotCell> dots = ToDots(image, 2, 1);
  EXPECT_EQ(CharactersOf(dots), U"\u2840 ");
  EXPECT_EQ(dots[0].Color, kRed);
  EXPECT_EQ(dots[0].Background, kWhite);

  // A white area in the left cell with a thin black line.
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) Light(image, x, y, x == 1 ? kBlack : kWhite);
  }
  dots = ToDots(image, 2, 1);
  EXPECT_EQ(CharactersOf(dots), U"\u2847 ");
  EXPECT_EQ(dots[0].Color, kBlack);
}

// On 80 x 24 cells a dot of a 640 x 350 picture is 4 pixels wide and 350 / 96 high; pixel row 100
// is in dot row 27, which is the bottom row of dots (7 and 8) of the seventh row of cells.
TEST(TerminalDots, AThinLineOfTheGraphicsScreenSurvives) {
  Image image = Filled(640, 350, kBlack);
  for (int x = 0; x < 640; ++x) Light(image, x, 100, kWhite);
  const std::u32string characters = CharactersOf(ToDots(image, 80, 24));
  EXPECT_EQ(characters.substr(6 * 80, 80), std::u32string(80, U'\u28C0'));
  EXPECT_EQ(characters.find_first_not_of(U' '), 6 * 80);
  EXPECT_EQ(characters.find_last_not_of(U' '), 7 * 80 - 1);
}

}  // namespace
}  // namespace vardune

namespace vardune {
namespace {

// Half blocks: a grey page with a white plot area, and thin lines on both. Each line keeps its
// dots, on the page and on the plot area alike.
TEST(TerminalHalfBlocks, AThinLineSurvivesOnEveryGround) {
  constexpr int kGray = 7;
  constexpr int kBlue = 1;
  Image picture{640, 480, std::vector<std::uint8_t>(640 * 480, kGray), {}};
  const auto fill = [&](int left, int top, int right, int bottom, int color) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) picture.Pixels[y * 640 + x] = color;
    }
  };
  fill(100, 100, 540, 380, kWhite);
  fill(120, 200, 520, 201, kBlue);  // On the plot area, at dot row 200 / 480 * 46.
  fill(120, 50, 520, 51, kBlue);    // On the page.
  const Image small = ShrinkImage(picture, 80, 46);
  const auto row_of = [](int y) { return y * 46 / 480; };
  for (const int y : {200, 50}) {
    for (int x = 20; x < 60; ++x) {
      EXPECT_EQ(small.Pixels[row_of(y) * 80 + x], kBlue) << y << " " << x;
    }
  }
  EXPECT_EQ(small.Pixels[row_of(300) * 80 + 40], kWhite);
  EXPECT_EQ(small.Pixels[row_of(20) * 80 + 40], kGray);
}

}  // namespace
}  // namespace vardune
