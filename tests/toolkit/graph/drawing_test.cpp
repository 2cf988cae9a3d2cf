/*
 * Checks lines, boxes, circles and text by counting and reading back pixels of the display. Each
 * test starts on an empty colour picture, because the fixture sets the screen mode first; a test
 * that sets the mode again starts afresh. Expected counts follow from box edges that belong to the
 * box.
 */
#include "platform/drawing.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/pictures.h"
#include "toolkit/lowlevel/planar_text.h"

namespace vardune {
namespace {

class Drawing : public testing::Test {
  void SetUp() override { SetScreenMode(ScreenMode::kVgaColor); }
};

TEST_F(Drawing, APatternStartsWithItsHighestBitAndKeepsItsPhaseWhenClipped) {
  // The pattern's four set bits cover x from -3 to 0, twelve clear bits follow, and the next four
  // cover 13 to 16. The line takes 20 steps, so the pattern comes back turned by 20 - 16 = 4 bits,
  // ready for a line that starts at this end.
  EXPECT_EQ(DrawLine({-3, 0}, {17, 0}, {5, 0xF000}), 0x000F);
  for (int x : {0, 13, 14, 15, 16}) EXPECT_EQ(PixelAt({x, 0}), 5) << x;
  EXPECT_EQ(CountPixels(5), 5);
}

TEST_F(Drawing, AnyCoordinatesAreSafeAndNothingLeavesTheClip) {
  const PixelBox clip{10, 10, 19, 19};
  DrawLine({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {1}, clip);
  // The diagonal crosses the clip from corner to corner, one pixel in each of its 10 rows.
  EXPECT_EQ(CountPixels(1), 10);
  EXPECT_EQ(PixelAt({15, 15}), 1);
  DrawCircle({INT_MAX, INT_MIN}, INT_MAX, 2, clip);
  FillBox({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 3, RasterOp::kReplace, clip);
  EXPECT_EQ(CountPixels(3), 100);
  EXPECT_EQ(CountPixels(0), 640 * 480 - 100);

  // In text mode there is no picture to draw on, so the calls must leave nothing behind.
  SetScreenMode(ScreenMode::kText);
  FillBox(kWholePicture, 1);
  PlanarText("x", {0, 0}, {});
  EXPECT_EQ(PixelAt({0, 0}), 0);
}

TEST_F(Drawing, ExclusiveOrTwiceRestoresThePicture) {
  FillBox({0, 0, 95, 5}, 6);
  const Display before = TheDisplay();
  // The corners come in reverse order. From 90 to 95 the box meets 6, and 6 xor 3 is 5, in 6
  // pixels; from 96 to 100 it meets 0 and leaves 3, in 5 pixels.
  FillBox(BoxBetween({100, 0}, {90, 0}), 3, RasterOp::kXor);
  EXPECT_EQ(CountPixels(5), 6);
  EXPECT_EQ(CountPixels(3), 5);
  FillBox({90, 0, 100, 0}, 3, RasterOp::kXor);
  EXPECT_TRUE(TheDisplay() == before);
}

TEST_F(Drawing, EvenColoursShowInTwoColours) {
  SetScreenMode(ScreenMode::kVgaMono);
  // The lowest bit of 12 is 0, so taking just that bit would lose the pixel.
  FillBox({1, 1, 1, 1}, 12);
  EXPECT_EQ(PixelAt({1, 1}), 1);
}

TEST_F(Drawing, EachGlyphVariantFillsItsCell) {
  constexpr Pixel kCells[] = {{8, 8},   {8, 14},  {8, 28}, {8, 16},  {16, 24}, {16, 14}, {16, 16},
                              {16, 28}, {16, 42}, {8, 16}, {16, 16}, {16, 32}, {8, 32}};
  const std::vector<std::uint8_t> solid_font(12288, 0xFF);
  for (int variant = 0; variant < 13; ++variant) {
    SetScreenMode(ScreenMode::kVgaColor);
    PlanarText("\xDB", {3, 5}, {.Variant = GlyphVariant(variant), .Font = solid_font});
    const auto [width, height] = kCells[variant];
    // The count inside the cell shows that it is full, and the count over the whole picture that
    // nothing spills out.
    EXPECT_EQ(CountPixels(7, {3, 5, 2 + width, 4 + height}), width * height) << variant;
    EXPECT_EQ(CountPixels(7), width * height) << variant;
  }
  EXPECT_EQ(DoubleBits(0b1000'0101), 0b1100'0000'0011'0011);
}

TEST_F(Drawing, TextIsTransparentAndStepsFreely) {
  FillBox(kWholePicture, 2);
  // The step is 8 down for each of the two letters, so the pen ends at 10 + 2 x 8 = 26.
  EXPECT_EQ(PlanarText("AB", {10, 10}, {.Step = {0, 8}}), (Pixel{10, 26}));
  EXPECT_EQ(CountPixels(0), 0);
  EXPECT_TRUE(PictureHolds("B"));
  // M and W keep their full 8 pixels each, while i and l together take 10 instead of 16.
  EXPECT_EQ(PlanarText("MW", {0, 0}, {.Proportional = true}).X, 16);
  EXPECT_EQ(PlanarText("il", {0, 0}, {.Proportional = true}).X, (8 - 2 - 2) + (8 - 2));
}

}  // namespace
}  // namespace vardune
